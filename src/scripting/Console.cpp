/*
 * Runs a prompt line inside a plain text editor as a small state machine. Return sends the typed
 * text out through the command signal and locks the keyboard; result prints the answer with a
 * fresh prompt and unlocks it, so whoever takes the signal must see to it that result is called
 * for typing to go on. Two stacks hold the history, and browsing moves entries from one to the
 * other.
 */
#include "scripting/Console.h"

#include <QKeyEvent>
#include <QTextBlock>

Console::Console(QWidget *parent) : QPlainTextEdit(parent), m_prompt(QStringLiteral(">> "))
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    insertPlainText(m_prompt);
}

void Console::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    replaceCurrentLine(m_prompt);
}

QString Console::prompt() const
{
    return m_prompt;
}

void Console::moveToEndOfLine()
{
    moveCursor(QTextCursor::EndOfBlock);
}

void Console::result(const QString &text)
{
    write(text + QLatin1Char('\n') + m_prompt);
    m_locked = false;
}

void Console::append(const QString &text)
{
    write(text + QLatin1Char('\n'));
}

void Console::write(const QString &text)
{
    insertPlainText(text);
    ensureCursorVisible();
}

void Console::mousePressEvent(QMouseEvent *)
{ }

void Console::mouseReleaseEvent(QMouseEvent *)
{ }

void Console::mouseDoubleClickEvent(QMouseEvent *)
{ }

void Console::mouseMoveEvent(QMouseEvent *)
{ }

int Console::cursorColumn() const
{
    const QTextCursor cursor = textCursor();
    return cursor.position() - cursor.block().position();
}

void Console::keyPressEvent(QKeyEvent *event)
{
    if (m_locked)
        return;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        // With a prompt of three characters the cursor may step back from column 4 but not from
        // column 3, which keeps the prompt intact.
        if (cursorColumn() > m_prompt.length())
            QPlainTextEdit::keyPressEvent(event);
        break;
    case Qt::Key_Return:
        enterCommand();
        break;
    case Qt::Key_Home: {
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, m_prompt.length());
        setTextCursor(cursor);
        break;
    }
    case Qt::Key_Up:
        historyUp();
        break;
    case Qt::Key_Down:
        historyDown();
        break;
    default:
        QPlainTextEdit::keyPressEvent(event);
    }
}

void Console::enterCommand()
{
    const QString text = textCursor().block().text().mid(m_prompt.length());
    if (!text.isEmpty()) {
        // Browsing back moved entries to the forward stack; they go back in their order.
        while (!m_forwardHistory.isEmpty())
            m_history.push(m_forwardHistory.pop());
        m_history.push(text);
    }
    // The cursor may stand inside the command, where the line break would cut it in two.
    moveToEndOfLine();
    if (text.isEmpty()) {
        write(QLatin1Char('\n') + m_prompt);
        return;
    }
    // Locked before the signal goes out: a directly connected slot may call result within the
    // emit, and locking afterwards would undo its unlocking.
    m_locked = true;
    setFocus();
    insertPlainText(QStringLiteral("\n"));
    emit command(text);
}

void Console::historyUp()
{
    if (!m_history.isEmpty()) {
        // After a, b and c were entered, the first Up shows c and the second b, leaving c and b on
        // the forward stack with b on top.
        m_forwardHistory.push(m_history.pop());
        replaceCurrentLine(m_prompt + m_forwardHistory.top());
    }
    m_lastMoveUp = true;
}

void Console::historyDown()
{
    if (m_forwardHistory.isEmpty()) {
        replaceCurrentLine(m_prompt);
        return;
    }
    if (m_lastMoveUp) {
        // The top of the forward stack is the entry shown now; the next one is below it.
        m_history.push(m_forwardHistory.pop());
        m_lastMoveUp = false;
        if (m_forwardHistory.isEmpty()) {
            replaceCurrentLine(m_prompt);
            return;
        }
    }
    // After two steps up through a, b and c, Down first puts b back, then moves c and shows it; a
    // further Down finds the forward stack empty and leaves a bare prompt.
    m_history.push(m_forwardHistory.pop());
    replaceCurrentLine(m_prompt + m_history.top());
}

void Console::replaceCurrentLine(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertText(text);
    setTextCursor(cursor);
}
