#ifndef PRESSCOUNTER_H
#define PRESSCOUNTER_H

#include <QEvent>
#include <QObject>

// Counts the mouse presses and double clicks that reach the widgets it filters: installed on
// a widget's parent, it tells whether the widget's pickers passed them on.
class PressCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }

    int count = 0;
};

#endif // PRESSCOUNTER_H
