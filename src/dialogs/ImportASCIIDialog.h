#ifndef IMPORTASCIIDIALOG_H
#define IMPORTASCIIDIALOG_H

#include "dialogs/AsciiImportOptions.h"
#include "dialogs/ExtensibleFileDialog.h"

class ColumnSeparatorBox;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QSpinBox;

/**
 * \brief The dialog of the ASCII import: the data files, and on its panel how they are read
 * and whether they become new tables or go into the active one.
 *
 * The panel starts from the options it is given; the caller reads the chosen ones back,
 * together with the import mode and whether they are to be remembered.
 */
class ImportASCIIDialog : public ExtensibleFileDialog
{
    Q_OBJECT

public:
    //! The entries of the mode box: where the files go.
    enum ImportMode { NewTables = 0, NewColumns = 1, NewRows = 2, Overwrite = 3 };
    //! The most leading lines an import may skip.
    static constexpr int mostIgnoredLines = 10000;

    //! Without \a importModeEnabled every file becomes a new table: the mode box is disabled.
    explicit ImportASCIIDialog(bool importModeEnabled, QWidget *parent = nullptr,
                               bool extended = true, Qt::WindowFlags flags = {});

    //! Shows \a options on the panel.
    void setOptions(const AsciiImportOptions &options);
    //! The options the panel shows.
    AsciiImportOptions options() const;
    //! One of ImportMode.
    int importMode() const;
    //! Whether "Re&member the above options" is checked.
    bool rememberOptions() const;

    //! The separator box's text with its words and codes for TAB and SPACE resolved; TAB
    //! stands for a space while white space is simplified.
    QString columnSeparator() const;
    //! Selects the entry of \a separator, or shows it as the box's text in codes.
    void setColumnSeparator(const QString &separator);
    //! The locale of the decimal separators box's entry.
    QLocale decimalSeparators() const;

signals:
    //! The dialog closed, accepted or not: whether the panel showed and which name filter
    //! was selected, so that the next dialog starts the same way.
    void closedWith(bool extended, const QString &nameFilter);

public slots:
    //! The rules of the separator box and the white space options.
    void displayHelp();
    //! Overwriting takes one file; the other modes take several.
    void updateImportMode(int mode);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createPanel();

    QComboBox *m_importModeBox;
    ColumnSeparatorBox *m_separatorBox;
    QSpinBox *m_ignoredLinesBox;
    QCheckBox *m_renameColumnsBox;
    QCheckBox *m_stripSpacesBox;
    QCheckBox *m_simplifySpacesBox;
    QCheckBox *m_convertToNumericBox;
    QComboBox *m_decimalSeparatorsBox;
    QCheckBox *m_rememberBox;
};

#endif // IMPORTASCIIDIALOG_H
