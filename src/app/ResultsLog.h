#ifndef RESULTSLOG_H
#define RESULTSLOG_H

#include <QObject>
#include <QString>

class QDockWidget;
class QMainWindow;
class QTextEdit;

/**
 * \brief The results log of a main window: the text that analyses and fits report, saved with
 * the project, and the dock whose read-only view shows it.
 *
 * The view shows the text as it was when refresh() last ran, so that several reports can be
 * appended before it is shown.
 */
class ResultsLog : public QObject
{
public:
    //! The dock is a child of \a parent, which places it; hidden until shown.
    explicit ResultsLog(QMainWindow *parent);

    QDockWidget *dock() const { return m_dock; }
    QTextEdit *view() const { return m_view; }
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    void append(const QString &text) { m_text += text; }
    //! The view shows the text.
    void refresh();

private:
    QDockWidget *m_dock;
    QTextEdit *m_view;
    QString m_text;
};

#endif // RESULTSLOG_H
