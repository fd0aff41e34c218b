#ifndef WINDOWGEOMETRY_H
#define WINDOWGEOMETRY_H

#include <QString>

class ApplicationWindow;
class MyWidget;

/**
 * \brief Writes and reads the "geometry" line of a window's project or template section:
 * where its frame stood in the workspace, its state, and whether it was hidden or active.
 *
 * Static members only.
 */
class WindowGeometry
{
public:
    //! The line of \a window, ending with its line feed.
    static QString info(const ApplicationWindow *app, MyWidget *window);
    //! Applies \a line (without its line feed) to \a window of \a app. The state is only
    //! recorded: the caller shows the window once it is complete.
    static void restore(ApplicationWindow *app, MyWidget *window, const QString &line);

private:
    WindowGeometry() = delete;
};

#endif // WINDOWGEOMETRY_H
