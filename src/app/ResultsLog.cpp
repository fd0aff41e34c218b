/*
 * Keeps the log as a string of its own, which refresh() and show() copy into the dock's text view.
 */
#include "app/ResultsLog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QTextEdit>

ResultsLog::ResultsLog(QMainWindow *parent)
    : QObject(parent), m_dock(new QDockWidget(parent)), m_view(new QTextEdit(m_dock))
{ }

void ResultsLog::refresh()
{
    m_view->setText(m_text);
}

void ResultsLog::show(bool ok, QAction *toggle)
{
    if (ok) {
        // The notice goes into the view only; m_text stays empty, so clear() still returns false.
        m_view->setText(m_text.isEmpty() ? QCoreApplication::translate(
                            "ApplicationWindow", "Sorry, there are no results to display!")
                                         : m_text);
    }
    toggle->setChecked(ok);
    m_dock->setVisible(ok);
    if (ok)
        m_view->moveCursor(QTextCursor::End);
}

void ResultsLog::showAppended(const QString &text, bool ok, QAction *toggle)
{
    append(text);
    // With ok false, show() leaves the view's content alone, so the hidden view is brought up to
    // date here.
    if (!m_text.isEmpty())
        refresh();
    show(ok, toggle);
}

bool ResultsLog::clear()
{
    if (m_text.isEmpty())
        return false;
    m_text.clear();
    refresh();
    return true;
}
