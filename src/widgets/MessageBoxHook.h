#ifndef MESSAGEBOXHOOK_H
#define MESSAGEBOXHOOK_H

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

/**
 * \brief Shows the program's plain message boxes, with one place where they can be taken over.
 *
 * Code that tells the user something in a box calls show() instead of the static QMessageBox
 * functions. While a hook is installed the box does not run: the hook gets what the box would
 * have shown and answers in the user's place, so tests and unattended runs never block.
 */
class MessageBoxHook
{
public:
    struct Request {
        QMessageBox::Icon icon;
        QWidget *parent;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    using Hook = std::function<QMessageBox::StandardButton(const Request &)>;

    //! Runs the box modally, or hands it to the installed hook; returns the button chosen.
    //! Without \a defaultButton the box chooses its default itself.
    static QMessageBox::StandardButton show(
        QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    //! As QMessageBox::about(): the application's icon and an OK button. The hook gets it
    //! without an icon.
    static void about(QWidget *parent, const QString &title, const QString &text);

    //! Installs \a hook, an empty one bringing back the real boxes; returns the hook before.
    static Hook install(Hook hook);
};

#endif // MESSAGEBOXHOOK_H
