#ifndef VIEWTOGGLE_H
#define VIEWTOGGLE_H

#include <QString>

class QAction;
class QWidget;

//! A checkable action of the View menu that shows a toolbar or a dock, or locks the toolbars,
//! with the settings key below "View" that keeps its state.
struct ViewToggle {
    QString key;
    QAction *action;
    //! The toolbar or dock that shows while the action is checked; null for the lock.
    QWidget *shows;
    bool checkedByDefault;
};

#endif // VIEWTOGGLE_H
