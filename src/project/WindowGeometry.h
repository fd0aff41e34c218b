#ifndef WINDOWGEOMETRY_H
#define WINDOWGEOMETRY_H

#include <QString>

class MyWidget;
class WindowListHost;

/**
 * \brief Writes and reads the "geometry" line of a window's project or template section:
 * where its frame stood in the workspace, its state, and whether it was hidden or active.
 *
 * Static members only.
 */
class WindowGeometry
{
public:
    //! The line of \a window, one of \a windows, ending with its line feed.
    static QString info(const WindowListHost *windows, MyWidget *window);
    //! Applies \a line (without its line feed) to \a window, one of \a windows. The state is
    //! only recorded: the caller shows the window once it is complete.
    static void restore(WindowListHost *windows, MyWidget *window, const QString &line);

private:
    WindowGeometry() = delete;
};

#endif // WINDOWGEOMETRY_H
