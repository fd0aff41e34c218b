/*
 * Tests a column together with the two filters and the text view around it. Text goes from the
 * view through the input filter into the column, and the column's cells go through the output
 * filter back to the view, so the tests follow that ring from construction through format and mode
 * changes to destruction. Settings that numeric columns read when they are made live in a
 * temporary folder set up before the first test, and they are removed after each test so that the
 * next one starts from the defaults.
 */
#include "common/ColumnSignalRecorder.h"
#include "common/IntervalText.h"
#include "core/CreationBatch.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "core/column/ColumnStringIO.h"
#include "core/filters/DateTime2StringFilter.h"
#include "core/filters/Double2StringFilter.h"
#include "core/filters/String2DoubleFilter.h"
#include "widgets/IconLoader.h"

#include <QIcon>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// The user settings that columns read, in group "General"; an invalid value removes the key.
void storeGeneralSetting(const QString &key, const QVariant &value)
{
    // Settings objects of one process share their values, so a column made right after this call
    // already reads the change, without waiting for it to reach the disk.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvaro"),
                       QStringLiteral("Kelvaro"));
    settings.beginGroup(QStringLiteral("General"));
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

} // namespace

class TestColumn : public QObject
{
    Q_OBJECT

private slots:
    // The settings this test writes must not reach tests running beside it.
    void initTestCase()
    {
        QVERIFY(settingsFolder.isValid());
        // The path counts only for settings objects made later, so it is set here, before the
        // first test creates a column.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    }

    // Runs after each test and each data row, also when a comparison failed and left the test
    // early, so a stored format can't leak into the next one.
    void cleanup()
    {
        storeGeneralSetting(QStringLiteral("DecimalDigits"), QVariant());
        storeGeneralSetting(QStringLiteral("DefaultNumericFormat"), QVariant());
    }

    // Month, day and date-time columns hold the same data type and share the output filter's
    // class; only the input filter tells how typed text is understood. Modes and types travel as
    // int and are cast back in the test.
    void newColumnHasItsTwoFilters_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("numeric") << int(Kelvaro::Numeric) << int(Kelvaro::TypeDouble)
                                 << "String2DoubleFilter"
                                 << "Double2StringFilter";
        QTest::newRow("text") << int(Kelvaro::Text) << int(Kelvaro::TypeQString)
                              << "SimpleCopyThroughFilter"
                              << "SimpleCopyThroughFilter";
        QTest::newRow("month") << int(Kelvaro::Month) << int(Kelvaro::TypeQDateTime)
                               << "String2MonthFilter"
                               << "DateTime2StringFilter";
        QTest::newRow("day") << int(Kelvaro::Day) << int(Kelvaro::TypeQDateTime)
                             << "String2DayOfWeekFilter"
                             << "DateTime2StringFilter";
        QTest::newRow("date-time")
            << int(Kelvaro::DateTime) << int(Kelvaro::TypeQDateTime) << "String2DateTimeFilter"
            << "DateTime2StringFilter";
    }

    void newColumnHasItsTwoFilters()
    {
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(QString, input);
        QFETCH(QString, output);
        Column column(QStringLiteral("c"), Kelvaro::ColumnMode(mode));
        QCOMPARE(int(column.columnMode()), mode);
        QCOMPARE(int(column.dataType()), type);
        QCOMPARE(column.rowCount(), 0);
        QVERIFY(!column.isReadOnly());
        QCOMPARE(column.plotDesignation(), Kelvaro::noDesignation);
        // The order of the children matters: the input filter is child 0 and the output filter
        // child 1, and other tests here fetch the input filter by that index.
        QCOMPARE(column.childCount(), 2);
        auto *inputFilter = qobject_cast<AbstractSimpleFilter *>(column.child(0));
        auto *outputFilter = qobject_cast<AbstractSimpleFilter *>(column.child(1));
        QCOMPARE(inputFilter->name(), QStringLiteral("InputFilter"));
        QCOMPARE(outputFilter->name(), QStringLiteral("OutputFilter"));
        QCOMPARE(QString::fromLatin1(inputFilter->metaObject()->className()), input);
        QCOMPARE(QString::fromLatin1(outputFilter->metaObject()->className()), output);
        QCOMPARE(column.outputFilter(), outputFilter);
        // The input filter reads the text view and the output filter reads the column itself,
        // which closes the ring between cells and texts.
        QCOMPARE(inputFilter->input(0), column.stringIO());
        QCOMPARE(outputFilter->input(0), &column);
        QCOMPARE(column.stringIO()->name(), QStringLiteral("as string"));
        // The text view belongs to the column without being one of its children, which is why the
        // child count above is 2 and not 3.
        QVERIFY(!column.stringIO()->parentAspect());
    }

    void dateModesShowTheirFormat()
    {
        const Column months(QStringLiteral("m"), Kelvaro::Month);
        const Column days(QStringLiteral("d"), Kelvaro::Day);
        const Column dates(QStringLiteral("t"), Kelvaro::DateTime);
        QCOMPARE(static_cast<DateTime2StringFilter *>(months.outputFilter())->format(),
                 QStringLiteral("MMMM"));
        QCOMPARE(static_cast<DateTime2StringFilter *>(days.outputFilter())->format(),
                 QStringLiteral("dddd"));
        QCOMPARE(static_cast<DateTime2StringFilter *>(dates.outputFilter())->format(),
                 QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    }

    void dataConstructorsCopyValuesAndInvalidRows()
    {
        // The same list goes to a numeric and a text column, so row 1 is invalid in both. The mark
        // does not erase the cell: row 1 of the numbers still reads 2.5.
        const QList<Interval<int>> invalid{Interval<int>(1, 1)};
        const Column numbers(QStringLiteral("n"), QVector<double>{1.5, 2.5}, invalid);
        const Column texts(QStringLiteral("t"), QStringList{"a", "b", "c"}, invalid);
        const QDateTime time(QDate(2016, 2, 3), QTime(14, 5, 9, 7));
        const Column dates(QStringLiteral("d"), QList<QDateTime>{time});
        QCOMPARE(numbers.columnMode(), Kelvaro::Numeric);
        QCOMPARE(numbers.valueAt(1), 2.5);
        QCOMPARE(texts.columnMode(), Kelvaro::Text);
        QCOMPARE(texts.textAt(2), QStringLiteral("c"));
        QCOMPARE(dates.columnMode(), Kelvaro::DateTime);
        QCOMPARE(dates.dateTimeAt(0), time);
        QCOMPARE(dates.dateAt(0), time.date());
        QCOMPARE(dates.timeAt(0), time.time());
        QCOMPARE(intervalsText(numbers.invalidIntervals()), QStringLiteral("1..1"));
        QVERIFY(numbers.isInvalidAt(1) && !numbers.isInvalidAt(0));
        // An interval counts as invalid only when all its rows are: 1..1 is, but 0..1 is not,
        // since row 0 is valid.
        QVERIFY(texts.isInvalid(Interval<int>(1, 1)) && !texts.isInvalid(Interval<int>(0, 1)));
        QCOMPARE(texts.childCount(), 2);
    }

    void readsOutsideTheDataGiveNeutralValues()
    {
        const Column numbers(QStringLiteral("n"), QVector<double>{1.5});
        const Column texts(QStringLiteral("t"), QStringList{"a"});
        // With one row, -1 and 1 are the nearest rows outside on either side; both read as 0.0
        // instead of failing.
        QCOMPARE(numbers.valueAt(-1), 0.0);
        QCOMPARE(numbers.valueAt(1), 0.0);
        // Row 0 exists here, but the column holds text, so asking for a number gives the same
        // neutral 0.0. The lines below ask a numeric column for texts and dates in the same way.
        QCOMPARE(texts.valueAt(0), 0.0);
        QVERIFY(numbers.textAt(0).isNull());
        QVERIFY(!numbers.dateTimeAt(0).isValid() && !numbers.dateAt(0).isValid());
        QVERIFY(numbers.formulaAt(0).isNull());
        QVERIFY(!numbers.isMaskedAt(0) && numbers.maskedIntervals().isEmpty());
        QVERIFY(numbers.formulaIntervals().isEmpty());
    }

    void textViewShowsTheOutputFiltersTexts()
    {
        Column numbers(QStringLiteral("n"), QVector<double>{1.5, 2.0}, {Interval<int>(1, 1)});
        const ColumnStringIO *view = numbers.stringIO();
        QCOMPARE(view->dataType(), Kelvaro::TypeQString);
        QCOMPARE(view->columnMode(), Kelvaro::Text);
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->rowCount(), 2);
        // With no settings stored the column shows fixed notation with 14 decimals, so 1.5 becomes
        // a 5 followed by thirteen zeros after the point.
        QCOMPARE(view->textAt(0), QStringLiteral("1.50000000000000"));
        // Row 1 holds 2.0 but is marked invalid, and the view shows nothing for it rather than the
        // number.
        QVERIFY(view->textAt(1).isEmpty());
        QVERIFY(view->isInvalidAt(1) && !view->isInvalidAt(0));
        QCOMPARE(view->plotDesignation(), Kelvaro::noDesignation);
    }

    // Digits and format fall back separately: digits that are no number give 14, and a format that
    // is not accepted gives "f" while the stored digits still count. An invalid QVariant stands
    // for a key that is absent.
    void numericDisplayFollowsTheSettings_data()
    {
        QTest::addColumn<QVariant>("digits");
        QTest::addColumn<QVariant>("format");
        QTest::addColumn<int>("expectedDigits");
        QTest::addColumn<QString>("expectedFormat");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << 14 << "f";
        QTest::newRow("as stored") << QVariant(3) << QVariant(QStringLiteral("E")) << 3 << "E";
        // The case of the letter is kept: "E" above and "g" here come back exactly as stored.
        QTest::newRow("each letter") << QVariant(5) << QVariant(QStringLiteral("g")) << 5 << "g";
        // The main window's own default is kept as the character code of "g".
        QTest::newRow("character code")
            << QVariant(5) << QVariant(QStringLiteral("103")) << 5 << "g";
        QTest::newRow("code of no letter")
            << QVariant(5) << QVariant(QStringLiteral("1")) << 5 << "f";
        QTest::newRow("other letter") << QVariant(5) << QVariant(QStringLiteral("x")) << 5 << "f";
        QTest::newRow("empty format") << QVariant(5) << QVariant(QString()) << 5 << "f";
        QTest::newRow("digits no number")
            << QVariant(QStringLiteral("many")) << QVariant() << 14 << "f";
    }

    void numericDisplayFollowsTheSettings()
    {
        QFETCH(QVariant, digits);
        QFETCH(QVariant, format);
        QFETCH(int, expectedDigits);
        QFETCH(QString, expectedFormat);
        storeGeneralSetting(QStringLiteral("DecimalDigits"), digits);
        storeGeneralSetting(QStringLiteral("DefaultNumericFormat"), format);
        // The column must be made after both settings are stored, because its output filter takes
        // digits and format at construction.
        const Column column(QStringLiteral("n"), Kelvaro::Numeric);
        auto *filter = static_cast<Double2StringFilter *>(column.outputFilter());
        QCOMPARE(filter->numDigits(), expectedDigits);
        QCOMPARE(QString(QLatin1Char(filter->numericFormat())), expectedFormat);
    }

    // A bulk operation reads the settings once: columns it makes after a change of the
    // settings still show what the first one read; the next operation reads them again.
    void columnsOfOneBatchShareOneSettingsReading()
    {
        storeGeneralSetting(QStringLiteral("DecimalDigits"), 3);
        storeGeneralSetting(QStringLiteral("DefaultNumericFormat"), QStringLiteral("e"));
        auto digitsOf = [](const Column &column) {
            return static_cast<Double2StringFilter *>(column.outputFilter())->numDigits();
        };
        {
            // The batch lasts as long as this object, so the inner block marks its extent. Both
            // columns are made inside it, with the settings changed from 3 to 7 digits in between.
            const CreationBatch batch;
            const Column first(QStringLiteral("a"), Kelvaro::Numeric);
            storeGeneralSetting(QStringLiteral("DecimalDigits"), 7);
            const Column second(QStringLiteral("b"), QVector<double>{1.5});
            QCOMPARE(digitsOf(first), 3);
            // The second column comes from the constructor that takes data, so this also shows
            // that both ways of making a column use the batch's reading.
            QCOMPARE(digitsOf(second), 3);
            // Creation times are shared through the batch as well, down to the filters that the
            // columns make for themselves.
            QCOMPARE(second.creationTime(), first.creationTime());
            QCOMPARE(second.outputFilter()->creationTime(), first.creationTime());
        }
        // Made after the batch has ended, this column reads the settings anew and gets the 7
        // digits stored during it.
        const Column later(QStringLiteral("c"), Kelvaro::Numeric);
        QCOMPARE(digitsOf(later), 7);
        storeGeneralSetting(QStringLiteral("DecimalDigits"), QVariant());
        storeGeneralSetting(QStringLiteral("DefaultNumericFormat"), QVariant());
    }

    void displayFormatChangeRedrawsTheColumn_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("numeric") << int(Kelvaro::Numeric);
        QTest::newRow("date-time") << int(Kelvaro::DateTime);
    }

    void displayFormatChangeRedrawsTheColumn()
    {
        QFETCH(int, mode);
        Column column(QStringLiteral("c"), Kelvaro::ColumnMode(mode));
        ColumnSignalRecorder recorder(&column);
        QStringList aspectLog;
        // This signal goes into the recorder's log too, so that one list shows the order of both
        // signals. The separate list keeps the name of the aspect that was reported.
        connect(&column, &AbstractAspect::aspectDescriptionChanged, this,
                [&](const AbstractAspect *aspect) {
                    aspectLog << aspect->name();
                    recorder.log << QStringLiteral("aspectDescriptionChanged");
                });
        if (auto *numbers = qobject_cast<Double2StringFilter *>(column.outputFilter()))
            numbers->setNumDigits(3);
        else
            static_cast<DateTime2StringFilter *>(column.outputFilter())
                ->setFormat(QStringLiteral("yyyy"));
        // One format change gives exactly these two signals in this order, with no announcement
        // beforehand, since the cells themselves stay as they are.
        QCOMPARE(recorder.log, (QStringList{"dataChanged", "aspectDescriptionChanged"}));
        // The change was made on the filter, yet the reported aspect is the column "c".
        QCOMPARE(aspectLog, QStringList{"c"});
    }

    void onlyTheShownFormatRedrawsAfterAModeChange()
    {
        Project project;
        auto *column = new Column(QStringLiteral("c"), Kelvaro::Numeric);
        project.addChild(column);
        // Fetched before the mode change, because afterwards the column returns its new date-time
        // filter instead.
        auto *numbers = qobject_cast<Double2StringFilter *>(column->outputFilter());
        column->setColumnMode(Kelvaro::DateTime);
        auto *dates = qobject_cast<DateTime2StringFilter *>(column->outputFilter());
        QVERIFY(dates);
        ColumnSignalRecorder recorder(column);
        // The numeric filter, kept for undo, is no longer the column's: its format shows nothing.
        numbers->setNumDigits(3);
        QVERIFY(recorder.log.isEmpty());
        dates->setFormat(QStringLiteral("yyyy"));
        QCOMPARE(recorder.log, QStringList{"dataChanged"});

        // Undone, the change gives the numeric filter its column back, and the dates none.
        project.undoStack()->undo();
        // Two steps back are needed to get behind the mode change; only then is the numeric filter
        // the output filter again.
        project.undoStack()->undo();
        QCOMPARE(column->outputFilter(), numbers);
        // The undo steps send signals of their own, so the log is emptied before the two filters
        // are tried again.
        recorder.log.clear();
        dates->setFormat(QStringLiteral("MM"));
        QVERIFY(recorder.log.isEmpty());
        numbers->setNumDigits(4);
        QCOMPARE(recorder.log, QStringList{"dataChanged"});
    }

    void iconsFollowTheDataType()
    {
        IconLoader::init();
        const QIcon numbers = Column(QStringLiteral("n"), Kelvaro::Numeric).icon();
        const QIcon texts = Column(QStringLiteral("t"), Kelvaro::Text).icon();
        const QIcon dates = Column(QStringLiteral("d"), Kelvaro::Month).icon();
        QVERIFY(!numbers.isNull() && !texts.isNull() && !dates.isNull());
        const QImage calendar(QStringLiteral(":/datetype.png"));
        // Images of different pixel formats don't compare equal, so the icon's image is first
        // converted to the format of the resource. The size of 16 by 16 must match the resource
        // for the same reason.
        QCOMPARE(dates.pixmap(16, 16).toImage().convertToFormat(calendar.format()), calendar);
        QVERIFY(numbers.pixmap(16, 16).toImage() != texts.pixmap(16, 16).toImage());
    }

    void destructionLetsGoOfTheTextViewFirst()
    {
        auto *column = new Column(QStringLiteral("c"), Kelvaro::Numeric);
        // Fetched while the column is whole, since the lambda below asks this filter about its
        // input in the middle of the destruction.
        auto *inputFilter = qobject_cast<AbstractSimpleFilter *>(column->child(0));
        QStringList order;
        connect(column->stringIO(), &AbstractColumn::aboutToBeDestroyed, this,
                [&] { order << QStringLiteral("text view"); });
        connect(column, &AbstractColumn::aboutToBeDestroyed, this, [&] {
            order << QStringLiteral("column");
            // When the column announces its end, the text view is already gone and the input
            // filter must have let go of it. A failure here leaves only the lambda, but the test
            // still counts as failed.
            QVERIFY(!inputFilter->input(0));
        });
        delete column;
        QCOMPARE(order, (QStringList{"text view", "column"}));
    }

private:
    // The folder is deleted with this member, so it lasts for all tests of the class.
    QTemporaryDir settingsFolder;
};

// The icon test makes pixmaps, which need a GUI application object.
QTEST_MAIN(TestColumn)
#include "tst_Column.moc"
