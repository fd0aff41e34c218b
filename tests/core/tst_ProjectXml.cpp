// The plug-in below is linked into this test the way plug-ins are linked into the program.
#define QT_STATICPLUGIN

#include "common/AspectSignalRecorder.h"
#include "common/AspectXml.h"
#include "common/ColumnState.h"
#include "common/IntervalText.h"
#include "common/ResidentBytes.h"
#include "common/RichColumn.h"
#include "core/Project.h"
#include "core/XmlElementAspectMaker.h"
#include "core/XmlStreamReader.h"
#include "core/future_Folder.h"
#include "core/MemoryBudget.h"
#include "core/column/Column.h"

#include <QMenu>
#include <QRegularExpression>
#include <QUndoStack>
#include <QXmlStreamWriter>
#include <QtPlugin>
#include <QtTest>

namespace {

// Makes folders of "plugged_part" elements and fails on "broken_part" ones.
class PartMaker : public QObject, public XmlElementAspectMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Kelvaro.xmlelementaspectmaker/0.1")
    Q_INTERFACES(XmlElementAspectMaker)

public:
    // These two names are the ones that reach makeAspect(). Other elements without a reader, such
    // as "graph", end in a warning.
    bool acceptsElement(const QString &elementName) const override
    {
        return elementName == QLatin1String("plugged_part")
               || elementName == QLatin1String("broken_part");
    }

    AbstractAspect *makeAspect(XmlStreamReader *reader) override
    {
        // The element's name and attributes are read first, while the reader stands on the start
        // tag. After the skip it stands on the end tag, which has no attributes.
        const bool broken = reader->name() == QLatin1String("broken_part");
        const QString name = reader->attributes().value(QStringLiteral("name")).toString();
        // The skip comes first in the condition, so a broken element is read to its end as well
        // before null reports the failure.
        if (!reader->skipToEndElement() || broken)
            return nullptr;
        return new future::Folder(name);
    }
};

// Every aspect of the tree, one line each, with all that is saved of it.
QString treeText(const AbstractAspect *aspect, int depth = 0)
{
    // The time is written with its milliseconds, so a loader that dropped the "007" of
    // "14:05:09:007" would change the text.
    QString text = QStringLiteral("%1%2 '%3' comment '%4' caption '%5' created %6")
                       .arg(QString(depth * 2, QLatin1Char(' ')),
                            QLatin1String(aspect->metaObject()->className()), aspect->name(),
                            aspect->comment(), aspect->captionSpec(),
                            aspect->creationTime().toString(Qt::ISODateWithMs));
    // A column ends here with its own state added to the line, and its children are not walked.
    if (auto column = qobject_cast<const AbstractColumn *>(aspect))
        return text + QLatin1Char(' ') + columnState(*column) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    // Children are listed in their order and indented by two blanks a level, so a moved child
    // changes the text as much as a lost one.
    for (int i = 0; i < aspect->childCount(); ++i)
        text += treeText(aspect->child(i), depth + 1);
    return text;
}

// Builds a whole document around the given XML, which becomes the content of the root folder "P".
// Tests damage the result on purpose, by replacing a part or chopping off the end.
QString wrapped(const QString &children)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n<Kelvaro_project version=\"1\"><project_root>"
               "<folder creation_time=\"2016-03-02 14:05:09:007\" caption_spec=\"\" name=\"P\">%1"
               "</folder></project_root></Kelvaro_project>")
        .arg(children);
}

// A column with one valid row, which loads without error or warning. Set beside a faulty element,
// it shows what becomes of the parts that could be read.
const QString goodColumn = QStringLiteral(
    "<column creation_time=\"2016-03-02 14:05:09:007\" caption_spec=\"\" name=\"c\" type=\"TypeDouble\" "
    "mode=\"Numeric\"><row type=\"TypeDouble\" index=\"0\" invalid=\"no\">1</row></column>");

// Matches an error or warning text of the reader and gives its message alone.
QString messageOf(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^XML reader (?:error|warning): line \\d+, column \\d+: (.*?)(?: \\(loading failed\\))?$"));
    const QRegularExpressionMatch match = form.match(text);
    // A text of another form is marked instead of being passed on, so the comparison with the
    // expected message fails and shows the whole text.
    return match.hasMatch() ? match.captured(1) : QStringLiteral("unformatted: ") + text;
}

} // namespace

// Registers PartMaker as a static plug-in when the program starts. Without it "plugged_part" would
// be an element nobody can load.
Q_IMPORT_PLUGIN(PartMaker)

class TestProjectXml : public QObject
{
    Q_OBJECT

private slots:
    void nestedProjectRoundTrips()
    {
        Project project;
        project.setName(QStringLiteral("P"));
        project.setComment(QStringLiteral("project\ncomment"));
        auto *outer = new future::Folder(QStringLiteral("outer"));
        auto *inner = new future::Folder(QStringLiteral("inner"));
        auto *empty = new future::Folder(QStringLiteral("empty"));
        inner->setComment(QStringLiteral("deep"));
        project.addChild(outer);
        outer->addChild(inner);
        outer->addChild(empty);
        // addChild() takes a plain pointer, so the column has to be released. Otherwise the
        // temporary unique_ptr would delete it at the end of the statement.
        project.addChild(richColumn(Kelvaro::Numeric, QStringLiteral("numbers")).release());
        outer->addChild(richColumn(Kelvaro::Text, QStringLiteral("texts")).release());
        inner->addChild(richColumn(Kelvaro::Month, QStringLiteral("months")).release());
        inner->addChild(richColumn(Kelvaro::Day, QStringLiteral("days")).release());
        inner->addChild(richColumn(Kelvaro::DateTime, QStringLiteral("times")).release());
        const QString xml = savedDocument(project);

        Project loaded;
        XmlStreamReader reader(xml);
        QVERIFY2(loaded.load(&reader), qPrintable(reader.errorString()));
        // An element that cannot be loaded is skipped with a warning while load() still returns
        // true, so success alone does not prove that everything was read.
        QVERIFY(!reader.hasWarnings());
        // The two comparisons complement each other: the trees show that the aspects are equal in
        // memory, and saving again shows that the loaded project writes the very same document.
        QCOMPARE(treeText(&loaded), treeText(&project));
        QCOMPARE(savedDocument(loaded), xml);
    }

    void documentStructure()
    {
        Project project;
        project.addChild(new future::Folder(QStringLiteral("F")));
        const QString xml = savedDocument(project);
        // The project itself is saved as the folder inside project_root, called "Unnamed" because
        // no name was set, and its comment element is written even when empty. The encoding and
        // the last line break may be present or not. Times and captions can have any value.
        const QRegularExpression structure(QStringLiteral(
            "^<\\?xml version=\"1.0\"(?: encoding=\"UTF-8\")?\\?><Kelvaro_project version=\"1\"><project_root>"
            "<folder creation_time=\"[^\"]+\" caption_spec=\"[^\"]*\" name=\"Unnamed\">"
            "<comment><!\\[CDATA\\[\\]\\]></comment>"
            "<child_aspect><folder [^>]*name=\"F\"><comment>.*</comment></folder></child_aspect>"
            "</folder></project_root></Kelvaro_project>\n?$"));
        QVERIFY2(structure.match(xml).hasMatch(), qPrintable(xml));
    }

    void lenientDocuments_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("warnings");
        // The expected tree is the names of the project's direct children, joined by commas, so an
        // empty text means no children.
        QTest::addColumn<QString>("tree");
        QTest::newRow("empty child aspect")
            << wrapped("<child_aspect/><child_aspect></child_aspect>") << QStringList() << "";
        // The unknown element is skipped together with the "layer" inside it, and reading goes on
        // with the next child, the column "c".
        QTest::newRow("element without a reader")
            << wrapped(
                   "<child_aspect><graph name=\"g\"><layer/></graph></child_aspect><child_aspect>"
                   + goodColumn + "</child_aspect>")
            << QStringList{"no plugin to load element 'graph' found"} << "c";
        QTest::newRow("element a plug-in makes") << wrapped(
            "<child_aspect><plugged_part name=\"made\"><x/></plugged_part></child_aspect>")
                                                 << QStringList() << "made";
        // One unknown element stands beside the root folder and one within it. Each gives a
        // warning, in the order of the document.
        QTest::newRow("unknown elements")
            << QString(wrapped("<extra/>")).replace("<project_root>", "<note/><project_root>")
            << QStringList{"unknown element 'note'", "unknown element 'extra'"} << "";
        // The version number of the project element is not checked: 2 loads without a warning. The
        // replaced text includes the closing ">", so the XML declaration with its "1.0" is left
        // alone.
        QTest::newRow("another version")
            << QString(wrapped("")).replace("version=\"1\">", "version=\"2\">") << QStringList()
            << "";
    }

    void lenientDocuments()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, warnings);
        QFETCH(QString, tree);
        Project project;
        XmlStreamReader reader(xml);
        QVERIFY2(project.load(&reader), qPrintable(reader.errorString()));
        QStringList messages;
        // The position is taken off each warning, so the expected texts do not depend on lines and
        // columns.
        for (const QString &warning : reader.warningStrings())
            messages << messageOf(warning);
        QCOMPARE(messages, warnings);
        QStringList names;
        for (int i = 0; i < project.childCount(); ++i)
            names << project.child(i)->name();
        QCOMPARE(names.join(QLatin1Char(',')), tree);
        // The project takes over the name of the root folder, which is "P" in each of these
        // documents.
        QCOMPARE(project.name(), QStringLiteral("P"));
    }

    void loadErrors_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        QTest::newRow("no document") << ""
                                     << "no valid XML document found";
        QTest::newRow("another root") << "<foo/>"
                                      << "no Kelvaro_project element found";
        QTest::newRow("root without folder")
            << "<Kelvaro_project><project_root><column/></project_root></Kelvaro_project>"
            << "no folder element found";
        QTest::newRow("plug-in makes nothing")
            << wrapped("<child_aspect><broken_part/></child_aspect>")
            << "creation of aspect from element 'broken_part' failed";
        // The message of the column's own reader arrives unchanged, without a second one from the
        // folders around it.
        QTest::newRow("column fails")
            << wrapped("<child_aspect><column name=\"c\"/></child_aspect>")
            << "column type missing";
        // This column has a type but no mode, so it gets past the check that stops the one above.
        // The error also has to come up through two levels of folders.
        QTest::newRow("nested folder fails") << wrapped(
            "<child_aspect><folder name=\"f\"><child_aspect><column type=\"TypeDouble\"/>"
            "</child_aspect></folder></child_aspect>")
                                             << "column mode missing";
        QTest::newRow("document ends") << "<Kelvaro_project><project_root>"
                                       << "unexpected end of document";
        // Chopping one character leaves the whole tree readable and only the last end tag
        // incomplete. This message and the next are those of QXmlStreamReader, which is why they
        // end with a full stop.
        QTest::newRow("document without its last '>'")
            << wrapped("").chopped(1) << "Premature end of document.";
        QTest::newRow("tags do not match")
            << wrapped("<child_aspect></folder>") << "Opening and ending tag mismatch.";
    }

    void loadErrors()
    {
        QFETCH(QString, xml);
        QFETCH(QString, error);
        Project project;
        XmlStreamReader reader(xml);
        QVERIFY(!project.load(&reader));
        // Only the message is compared here. The line and column in front of it are checked in
        // anotherRootNamesItsPlace().
        QCOMPARE(messageOf(reader.errorString()), error);
    }

    void farCellIsReadAtItsRowOrRefused_data()
    {
        QTest::addColumn<qint64>("budget");
        // The block needs 100000000 * 8 = 800000000 bytes. 1 << 30 is 1073741824 and holds it,
        // while 256 << 20 is 268435456 and does not.
        QTest::addColumn<bool>("read");
        // The column's block reaches row 99999999: 800 MB of numbers, all but one empty.
        QTest::newRow("budget holds the block") << (qint64(1) << 30) << true;
        QTest::newRow("budget below the block") << (qint64(256) << 20) << false;
    }

    // The 258-byte project whose only cell is at row 99999999: read, the rows before it cost
    // neither memory nor time until they are written; or refused when the budget cannot hold
    // them written.
    void farCellIsReadAtItsRowOrRefused()
    {
        QFETCH(qint64, budget);
        QFETCH(bool, read);
        QFile file(QStringLiteral(":/projectxml/far_cell.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        const MemoryBudget::Override limit(budget);
        // Measured after the file has been read into xml, so the growth below covers the loading
        // and not the document.
        const qint64 before = residentBytes();
        Project project;
        XmlStreamReader reader(xml);
        QCOMPARE(project.load(&reader), read);
        if (!read) {
            // A row beyond the budget is refused as an invalid index and fails the load. The cell
            // is not moved to another row or silently dropped.
            QVERIFY2(reader.errorString().contains(QLatin1String("invalid or missing row index")),
                     qPrintable(reader.errorString()));
            return;
        }
        const QList<AbstractAspect *> columns =
            AbstractAspect::aspectsInheriting(&project, "Column");
        QCOMPARE(columns.size(), 1);
        // The cast is unchecked and relies on the search above, which looked for aspects of the
        // class "Column".
        const auto *column = static_cast<const Column *>(columns.first());
        // Rows count from 0, so the cell at 99999999 makes 100000000 rows.
        QCOMPARE(column->rowCount(), 100000000);
        QCOMPARE(column->valueAt(99999999), 1.0);
        QVERIFY(!column->isInvalidAt(99999999));
        // The rows before the cell form one invalid interval. They read as empty and not as cells
        // holding 0.
        QCOMPARE(intervalsText(column->invalidIntervals()), QStringLiteral("0..99999998"));
        const qint64 grown = residentBytes() - before;
        // 64 MiB is less than a tenth of the 800 MB block, so a loader that filled the empty rows
        // would fail here.
        QVERIFY2(grown < (qint64(64) << 20), qPrintable(QString::number(grown)));
    }

    void anotherRootNamesItsPlace()
    {
        Project project;
        XmlStreamReader reader(QStringLiteral("<?xml version=\"1.0\"?>\n<foo/>"));
        QVERIFY(!project.load(&reader));
        // The position is where the reader stands once it has seen the root element, after the six
        // characters of "<foo/>" on the second line.
        QCOMPARE(
            reader.errorString(),
            QStringLiteral(
                "XML reader error: line 2, column 6: no Kelvaro_project element found (loading failed)"));
    }

    void failedLoadLeavesTheProjectAsItWas_data()
    {
        QTest::addColumn<QString>("xml");
        // The good column comes first and has been read by the time the second one fails. A loader
        // that put children into the project as it met them would leave "c" behind.
        QTest::newRow("a column fails")
            << wrapped("<child_aspect>" + goodColumn
                       + "</child_aspect>"
                         "<child_aspect><column name=\"bad\"/></child_aspect>");
        // Here the tree is complete and the error turns up at the very end, so the project may not
        // be changed before the document has been read to its last character.
        QTest::newRow("document without its last '>'")
            << wrapped("<child_aspect>" + goodColumn + "</child_aspect>").chopped(1);
    }

    void failedLoadLeavesTheProjectAsItWas()
    {
        QFETCH(QString, xml);
        Project project;
        project.addChild(new future::Folder(QStringLiteral("keep")));
        // Undoing and redoing leaves the folder "keep" in place and the stack at its end, with
        // nothing left to redo.
        project.undoStack()->undo();
        project.undoStack()->redo();
        const QString before = treeText(&project);
        const int steps = project.undoStack()->count();
        XmlStreamReader reader(xml);
        QVERIFY(!project.load(&reader));
        QCOMPARE(treeText(&project), before);
        QCOMPARE(project.undoStack()->count(), steps);
        // A load that made its changes and then undid them would restore the tree but leave steps
        // to redo, which the comparison of the trees alone would miss.
        QVERIFY(!project.undoStack()->canRedo());
    }

    void loadingIntoTheProjectIsRecorded()
    {
        Project project;
        project.addChild(new future::Folder(QStringLiteral("old")));
        // With an empty stack, the first step the load records is the one at index 0.
        project.undoStack()->clear();
        XmlStreamReader reader(wrapped("<child_aspect>" + goodColumn + "</child_aspect>"));
        QVERIFY(project.load(&reader));
        // The old children are removed first, as a step of its own. Its text carries the name the
        // project had before the load, not the "P" of the document.
        QCOMPARE(project.undoStack()->text(0), QStringLiteral("Unnamed: remove all children."));
        QCOMPARE(project.childCount(), 1);
        // Going to index 0 undoes the whole load, however many steps it recorded.
        project.undoStack()->setIndex(0);
        QCOMPARE(project.childCount(), 1);
        // There is one child before and after the undo, so only its name tells that the old folder
        // is back and the column gone.
        QCOMPARE(project.child(0)->name(), QStringLiteral("old"));
    }

    void collidingNamesBecomeUnique()
    {
        Project project;
        // The recorder is set up before the load, since the message about the renaming is sent
        // while the document is read.
        AspectSignalRecorder recorder(&project);
        const QString folder =
            QStringLiteral("<folder creation_time=\"2016-03-02 14:05:09:007\" name=\"F\"/>");
        XmlStreamReader reader(wrapped("<child_aspect>" + folder + "</child_aspect><child_aspect>"
                                       + folder + "</child_aspect>"));
        QVERIFY(project.load(&reader));
        QCOMPARE(project.child(0)->name(), QStringLiteral("F"));
        // The first folder keeps its name and the later one gets a number, so the order in the
        // document decides which of them is renamed.
        QCOMPARE(project.child(1)->name(), QStringLiteral("F 1"));
        QVERIFY(recorder.status.contains(
            QStringLiteral("Renaming \"F\" to \"F 1\" in order to avoid name collision.")));
    }

    void foldersHaveNoMenuOfTheirOwn()
    {
        Project project;
        auto *folder = new future::Folder(QStringLiteral("F"));
        project.addChild(folder);
        // A null menu is the expected answer in three cases: the project, a folder within it, and
        // a folder with no parent at all. Whoever calls createContextMenu() has to check the
        // result before adding to it.
        QVERIFY(!project.createContextMenu());
        QVERIFY(!folder->createContextMenu());
        QVERIFY(!future::Folder(QStringLiteral("alone")).createContextMenu());
    }
};

QTEST_MAIN(TestProjectXml)
#include "tst_ProjectXml.moc"
