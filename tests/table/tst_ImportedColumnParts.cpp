#include "common/AspectSignalRecorder.h"
#include "common/AspectXml.h"
#include "common/ColumnSignalRecorder.h"
#include "core/CreationBatch.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "core/filters/AbstractSimpleFilter.h"
#include "core/filters/Double2StringFilter.h"
#include "table/AsciiTableImportFilter.h"
#include "table/future_Table.h"

#include <QBuffer>
#include <QUndoStack>
#include <QtTest>

#include <malloc.h>

#include <memory>

// The columns a file is read into make their input filter, their text view and their filters'
// output columns only when these are first needed. Whatever is done to such a worksheet, it
// must save, undo, notify and show as one whose columns had every part from the start.

namespace {

// Three columns, one with a cell that is no number and one with a cell left empty.
const QByteArray input = "a\tb\tc\n1\t2.5\t\n3\tx\t6.125\n";

// A worksheet read from input into a project of its own, all made at one creation time.
struct ImportedWorksheet {
    explicit ImportedWorksheet(bool numeric)
    {
        const CreationBatch batch(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5, 6)));
        AsciiTableImportFilter filter;
        filter.setConvertToNumeric(numeric);
        QBuffer buffer;
        buffer.setData(input);
        buffer.open(QIODevice::ReadOnly);
        table = filter.importAspect(&buffer);
        project.addChild(table);
    }

    //! Asks for every part a column makes on need, as whoever looks into the tree would.
    void lookIntoEveryColumn() const
    {
        for (int c = 0; c < table->columnCount(); ++c) {
            const Column *column = table->column(c);
            column->stringIO();
            for (int i = 0; i < column->childCount(); ++i)
                static_cast<AbstractSimpleFilter *>(column->child(i))->output(0);
        }
    }

    QStringList texts() const
    {
        QStringList shown;
        for (int c = 0; c < table->columnCount(); ++c) {
            const Column *column = table->column(c);
            for (int row = 0; row < column->rowCount(); ++row)
                shown << column->stringIO()->textAt(row) + QLatin1Char('|')
                             + column->outputFilter()->output(0)->textAt(row);
        }
        return shown;
    }

    Project project;
    future::Table *table = nullptr;
};

void change(const QString &step, future::Table *table)
{
    Column *column = table->column(1);
    if (step == QLatin1String("digits"))
        static_cast<Double2StringFilter *>(column->outputFilter())->setNumDigits(3);
    else if (step == QLatin1String("format"))
        static_cast<Double2StringFilter *>(column->outputFilter())->setNumericFormat('e');
    else if (step == QLatin1String("text entered"))
        column->stringIO()->setTextAt(1, QStringLiteral("7.25"));
    else if (step == QLatin1String("values"))
        column->replaceValues(0, {4.5, 5.5});
    else if (step == QLatin1String("to text"))
        column->setColumnMode(Kelvaro::Text);
    else if (step == QLatin1String("to numeric"))
        column->setColumnMode(Kelvaro::Numeric);
    else if (step == QLatin1String("filter renamed"))
        column->outputFilter()->setName(QStringLiteral("InputFilter"));
    else if (step == QLatin1String("masked"))
        column->setMasked(Interval<int>(0, 0));
    else if (step == QLatin1String("column removed"))
        table->removeColumns(1, 1);
}

} // namespace

class tst_ImportedColumnParts : public QObject
{
    Q_OBJECT

private slots:
    void actAsMadeAtOnce_data();
    void actAsMadeAtOnce();
    void treeAsMadeAtOnce();
    void keepLittlePerColumn();
};

void tst_ImportedColumnParts::actAsMadeAtOnce_data()
{
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("step");
    for (const char *step : {"nothing", "digits", "format", "text entered", "values", "to text",
                             "filter renamed", "masked", "column removed"})
        QTest::addRow("numbers, %s", step) << true << QString::fromLatin1(step);
    for (const char *step : {"nothing", "text entered", "to numeric", "column removed"})
        QTest::addRow("texts, %s", step) << false << QString::fromLatin1(step);
}

void tst_ImportedColumnParts::actAsMadeAtOnce()
{
    QFETCH(bool, numeric);
    QFETCH(QString, step);
    ImportedWorksheet deferred(numeric);
    ImportedWorksheet whole(numeric);
    whole.lookIntoEveryColumn();
    QCOMPARE(savedXml(*deferred.table), savedXml(*whole.table));

    // Followers of the output filter's column hear the column's changes alike.
    const ColumnSignalRecorder deferredShown(deferred.table->column(1)->outputFilter()->output(0));
    const ColumnSignalRecorder wholeShown(whole.table->column(1)->outputFilter()->output(0));
    AspectSignalRecorder deferredTree(&deferred.project);
    AspectSignalRecorder wholeTree(&whole.project);
    {
        // The filters a change of mode makes take the time they are made: the same for both.
        const CreationBatch batch;
        change(step, deferred.table);
        change(step, whole.table);
    }
    QCOMPARE(deferredTree.log, wholeTree.log);
    QCOMPARE(deferredTree.status, wholeTree.status);
    QCOMPARE(deferredShown.log, wholeShown.log);
    QCOMPARE(deferred.project.undoStack()->text(0), whole.project.undoStack()->text(0));
    QCOMPARE(savedXml(*deferred.table), savedXml(*whole.table));

    deferred.project.undoStack()->undo();
    whole.project.undoStack()->undo();
    QCOMPARE(deferredTree.log, wholeTree.log);
    QCOMPARE(deferredShown.log, wholeShown.log);
    QCOMPARE(savedXml(*deferred.table), savedXml(*whole.table));
    QCOMPARE(deferred.texts(), whole.texts());
}

void tst_ImportedColumnParts::treeAsMadeAtOnce()
{
    const ImportedWorksheet worksheet(true);
    Column *column = worksheet.table->column(0);
    QCOMPARE(column->childCount(), 2);
    auto *input = qobject_cast<AbstractSimpleFilter *>(column->child(0));
    auto *output = qobject_cast<AbstractSimpleFilter *>(column->child(1));
    QVERIFY(input && output);
    QCOMPARE(input->name(), QStringLiteral("InputFilter"));
    QCOMPARE(output->name(), QStringLiteral("OutputFilter"));
    QCOMPARE(output, column->outputFilter());
    QCOMPARE(input->input(0), column->stringIO());
    QCOMPARE(output->input(0), column);
    QCOMPARE(input->creationTime(), column->creationTime());
    for (AbstractSimpleFilter *filter : {input, output}) {
        QCOMPARE(filter->childCount(), 1);
        QCOMPARE(filter->child(0), filter->output(0));
        QCOMPARE(filter->child(0)->name(), QStringLiteral("SimpleFilter"));
        QCOMPARE(filter->indexOfChild(filter->output(0)), 0);
    }
    QCOMPARE(AbstractAspect::aspectsInheriting(worksheet.table, "AbstractSimpleFilter").size(), 6);
    QCOMPARE(AbstractAspect::aspectsInheriting(worksheet.table, "SimpleFilterColumn").size(), 6);
}

// A short, wide file is read into columns that keep little more than their cells: what each
// column makes on need is most of what it would keep otherwise.
void tst_ImportedColumnParts::keepLittlePerColumn()
{
    constexpr int columns = 2000;
    QByteArray wide;
    for (int c = 0; c < columns; ++c)
        wide += (c ? "\tc" : "c") + QByteArray::number(c);
    for (int row = 0; row < 10; ++row) {
        wide += '\n';
        for (int c = 0; c < columns; ++c)
            wide += (c ? "\t" : "") + QByteArray::number(row * 0.5 + c);
    }
    AsciiTableImportFilter filter;
    filter.setConvertToNumeric(true);
    QBuffer buffer;
    buffer.setData(wide);
    buffer.open(QIODevice::ReadOnly);
    const auto heapBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    const std::size_t before = heapBytes();
    const std::unique_ptr<future::Table> table(filter.importAspect(&buffer));
    const double perColumn = double(heapBytes() - before) / columns;
    QCOMPARE(table->columnCount(), columns);
    QVERIFY2(perColumn <= 1024, qPrintable(QString::number(perColumn)));
}

QTEST_MAIN(tst_ImportedColumnParts)
#include "tst_ImportedColumnParts.moc"
