#ifndef FINDDIALOG_H
#define FINDDIALOG_H

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

/**
 * \brief The dialog in which the user looks for a window by name or label, or for a folder
 * by name.
 *
 * The search itself is its parent's, reached as a WindowFinder; each search starts at the
 * project's current folder at that moment, and the dialog stays open for the next one. It
 * remembers the last ten texts searched for, the newest first.
 */
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    //! Shows the path of the current folder, for orientation only.
    void setStartPath();

protected slots:
    //! Searches for the text with the options checked, and remembers the text.
    void accept() override;

private:
    QPushButton *m_findButton;
    QLabel *m_startPath;
    QComboBox *m_textBox;
    QCheckBox *m_windowNames;
    QCheckBox *m_labels;
    QCheckBox *m_folderNames;
    QCheckBox *m_caseSensitive;
    QCheckBox *m_partialMatch;
    QCheckBox *m_subfolders;
};

#endif // FINDDIALOG_H
