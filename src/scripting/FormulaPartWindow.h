#ifndef FORMULAPARTWINDOW_H
#define FORMULAPARTWINDOW_H

#include "scripting/ScriptEdit.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"
#include "scripting/scripted.h"
#include "widgets/PartWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QTextEdit>

/**
 * \brief A part window whose control tabs, those of \a View, fill the part from formulas: a
 * script editor as the formula box and a list of the language's functions, whose tool tip
 * documents the current one.
 *
 * The window follows the switches of the scripting language. Worksheets and matrices share
 * it: their control tabs name the widgets alike (formula_box, formula_tab, formula_label,
 * add_function_combobox, add_function_button).
 */
template <typename View>
class FormulaPartWindow : public PartWindow<View>, public scripted
{
protected:
    FormulaPartWindow(ScriptingEnv *env, const QString &label, QWidget *parent, const QString &name,
                      Qt::WindowFlags flags)
        : PartWindow<View>(label, parent, name, flags), scripted(env)
    { }

    void customEvent(QEvent *event) override
    {
        if (event->type() == ScriptingChangeEvent::EventType)
            scriptingChangeEvent(static_cast<ScriptingChangeEvent *>(event));
    }

    void changeEvent(QEvent *event) override
    {
        View::changeEvent(event);
        // Translating the form gives the function list its general tool tip back.
        if (event->type() == QEvent::LanguageChange)
            updateFunctionDoc();
    }

    void addFunction() { m_formulaBox->insertFunction(m_functionList->currentText()); }

    void updateFunctionDoc()
    {
        const ScriptingEnv *env = scriptingEnv();
        m_functionList->setToolTip(env ? env->mathFunctionDoc(m_functionList->currentText())
                                       : QString());
    }

    //! Puts the script editor, which runs and completes code, in place of the form's plain
    //! text box in \a layout.
    void installFormulaBox(QGridLayout *layout)
    {
        auto *ui = this->controlTabs();
        layout->removeWidget(ui->formula_box);
        delete ui->formula_box;
        m_formulaBox = new ScriptEdit(scriptingEnv(), ui->formula_tab, QString());
        m_formulaBox->setObjectName(QStringLiteral("formula_box"));
        m_formulaBox->setMinimumSize(60, 10);
        m_formulaBox->setLineWrapMode(QTextEdit::WidgetWidth);
        layout->addWidget(m_formulaBox, 1, 0, 1, 3);
        ui->formula_box = m_formulaBox;
        ui->formula_label->setBuddy(m_formulaBox);
    }

    //! Lists the language's functions, documents the current one and inserts it on a press
    //! of add_function_button.
    void initFunctionList()
    {
        auto *ui = this->controlTabs();
        m_functionList = ui->add_function_combobox;
        if (const ScriptingEnv *env = scriptingEnv())
            m_functionList->addItems(env->mathFunctions());
        updateFunctionDoc();
        QObject::connect(m_functionList, qOverload<int>(&QComboBox::currentIndexChanged), this,
                         &FormulaPartWindow::updateFunctionDoc);
        QObject::connect(ui->add_function_button, &QAbstractButton::pressed, this,
                         &FormulaPartWindow::addFunction);
    }

    ScriptEdit *m_formulaBox = nullptr;

private:
    //! The control tabs' add_function_combobox, kept so that the event handlers, which every
    //! file that includes the window compiles, need not see the form.
    QComboBox *m_functionList = nullptr;
};

#endif // FORMULAPARTWINDOW_H
