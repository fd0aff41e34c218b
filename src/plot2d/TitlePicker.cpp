#include "plot2d/TitlePicker.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPen>

#include <qwt_plot.h>
#include <qwt_text.h>
#include <qwt_text_label.h>

TitlePicker::TitlePicker(QwtPlot *plot) : QObject(plot), m_title(plot->titleLabel())
{
    if (!m_title)
        return;
    m_title->setFocusPolicy(Qt::StrongFocus);
    m_title->installEventFilter(this);
}

QwtPlot *TitlePicker::plot() const
{
    return static_cast<QwtPlot *>(parent());
}

void TitlePicker::setSelected(bool on)
{
    if (!m_title || m_selected == on)
        return;
    m_selected = on;
    QwtText title = m_title->text();
    title.setBorderPen(on ? QPen(Qt::blue) : QPen(Qt::NoPen));
    plot()->setTitle(title);
}

bool TitlePicker::eventFilter(QObject *object, QEvent *event)
{
    if (!object->inherits("QwtTextLabel"))
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        emit doubleClicked();
        // Unlike setSelected(), the title keeps its look.
        m_selected = true;
        return true;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        emit clicked();
        if (mouse->button() == Qt::RightButton)
            emit showTitleMenu();
        // A Shift press goes on to the layer's window, which selects several layers.
        return !(mouse->modifiers() & Qt::ShiftModifier);
    }
    case QEvent::ContextMenu:
        // The right press has shown the title's menu already; the layer would add its own.
        return static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
            break;
        emit removeTitle();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}
