#ifndef TEXTABLEEXPORTDIALOG_H
#define TEXTABLEEXPORTDIALOG_H

#include "dialogs/ExtensibleFileDialog.h"
#include "table/TeXTableSettings.h"

class TeXTableSettingsWidget;

/**
 * \brief The save dialog of the TeX export of a worksheet: the file to write, with the
 * caption, label and alignment options below the file list.
 */
class TeXTableExportDialog : public ExtensibleFileDialog
{
    Q_OBJECT

public:
    explicit TeXTableExportDialog(QWidget *parent = nullptr);

    //! The options the panel shows.
    TeXTableSettings texTableSettings() const;

private:
    TeXTableSettingsWidget *m_settings;
};

#endif // TEXTABLEEXPORTDIALOG_H
