#ifndef SETTINGSDIALOG_H
#define SETTINGSDIALOG_H

#include <QDialog>

/**
 * \brief The page-based settings window that the main window builds once and keeps.
 *
 * It only shows and navigates its pages: nothing in it reads or writes the settings store.
 */
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
};

#endif // SETTINGSDIALOG_H
