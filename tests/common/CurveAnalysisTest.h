#ifndef CURVEANALYSISTEST_H
#define CURVEANALYSISTEST_H

#include "app/ApplicationWindow.h"
#include "common/ShownMainWindow.h"
#include "common/TemporarySettings.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

#include <QObject>
#include <QtTest>

#include <memory>

// The base of tests of analysis operations on curves: before every test a fresh main window
// and a graph window of one layer, both shown, so that the layer's canvas maps pixels to
// values; settings of their own for the whole test.
class CurveAnalysisTest : public QObject
{
    Q_OBJECT

protected:
    TemporarySettings m_settings;
    std::unique_ptr<ApplicationWindow> m_main;
    std::unique_ptr<MultiLayer> m_plot;
    Graph *m_layer = nullptr;

protected slots:
    void init()
    {
        QVERIFY(m_settings.isValid());
        m_main = shownMainWindow();
        QVERIFY(m_main);
        m_plot = std::make_unique<MultiLayer>(QString());
        m_layer = m_plot->addLayer();
        m_plot->resize(500, 400);
        m_plot->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_plot.get()));
    }

    void cleanup()
    {
        m_plot.reset();
        m_main.reset();
    }
};

#endif // CURVEANALYSISTEST_H
