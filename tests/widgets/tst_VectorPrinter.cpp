/*
 * Checks how VectorPrinter picks an output format from a file name, and how painted pages turn
 * into a file. Painting goes through a QPainter on the object's printer, the painter is ended, and
 * finish() then produces the target or reports an error. Output goes to temporary folders that
 * vanish with each test.
 */
#include "common/FileBytes.h"
#include "widgets/VectorPrinter.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

class TestVectorPrinter : public QObject
{
    Q_OBJECT

private slots:
    void formatByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("pdf") << "a.pdf" << int(VectorPrinter::Pdf);
        QTest::newRow("ps") << "a.ps" << int(VectorPrinter::PostScript);
        QTest::newRow("eps") << "a.eps" << int(VectorPrinter::EncapsulatedPostScript);
        // An .eps in the middle of the name wins over a .pdf at its end.
        QTest::newRow("eps anywhere") << "a.eps.pdf" << int(VectorPrinter::EncapsulatedPostScript);
        // A .pdf counts only at the end of the whole name; otherwise the result falls back to
        // PostScript, as for x.pdf/a.
        QTest::newRow("pdf not at the end") << "a.pdf.png" << int(VectorPrinter::PostScript);
        QTest::newRow("pdf folder") << "x.pdf/a" << int(VectorPrinter::PostScript);
    }

    void formatByName()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QCOMPARE(int(VectorPrinter::format(name)), format);
    }

    void pagesBecomeTheFileOnlyAtTheFinish()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("pages.ps"));
        VectorPrinter vector(fileName);
        QPainter painter(&vector.printer());
        painter.drawLine(0, 0, 100, 100);
        vector.printer().newPage();
        painter.drawText(10, 10, QStringLiteral("second"));
        // The painter has to end before finish(), since the print job is completed only then.
        painter.end();
        // Even with painting done, the target name must stay unused until finish() succeeds.
        QVERIFY(!QFile::exists(fileName));
        QVERIFY2(vector.finish(), qPrintable(vector.errorString()));
        const QByteArray text = fileContents(fileName);
        QVERIFY(text.startsWith("%!PS"));
        QVERIFY(text.contains("%%Pages: 2"));
    }

    void nothingPrintedIsReported()
    {
        QTemporaryDir folder;
        VectorPrinter vector(folder.filePath(QStringLiteral("none.pdf")));
        // No painter was ever opened on the printer, so finish() must fail, give a message and
        // leave no file behind.
        QVERIFY(!vector.finish());
        QVERIFY(!vector.errorString().isEmpty());
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("none.pdf"))));
    }

    void conversionOfWhatIsNoPdfFails()
    {
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("broken.pdf"));
        writeFile(source, "this is no PDF");
        QString error;
        const QString target = folder.filePath(QStringLiteral("out.eps"));
        QVERIFY(
            !VectorPrinter::convert(source, target, VectorPrinter::EncapsulatedPostScript, &error));
        // Only the word Ghostscript is required, so the rest of the message may change freely.
        QVERIFY2(error.contains(QStringLiteral("Ghostscript")), qPrintable(error));
    }
};

QTEST_MAIN(TestVectorPrinter)
#include "tst_VectorPrinter.moc"
