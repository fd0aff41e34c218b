#ifndef CURVEANALYSISTEST_H
#define CURVEANALYSISTEST_H

#include "common/AnalysisTest.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"

#include <QtTest>

#include <memory>

// The base of tests of analysis operations on curves: besides the main window, before every
// test a graph window of one layer, shown, so that the layer's canvas maps pixels to values.
class CurveAnalysisTest : public AnalysisTest
{
    Q_OBJECT

protected:
    std::unique_ptr<MultiLayer> m_plot;
    Graph *m_layer = nullptr;

protected slots:
    void init()
    {
        AnalysisTest::init();
        if (QTest::currentTestFailed())
            return;
        m_plot = std::make_unique<MultiLayer>(QString());
        m_layer = m_plot->addLayer();
        m_plot->resize(500, 400);
        m_plot->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_plot.get()));
    }

    void cleanup()
    {
        m_plot.reset();
        AnalysisTest::cleanup();
    }
};

#endif // CURVEANALYSISTEST_H
