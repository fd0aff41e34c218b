#ifndef HELPMANUAL_H
#define HELPMANUAL_H

#include <QCoreApplication>
#include <QString>

class QWidget;

/**
 * \brief The manual of the program, an HTML file kept outside it: found beside the program or
 * in a folder the user chooses, remembered, and opened in the desktop's browser.
 */
class HelpManual
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The manual at \a path, which a folder found or chosen changes; boxes stand over
    //! \a parent.
    HelpManual(QWidget *parent, QString &path);

    //! Opens the manual; when it is missing, asks for its folder first and stores the path.
    void show();
    //! Looks for the manual beside the program, then in a folder the user chooses; takes the
    //! path when one of them holds it.
    void chooseFolder();

private:
    QWidget *const m_parent;
    QString &m_path;
};

#endif // HELPMANUAL_H
