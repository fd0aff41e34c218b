#ifndef TOOLLAYER_H
#define TOOLLAYER_H

#include "common/NumbersTable.h"
#include "plot2d/Graph.h"
#include "plot2d/Plot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

// A shown layer whose plot is 500 x 400 pixels over 0..10 on both axes, whatever its curves
// hold, beside the worksheet Table1 of \a columns (A designated X, then B, C, ...). As in the
// main window, a change of a column's cells reloads the layer's curves of that column. The
// undo stack counts from the filled worksheet on.
struct ToolLayer {
    explicit ToolLayer(const QList<QVector<double>> &columns) : table(new NumbersTable(columns))
    {
        table->stack()->clear();
        layer.enableAutoscaling(false);
        layer.resize(500, 400);
        plot()->resize(500, 400);
        layer.setScale(QwtPlot::xBottom, 0, 10);
        layer.setScale(QwtPlot::yLeft, 0, 10);
        QObject::connect(table->window, &Table::modifiedData, &layer, &Graph::updateCurvesData);
        layer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&layer));
        plot()->updateLayout();
    }

    Plot *plot() const { return layer.plotWidget(); }
    QWidget *canvas() const { return plot()->canvas(); }
    Column *column(int index) const { return table->column(index); }
    QUndoStack *undoStack() const { return table->stack(); }

    //! The canvas pixel of (\a x, \a y).
    QPoint at(double x, double y) const
    {
        return QPoint(qRound(plot()->transform(QwtPlot::xBottom, x)),
                      qRound(plot()->transform(QwtPlot::yLeft, y)));
    }
    //! The plot value of the canvas pixel \a pos.
    QPointF value(const QPoint &pos) const
    {
        return QPointF(plot()->invTransform(QwtPlot::xBottom, pos.x()),
                       plot()->invTransform(QwtPlot::yLeft, pos.y()));
    }

    void click(const QPoint &pos, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(canvas(), Qt::LeftButton, modifiers, pos);
    }
    //! The click before the double click too, as the window system sends them; the test
    //! library sends the double click alone.
    void doubleClick(const QPoint &pos) const
    {
        click(pos);
        QTest::mouseDClick(canvas(), Qt::LeftButton, {}, pos);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, pos);
    }
    //! A press at \a from, moves half way and to \a to, and the release there, with
    //! \a modifiers held all along.
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mousePress(canvas(), Qt::LeftButton, modifiers, from);
        for (const QPoint &pos : {(from + to) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, pos, canvas()->mapToGlobal(pos), Qt::NoButton,
                             Qt::LeftButton, modifiers);
            QApplication::sendEvent(canvas(), &move);
        }
        QTest::mouseRelease(canvas(), Qt::LeftButton, modifiers, to);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::keyClick(canvas(), Qt::Key(key), modifiers);
    }

    std::unique_ptr<NumbersTable> table;
    // After the worksheet, so that it goes first: its curves read the worksheet's columns.
    Graph layer;
};

#endif // TOOLLAYER_H
