#ifndef IMAGEEXPORTDIALOG_H
#define IMAGEEXPORTDIALOG_H

#include "dialogs/ExtensibleFileDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QStackedWidget;
struct ImageExportOptions;

/**
 * \brief The save dialog of plot exports: one output format per name filter, and a panel of
 * vector options (PostScript, EPS, PDF) or raster options that fits the filter selected.
 *
 * It starts from \a options and copies every choice back into them whenever it closes,
 * accepted or not, so that the next export starts where the user left off.
 */
class ImageExportDialog : public ExtensibleFileDialog
{
    Q_OBJECT

public:
    //! \a options must outlive the dialog; \a vectorOptions enables the vector options group.
    ImageExportDialog(QWidget *parent, ImageExportOptions *options, bool vectorOptions = true,
                      bool extended = true, Qt::WindowFlags flags = {});

    //! The filters: the image writer's formats and eps, ps, pdf and svg, sorted.
    static QStringList formatFilters();

    //! Selects \a filter and shows the options that fit it.
    void selectFilter(const QString &filter);

    int resolution() const;
    bool inColor() const;
    bool keepAspect() const;
    //! A QPageSize::PageSizeId; Custom while no standard page is asked for.
    int pageSize() const;
    //! 0 portrait, 1 landscape.
    int pageOrientation() const;
    int quality() const;
    //! Selects the entry of the page size \a number, A4 for a number no entry has; Custom
    //! changes nothing.
    void setPageSize(int number);
    //! The first entry for a number no entry has.
    void setPageOrientation(int number);

protected slots:
    //! Shows the options that fit \a filter: none for SVG.
    void updateAdvancedOptions(const QString &filter);
    void closeEvent(QCloseEvent *event) override;

private:
    void buildAdvancedOptions();

    ImageExportOptions *m_options;
    QStackedWidget *m_advancedOptions = nullptr;
    QGroupBox *m_vectorOptions = nullptr;
    QSpinBox *m_resolution = nullptr;
    QCheckBox *m_color = nullptr;
    QCheckBox *m_keepAspect = nullptr;
    QCheckBox *m_standardPage = nullptr;
    QComboBox *m_pageSize = nullptr;
    QComboBox *m_orientation = nullptr;
    QGroupBox *m_rasterOptions = nullptr;
    QSpinBox *m_quality = nullptr;
};

#endif // IMAGEEXPORTDIALOG_H
