#ifndef PROJECTOPENER_H
#define PROJECTOPENER_H

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class ApplicationWindow;
class QIODevice;

/**
 * \brief Reads project files: into a new main window of their own, or appended to its main
 * window's project as a new folder.
 *
 * A file is read in two passes, the worksheets, matrices and notes first and the plots that
 * show them after (a file without plots is read once); a file that ends early or holds a
 * section that cannot be read leaves nothing behind, and the user is told where the damage
 * shows. It keeps the names that windows got instead of those they asked for until a reading
 * ends, so that the plots read later find them.
 */
class ProjectOpener : public QObject
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The messages and dialogs show over \a parent.
    explicit ProjectOpener(ApplicationWindow *parent);

    //! As ApplicationWindow::openProject().
    ApplicationWindow *openProject(const QString &fileName);
    //! As ApplicationWindow::appendProject().
    void appendProject(const QString &fileName);
    //! As ApplicationWindow::openCompressedFile().
    QIODevice *openCompressedFile(const QString &fileName) const;
    //! As ApplicationWindow::changedWindowNames().
    QList<QPair<QString, QString>> &changedWindowNames();
    //! As ApplicationWindow::givenWindowName().
    QString givenWindowName(const QString &asked) const;

private:
    //! The state of one reading of a file and its two passes.
    struct Reading;

    ApplicationWindow *const m_main;
    QList<QPair<QString, QString>> m_changedWindowNames;
};

#endif // PROJECTOPENER_H
