/*
 * Loads fit models from shared libraries and checks what the fit takes over from them: the model's
 * name, its parameters, their explanations and its formula. The table-driven test runs one load
 * per library and compares the result, the message boxes and the fit's state, for refused
 * libraries as well as accepted ones. The last test goes on from a loaded model to a full fit and
 * the curve it draws. A library has to be loaded before fit(), since the model comes from it.
 */
#include "analysis/PluginFit.h"
#include "common/CurveThrough.h"
#include "common/FitTest.h"
#include "common/InspectedFit.h"
#include "common/MessageBoxRecorder.h"
#include "plot2d/Graph.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <cmath>
#include <vector>

class TestPluginFit : public FitTest
{
    Q_OBJECT

private:
    // FIT_PLUGIN_DIR has to be a string literal defined by the build: it is joined to the file
    // pattern at compile time.
    static QString plugin(const QString &name)
    {
        return QStringLiteral(FIT_PLUGIN_DIR "/%1.so").arg(name);
    }

private slots:
    void initTestCase()
    {
        // GSL would otherwise abort the whole test program on an error instead of returning a
        // status.
        gsl_set_error_handler_off();
        QLocale::setDefault(QLocale::c());
    }

    void load_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("explanations");
        QTest::addColumn<QString>("objectName");

        const QString noSimplex = QStringLiteral(
            "Plugin Error: The plugin does not implement a function_d method necessary for "
            "simplex fitting.");
        // The empty file name is a marker: load() then writes a text file of its own and expects
        // that file's path as the object name.
        QTest::newRow("not a library") << QString() << false << QStringList{noSimplex}
                                       << QStringList() << QStringList() << QString();
        // A refused library leaves no names or explanations behind, and the object name is the
        // path of the file instead of a model name.
        QTest::newRow("no function_d") << plugin("no_function_d") << false << QStringList{noSimplex}
                                       << QStringList() << QStringList() << plugin("no_function_d");
        QTest::newRow("empty parameter dropped")
            << plugin("gap_parameters") << true << QStringList() << QStringList{"a", "b", "c"}
            << QStringList{"1", "2", "3"} << "Line";
        QTest::newRow("no explanations") << plugin("no_explanations") << true << QStringList()
                                         << QStringList{"a", "b"} << QStringList{"", ""} << "Line";
        // Explanations are matched to parameters by position, so the list is filled with empty
        // strings up to the three names: one given, two added.
        QTest::newRow("fewer explanations padded")
            << plugin("few_explanations") << true << QStringList() << QStringList{"a", "b", "c"}
            << QStringList{"(first)", "", ""} << "Line";
        QTest::newRow("no name")
            << plugin("no_name") << false
            << QStringList{"Plugin Error: The plugin does not give the name of its model. "
                           "Operation aborted!"}
            << QStringList() << QStringList() << plugin("no_name");
        QTest::newRow("complete") << plugin("complete") << true << QStringList()
                                  << QStringList{"a", "b"} << QStringList{"(slope)", "(offset)"}
                                  << "Line";
    }

    void load()
    {
        QFETCH(QString, file);
        QFETCH(bool, loaded);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, names);
        QFETCH(QStringList, explanations);
        QFETCH(QString, objectName);

        QTemporaryDir dir;
        if (file.isEmpty()) {
            file = dir.filePath(QStringLiteral("notes.so"));
            // The file object lives only in this block. Its destructor closes the file, which
            // writes the buffered text to disk before fit.load() opens it. The directory is
            // declared outside the block so that the file still exists then.
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a library\n");
            objectName = file;
        }
        InspectedFit<PluginFit> fit(m_main.get(), m_layer);
        MessageBoxRecorder recorder;
        QCOMPARE(fit.load(file), loaded);
        QCOMPARE(recorder.texts(), messages);
        QCOMPARE(fit.names(), names);
        QCOMPARE(fit.explanations(), explanations);
        QCOMPARE(fit.objectName(), objectName);
        // Each accepted parameter starts with a guess of 1. For a refused library there are no
        // names, so the guesses must be empty too.
        QCOMPARE(fit.guesses(), std::vector<double>(size_t(names.size()), 1.0));
    }

    void missingFileIsRefused()
    {
        PluginFit fit(m_main.get(), m_layer);
        MessageBoxRecorder recorder;
        // A missing file gets its own message with the path in it, not the one about function_d
        // that a file of the wrong kind gets.
        QVERIFY(!fit.load(QStringLiteral("/nonexistent/plugin.so")));
        QCOMPARE(recorder.texts(),
                 QStringList{"File not found: Plugin file: <p><b> /nonexistent/plugin.so </b> "
                             "<p>not found. Operation aborted!"});
    }

    void fitDrawsCurveTitledByName()
    {
        plotCurveThrough(m_layer, {{1, 3}, {2, 5}, {3, 7}, {4, 9}}, QStringLiteral("Line1"));
        InspectedFit<PluginFit> fit(m_main.get(), m_layer, QStringLiteral("Line1"));
        QVERIFY(fit.load(plugin("complete")));
        QCOMPARE(fit.model(), QStringLiteral("a*x+b"));
        fit.setGenerateFunction(true, 5);
        MessageBoxRecorder recorder;
        fit.fit();
        QCOMPARE(recorder.texts(), QStringList());
        QCOMPARE(fit.results().size(), size_t(2));
        // The points lie exactly on y = 2x + 1, so the slope and offset are known without a
        // reference calculation.
        QVERIFY(std::abs(fit.results()[0] - 2.0) < 1e-6);
        QVERIFY(std::abs(fit.results()[1] - 1.0) < 1e-6);
        QCOMPARE(m_layer->curves(), 2);
        const QwtPlotItem *drawn = m_layer->curve(1);
        // The title starts with the model name "Line" from the library, not with the library's
        // file name "complete".
        QCOMPARE(drawn->title().text(), QStringLiteral("LineFit1"));
        QCOMPARE(m_layer->curve(1)->dataSize(), size_t(5));
        // Of the 5 generated points, index 4 is the last, at the right end of the data: x = 4
        // gives 2 * 4 + 1 = 9.
        QVERIFY(std::abs(m_layer->curve(1)->sample(4).y() - 9.0) < 1e-6);
    }
};

QTEST_MAIN(TestPluginFit)
#include "tst_PluginFit.moc"
