#ifndef SURFACEPLOTREADER_H
#define SURFACEPLOTREADER_H

#include <QCoreApplication>

class ApplicationWindow;
class Graph3D;
class QStringList;
class QWidget;

/**
 * \brief Reads the "<SurfacePlot>" section of a project or template file into a 3D plot of a
 * main window.
 *
 * Each line is known by its place and goes to the plot's setter for it; a line that holds a
 * value out of range is left out, and the plot keeps its default there. What cannot be made
 * is told in a warning.
 */
class SurfacePlotReader
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! Makes the plots in \a app; the warnings show over \a messageParent.
    SurfacePlotReader(ApplicationWindow *app, QWidget *messageParent);

    //! As ApplicationWindow::openSurfacePlotKvw().
    Graph3D *read(const QStringList &lines) const;

private:
    ApplicationWindow *m_app;
    QWidget *m_messageParent;
};

#endif // SURFACEPLOTREADER_H
