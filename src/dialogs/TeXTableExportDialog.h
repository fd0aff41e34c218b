#ifndef TEXTABLEEXPORTDIALOG_H
#define TEXTABLEEXPORTDIALOG_H

#include "dialogs/ExtensibleFileDialog.h"
#include "table/TeXTableSettings.h"

class TeXTableSettingsWidget;

namespace future {
class Table;
}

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

    //! Asks for the file and the options of the TeX export of \a table, then exports; the
    //! answer to the table's request for it.
    static void exportTable(future::Table *table);

private:
    TeXTableSettingsWidget *m_settings;
};

#endif // TEXTABLEEXPORTDIALOG_H
