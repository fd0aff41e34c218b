#ifndef SCRIPTINGLANGDIALOG_H
#define SCRIPTINGLANGDIALOG_H

#include "scripting/scripted.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class ScriptingEnv;

/**
 * \brief Lets the user choose the scripting language of the whole application.
 *
 * It lists the registered languages with the one in use marked, and on OK asks its parent,
 * the main window, to switch through ScriptingLangSwitcher; a language that fails to start
 * leaves the dialog open with a message.
 */
class ScriptingLangDialog : public QDialog, public scripted
{
    Q_OBJECT

public:
    ScriptingLangDialog(ScriptingEnv *env, QWidget *parent,
                        Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void updateLangList();
    //! Switches to the language of the current item and closes, or says why it could not.
    void accept() override;

private:
    QListWidget *m_langList;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

#endif // SCRIPTINGLANGDIALOG_H
