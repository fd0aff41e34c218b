#ifndef OPENPROJECTDIALOG_H
#define OPENPROJECTDIALOG_H

#include "dialogs/ExtensibleFileDialog.h"

class QComboBox;

/**
 * \brief The dialog of the project open and append commands: one existing project file, and
 * on its panel whether the project opens in a new main window or joins the current project
 * as a new folder.
 */
class OpenProjectDialog : public ExtensibleFileDialog
{
    Q_OBJECT

public:
    //! The entries of the "Open As" choice.
    enum OpenMode { NewProject = 0, NewFolder = 1 };

    explicit OpenProjectDialog(QWidget *parent = nullptr, bool extended = true,
                               Qt::WindowFlags flags = {});

    //! The "Open As" choice; its current index is an OpenMode.
    QComboBox *openModeBox() const;

signals:
    //! The dialog closed, accepted or not, while a panel was installed; \a extended tells
    //! whether the panel showed, so that the next dialog starts the same way.
    void closedExtended(bool extended);

protected:
    void closeEvent(QCloseEvent *event) override;

protected slots:
    //! Keeps the panel available for \a filter: every project filter allows both choices.
    void updateAdvancedOptions(const QString &filter);

private:
    QComboBox *m_openModeBox;
};

#endif // OPENPROJECTDIALOG_H
