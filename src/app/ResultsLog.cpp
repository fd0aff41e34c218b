#include "app/ResultsLog.h"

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
