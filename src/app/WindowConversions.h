#ifndef WINDOWCONVERSIONS_H
#define WINDOWCONVERSIONS_H

#include <QCoreApplication>

class ApplicationWindow;
class Matrix;
class MyWidget;
class Table;
class WindowFactory;

/**
 * \brief The main window's commands that make a new window from an existing one: worksheets
 * and matrices converted into each other, and the duplicate of any project window.
 *
 * The new window joins the project in the main window's current folder, shown normal beside
 * its source.
 */
class WindowConversions
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The converted windows join \a main's project through \a factory.
    WindowConversions(ApplicationWindow *main, WindowFactory *factory);

    // Each as the main window's member of the same name.
    Table *convertMatrixToTable();
    Matrix *convertTableToMatrix();
    MyWidget *clone();
    MyWidget *clone(MyWidget *window);

private:
    ApplicationWindow *const m_main;
    WindowFactory *const m_factory;
};

#endif // WINDOWCONVERSIONS_H
