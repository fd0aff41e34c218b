#ifndef RENAMEWINDOWDIALOG_H
#define RENAMEWINDOWDIALOG_H

#include "widgets/MyWidget.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

/**
 * \brief Asks for the name, the label and the caption policy of one project window.
 *
 * The name goes through the main window's checked rename; while that refuses it, the dialog
 * stays open with what the user typed.
 */
class RenameWindowDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RenameWindowDialog(QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    //! Shows the name, label and caption policy of \a window, which accept() changes.
    void setWidget(MyWidget *window);
    MyWidget::CaptionPolicy getCaptionPolicy() const;
    //! Renames the window, without "=" and blanks in the name, and gives it the label on one
    //! line and the chosen policy; closes only when the name was taken.
    void accept() override;

private:
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QGroupBox *m_titleBox;
    QButtonGroup *m_policyButtons;
    QRadioButton *m_nameButton;
    QRadioButton *m_labelButton;
    QRadioButton *m_bothButton;
    QLineEdit *m_nameEdit;
    QPlainTextEdit *m_labelEdit;
    MyWidget *m_window = nullptr;
};

#endif // RENAMEWINDOWDIALOG_H
