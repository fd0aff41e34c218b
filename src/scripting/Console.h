#ifndef CONSOLE_H
#define CONSOLE_H

#include <QPlainTextEdit>
#include <QStack>
#include <QString>

class QKeyEvent;
class QMouseEvent;

/**
 * \brief A command line: one command typed after a prompt, handed out on Return, and the
 * answer printed below it, followed by a new prompt.
 *
 * Up and Down browse the commands entered before. The prompt cannot be deleted, the mouse
 * neither moves the cursor nor selects, and no key is taken while a command waits for its
 * answer.
 */
class Console : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Console(QWidget *parent = nullptr);

    //! Replaces the current line by the new prompt.
    void setPrompt(const QString &prompt);
    QString prompt() const;
    void moveToEndOfLine();

public slots:
    //! Prints the answer to the last command and a new prompt, and takes keys again.
    void result(const QString &text);
    //! Prints a line, without a prompt.
    void append(const QString &text);

signals:
    void command(const QString &command);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void enterCommand();
    void historyUp();
    void historyDown();
    void replaceCurrentLine(const QString &text);
    //! Inserts \a text at the cursor and shows the cursor.
    void write(const QString &text);
    int cursorColumn() const;

    QString m_prompt;
    QStack<QString> m_history;
    //! The commands stepped over while browsing back, the last one stepped over on top.
    QStack<QString> m_forwardHistory;
    bool m_locked = false;
    bool m_lastMoveUp = false;
};

#endif // CONSOLE_H
