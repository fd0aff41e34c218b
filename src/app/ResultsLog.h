#ifndef RESULTSLOG_H
#define RESULTSLOG_H

#include <QObject>
#include <QString>

class QAction;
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
    //! With \a ok the dock shows the text, or says that there is none, at its end; without,
    //! it hides. \a toggle, which shows and hides the dock, stays in step with it.
    void show(bool ok, QAction *toggle);
    //! Appends \a text, refreshes a log that is not empty, then as show().
    void showAppended(const QString &text, bool ok, QAction *toggle);
    //! Empties the text and the view; false, doing nothing, when the text is empty already.
    bool clear();

private:
    QDockWidget *m_dock;
    QTextEdit *m_view;
    QString m_text;
};

#endif // RESULTSLOG_H
