/*
 * Filters the events of a plot's axis scales and sorts presses by where they fall. Once refresh()
 * has installed the filter, eventFilter() sees a scale's events before the scale does, measures
 * the position against rectangles computed afresh from the scale's present size and title, and
 * answers with signals, a selection or both. One selection is kept for the whole plot, as a scale
 * pointer and two flags; deselect() clears all three, so it has to run before a new selection is
 * recorded.
 */
#include "plot2d/ScalePicker.h"

#include "plot2d/Graph.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPen>
#include <QtMath>

#include <qwt_plot.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

ScalePicker::ScalePicker(QwtPlot *plot) : QObject(plot)
{
    refresh();
}

QwtPlot *ScalePicker::plot() const
{
    return static_cast<QwtPlot *>(parent());
}

// Installing the same filter on a scale again does not make it run twice, since Qt only moves it
// to the front. Axes without a scale widget are passed over.
void ScalePicker::refresh()
{
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget *scale = plot()->axisWidget(axis))
            scale->installEventFilter(this);
    }
}

bool ScalePicker::eventFilter(QObject *watched, QEvent *event)
{
    auto *scale = qobject_cast<QwtScaleWidget *>(watched);
    if (!scale)
        return QObject::eventFilter(watched, event);

    const int alignment = scale->alignment();
    // Qt delivers a press before the double click, so clicked() and the selection made by a left
    // press have already happened when this runs.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (scaleRect(scale).contains(static_cast<QMouseEvent *>(event)->pos()))
            emit axisDblClicked(alignment);
        else
            emitTitleDblClicked(alignment);
        return true;
    }
    // The right press has shown the axis menu already; the layer would add its own.
    if (event->type() == QEvent::ContextMenu)
        return static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);

    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint pos = mouse->pos();
    if (mouse->button() == Qt::LeftButton) {
        scale->setFocus();
        emit clicked();
        // With the old selection gone, the select calls below never stop at their early return: a
        // press on a title that is already selected selects it anew.
        deselect();
        const bool onBackbone = backboneRect(scale).contains(pos);
        if (titleRect(scale).contains(pos))
            selectTitle(scale);
        else if (!onBackbone)
            selectLabels(scale);
        // Presses on the backbone band, and Shift presses, go on to the scale and the
        // widgets under it.
        return !(mouse->modifiers() & Qt::ShiftModifier) && !onBackbone;
    }
    if (mouse->button() == Qt::RightButton) {
        emit clicked();
        if (scaleRect(scale).contains(pos))
            emit axisRightClicked(alignment);
        else
            emit axisTitleRightClicked(alignment);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ScalePicker::emitTitleDblClicked(int alignment)
{
    switch (alignment) {
    case QwtScaleDraw::BottomScale:
        emit xAxisTitleDblClicked();
        break;
    case QwtScaleDraw::TopScale:
        emit topAxisTitleDblClicked();
        break;
    case QwtScaleDraw::LeftScale:
        emit yAxisTitleDblClicked();
        break;
    case QwtScaleDraw::RightScale:
        emit rightAxisTitleDblClicked();
        break;
    }
}

// Rounded up so that a fraction of a pixel still counts; the application font serves a title that
// has none of its own. On left and right scales the title is turned, so this height is the width
// of its strip.
int ScalePicker::titleHeight(const QwtScaleWidget *scale)
{
    return qCeil(scale->title().textSize(QApplication::font()).height());
}

QRect ScalePicker::scaleRect(const QwtScaleWidget *scale)
{
    QRect rect = scale->rect().adjusted(-1, -1, 1, 1);
    if (scale->title().text().isEmpty())
        return rect;

    // For a bottom scale 60 pixels high with a title height of 15, the rectangle runs from row -1
    // to row 45 and leaves the rows below to the title.
    const int h = titleHeight(scale);
    const int width = scale->width();
    const int height = scale->height();
    switch (scale->alignment()) {
    case QwtScaleDraw::BottomScale:
        rect.setBottom(height - h);
        break;
    case QwtScaleDraw::TopScale:
        rect.setTop(h - 1);
        break;
    case QwtScaleDraw::LeftScale:
        rect.setLeft(h - 1);
        break;
    case QwtScaleDraw::RightScale:
        rect.setRight(width - h);
        break;
    }
    return rect;
}

QRect ScalePicker::titleRect(const QwtScaleWidget *scale)
{
    if (scale->title().text().isEmpty())
        return QRect();

    const int h = titleHeight(scale);
    const int m = scale->margin();
    const int right = scale->width() - 1 - m;
    const int bottom = scale->height() - 1 - m;
    switch (scale->alignment()) {
    case QwtScaleDraw::BottomScale:
        return QRect(QPoint(m, bottom - h), QPoint(right, bottom));
    case QwtScaleDraw::TopScale:
        return QRect(QPoint(m, m), QPoint(right, m + h));
    case QwtScaleDraw::LeftScale:
        return QRect(QPoint(m, m), QPoint(m + h, bottom));
    default:
        return QRect(QPoint(right - h, m), QPoint(right, bottom));
    }
}

QRect ScalePicker::backboneRect(const QwtScaleWidget *scale)
{
    // A major tick length of 8 gives a band of 9 pixels, 0 to 8, on the side facing the canvas:
    // the top edge of a bottom scale, the right edge of a left one.
    const int t = int(scale->scaleDraw()->tickLength(QwtScaleDiv::MajorTick));
    const int right = scale->width() - 1;
    const int bottom = scale->height() - 1;
    switch (scale->alignment()) {
    case QwtScaleDraw::BottomScale:
        return QRect(QPoint(0, 0), QPoint(right, t));
    case QwtScaleDraw::TopScale:
        return QRect(QPoint(0, bottom - t), QPoint(right, bottom));
    case QwtScaleDraw::LeftScale:
        return QRect(QPoint(right - t, 0), QPoint(right, bottom));
    default:
        return QRect(QPoint(0, 0), QPoint(t, bottom));
    }
}

void ScalePicker::deselectAll()
{
    if (auto *layer = qobject_cast<Graph *>(plot()->parent()))
        layer->deselect();
    else
        deselect();
}

void ScalePicker::deselect()
{
    if (!m_selectedAxis)
        return;
    m_titleSelected = false;
    m_labelsSelected = false;
    // This is a copy, so the changed pen takes effect only through setTitle().
    QwtText title = m_selectedAxis->title();
    title.setBorderPen(Qt::NoPen);
    m_selectedAxis->setTitle(title);
    m_selectedAxis->update();
    m_selectedAxis = nullptr;
}

void ScalePicker::selectTitle(QwtScaleWidget *scale, bool select)
{
    if (!scale || (scale == m_selectedAxis && m_titleSelected == select))
        return;
    // Resets the selection fields, so it must come before they are assigned.
    deselectAll();
    m_titleSelected = select;
    m_labelsSelected = false;
    m_selectedAxis = scale;
    QwtText title = scale->title();
    title.setBorderPen(select ? QPen(Qt::blue) : QPen(Qt::NoPen));
    scale->setTitle(title);
}

void ScalePicker::selectLabels(QwtScaleWidget *scale, bool select)
{
    if (!scale || (scale == m_selectedAxis && m_labelsSelected == select))
        return;
    deselectAll();
    m_selectedAxis = scale;
    m_titleSelected = false;
    m_labelsSelected = select;
    scale->update();
}
