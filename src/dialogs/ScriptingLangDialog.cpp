/*
 * Fills a list with the registered languages and turns the chosen row into a request to the
 * parent. The row texts are the language names themselves, so the same string marks the running
 * environment, by its object name, and names the language wanted. OK and activating a row both
 * lead to accept().
 */
#include "dialogs/ScriptingLangDialog.h"

#include "dialogs/ScriptingLangSwitcher.h"
#include "scripting/ScriptingEnv.h"
#include "scripting/ScriptingLangManager.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

ScriptingLangDialog::ScriptingLangDialog(ScriptingEnv *env, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), scripted(env)
{
    setWindowTitle(tr("Select scripting language"));

    m_langList = new QListWidget(this);
    m_okButton = new QPushButton(tr("OK"), this);
    m_cancelButton = new QPushButton(tr("Cancel"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_langList);
    layout->addLayout(buttons);

    connect(m_okButton, &QPushButton::clicked, this, &ScriptingLangDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_langList, &QListWidget::itemActivated, this, &ScriptingLangDialog::accept);

    updateLangList();
}

void ScriptingLangDialog::updateLangList()
{
    m_langList->clear();
    m_langList->insertItems(0, ScriptingLangManager::languages());
    if (!scriptingEnv())
        return;
    // The match is exact and case-sensitive; an environment whose object name is not listed that
    // way leaves no row chosen here.
    const QList<QListWidgetItem *> current = m_langList->findItems(
        scriptingEnv()->objectName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!current.isEmpty())
        m_langList->setCurrentItem(current.constFirst());
}

void ScriptingLangDialog::accept()
{
    const QListWidgetItem *item = m_langList->currentItem();
    // A parent that does not implement the interface gives null, and OK then does nothing.
    auto *switcher = dynamic_cast<ScriptingLangSwitcher *>(parent());
    if (!item || !switcher)
        return;
    if (switcher->setScriptingLang(item->text())) {
        // The qualified call reaches the base class; a plain accept() would enter this method
        // again.
        QDialog::accept();
        return;
    }
    QMessageBox::critical(this, tr("Scripting Error"),
                          tr("Scripting language \"%1\" failed to initialize.").arg(item->text()));
}
