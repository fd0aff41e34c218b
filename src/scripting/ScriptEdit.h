#ifndef SCRIPTEDIT_H
#define SCRIPTEDIT_H

#include "scripting/scripted.h"

#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

class QAction;
class QContextMenuEvent;
class QEvent;
class QKeyEvent;
class QMenu;
class QVariant;
class Script;
class ScriptingEnv;

/**
 * \brief The plain-text editor in which formulas and scripts are written and run.
 *
 * It runs the selection, the current line or the whole text through one script of the current
 * scripting environment and writes what comes back into the text itself, below the code:
 * values and error messages as lines beginning with "#> ", printed output as it is. Lines that
 * ran turn light green, or light red after an error, until they are edited again.
 */
class ScriptEdit : public QTextEdit, public scripted
{
    Q_OBJECT

public:
    //! \a name is the object name and the name of the script's runs.
    explicit ScriptEdit(ScriptingEnv *env, QWidget *parent = nullptr,
                        const QString &name = QString());
    ~ScriptEdit() override;

public slots:
    //! Runs the selection, or the current line when nothing is selected.
    void execute();
    //! Runs the whole text; output goes to the end of the document.
    void executeAll();
    //! Evaluates the selection or the current line and writes its value below it.
    void evaluate();
    //! Prints through the print dialog.
    void print();
    void exportPDF(const QString &fileName);
    //! Writes the text as UTF-8 to \a fileName, asking for a name when it is empty; the name
    //! written, or an empty text after a failure or a cancelled dialog.
    QString exportASCII(const QString &fileName = QString());
    //! Inserts a UTF-8 text file at the cursor, asking for a name when \a fileName is empty; the
    //! name read, or an empty text after a failure or a cancelled dialog.
    QString importASCII(const QString &fileName = QString());
    //! Wraps the selection in a call of \a function.
    void insertFunction(const QString &function);
    //! The same for the function whose index in the environment's list is \a action's data.
    void insertFunction(QAction *action);
    void setContext(QObject *context);
    void scriptPrint(const QString &text);
    //! Starts the current line with the leading white space of the line above.
    void updateIndentation();

protected:
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void insertErrorMsg(const QString &message);
    void handleContentsChange(int position, int charsRemoved, int charsAdded);

private:
    //! Runs or evaluates the selection or the current line under the name of its first line,
    //! writes what it produced below it and colours its lines green, or red after an error.
    void runCode(bool evaluating);
    //! Writes the value of an evaluation below the code and puts the cursor under it.
    void insertValue(const QVariant &value);
    void createScript();
    //! The filters of the text import and export dialogs.
    QString fileFilters() const;
    void fillFunctionsMenu();
    //! A fresh output position: after an error message shown selected, output follows it.
    QTextCursor &outputPosition();
    //! The block in which the editor's selection ends, or its cursor stands.
    int cursorBlock() const;

    Script *m_script = nullptr;
    QAction *m_executeAction;
    QAction *m_executeAllAction;
    QAction *m_evaluateAction;
    QAction *m_printAction;
    QAction *m_importAction;
    QAction *m_exportAction;
    QMenu *m_functionsMenu;
    QTextCursor m_outputCursor;
    QTextBlockFormat m_successBlockFormat;
    QTextBlockFormat m_failureBlockFormat;
    //! Where cursorBlock() was when the running code started; -1 between runs.
    int m_runCursorBlock = -1;
    bool m_errorReported = false;
    bool m_changingFormat = false;
};

#endif // SCRIPTEDIT_H
