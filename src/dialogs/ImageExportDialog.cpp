/*
 * Asks for the file name and format of an export and offers the options that suit the format. The
 * constructor fills the widgets from the ImageExportOptions it is given, the getters read the
 * widgets, and closeEvent() writes them back to the same object. The name filter drives the panel:
 * updateAdvancedOptions() picks the vector or the raster page of a stack, or shuts the panel off
 * for SVG. Page sizes travel as numbers kept as item data, independent of their place in the list.
 */
#include "dialogs/ImageExportDialog.h"

#include "dialogs/ImageExportOptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

// Stands for "no standard page". No entry of pageEntries has this number: pageSize() returns it
// while the standard page box is unchecked, and setPageSize() ignores it.
const int customPage = 30;
// The fallback for a number that no entry has.
const int a4Page = 0;

// One line of the page size list. The text is only marked for translation here and translated when
// buildAdvancedOptions() passes it to tr(), so its context must stay "ImageExportDialog". The
// number is what callers and options see: A0 stands first but carries 5, so entries may be
// reordered, not renumbered.
struct PageEntry {
    const char *text;
    int number;
};

// The A series, then B, then the envelopes and the American sizes.
const PageEntry pageEntries[] = {
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A0 - 841 x 1189 mm"), 5},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A1 - 594 x 841 mm"), 6},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A2 - 420 x 594 mm"), 7},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A3 - 297 x 420 mm"), 8},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A4 - 210 x 297 mm"), 0},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A5 - 148 x 210 mm"), 9},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A6 - 105 x 148 mm"), 10},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A7 - 74 x 105 mm"), 11},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A8 - 52 x 74 mm"), 12},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "A9 - 37 x 52 mm"), 13},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B0 - 1030 x 1456 mm"), 14},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B1 - 728 x 1030 mm"), 15},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B2 - 515 x 728 mm"), 17},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B3 - 364 x 515 mm"), 18},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B4 - 257 x 364 mm"), 19},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B5 - 182 x 257 mm"), 1},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B6 - 128 x 182 mm"), 20},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B7 - 91 x 128 mm"), 21},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B8 - 64 x 91 mm"), 22},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B9 - 45 x 64 mm"), 23},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "B10 - 32 x 45 mm"), 16},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "C5E - 163 x 226 mm"), 24},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "Comm10E - 105 x 241 mm"), 25},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "DLE - 110 x 220 mm"), 26},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "Executive - 191 x 254 mm"), 4},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "Folio 210 x 330 mm"), 27},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "Ledger 432 x 279 mm"), 28},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "Legal 216 x 356 mm"), 3},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "Letter 216 x 279 mm"), 2},
    {QT_TRANSLATE_NOOP("ImageExportDialog", "Tabloid 279 x 432 mm"), 29},
};

//! The number stored with the current entry of \a box, \a fallback without one.
int currentNumber(const QComboBox *box, int fallback)
{
    return box->currentIndex() < 0 ? fallback : box->currentData().toInt();
}

} // namespace

ImageExportDialog::ImageExportDialog(QWidget *parent, ImageExportOptions *options,
                                     bool vectorOptions, bool extended, Qt::WindowFlags flags)
    : ExtensibleFileDialog(parent, extended, flags), m_options(options)
{
    setWindowTitle(tr("Choose a filename to save under"));
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilters(formatFilters());
    setFileMode(QFileDialog::AnyFile);
    // Needs m_options, set in the initializer list, and must come before the lines below, which
    // use the widgets it creates.
    buildAdvancedOptions();
    m_vectorOptions->setEnabled(vectorOptions);
    setExtensionWidget(m_advancedOptions);
    connect(this, &QFileDialog::filterSelected, this, &ImageExportDialog::updateAdvancedOptions);
    // The signal reports later choices only; the filter selected at the start needs this direct
    // call.
    updateAdvancedOptions(selectedNameFilter());
}

QStringList ImageExportDialog::formatFilters()
{
    QStringList names;
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        names << QString::fromLatin1(format);
    names << QStringLiteral("EPS") << QStringLiteral("PS") << QStringLiteral("PDF")
          << QStringLiteral("SVG");
    QStringList filters;
    // Lower case comes before the removal of duplicates: "svg" from an image plugin and the "SVG"
    // added above both become "*.svg" and leave one filter.
    for (const QString &name : qAsConst(names))
        filters << QStringLiteral("*.") + name.toLower();
    filters.removeDuplicates();
    filters.sort();
    return filters;
}

void ImageExportDialog::buildAdvancedOptions()
{
    m_advancedOptions = new QStackedWidget(this);
    m_advancedOptions->setObjectName(QStringLiteral("advancedOptions"));

    m_vectorOptions = new QGroupBox;
    m_vectorOptions->setObjectName(QStringLiteral("vectorOptions"));
    auto *vectorLayout = new QGridLayout(m_vectorOptions);
    // Added first, so the vector options have index 0 in the stack and the raster options index 1;
    // updateAdvancedOptions() relies on this order.
    m_advancedOptions->addWidget(m_vectorOptions);

    vectorLayout->addWidget(new QLabel(tr("Resolution (DPI)")), 1, 0);
    m_resolution = new QSpinBox;
    m_resolution->setObjectName(QStringLiteral("resolutionBox"));
    // A stored resolution outside the range is bounded to it, and closeEvent() then stores the
    // bounded value.
    m_resolution->setRange(0, 1000);
    m_resolution->setValue(m_options->exportResolution);
    m_resolution->setEnabled(false);
    vectorLayout->addWidget(m_resolution, 1, 1);

    m_color = new QCheckBox(tr("Export in &color"));
    m_color->setObjectName(QStringLiteral("colorBox"));
    m_color->setChecked(m_options->exportColor);
    vectorLayout->addWidget(m_color, 2, 0, 1, 2);

    m_standardPage = new QCheckBox(tr("Export to &standard page size"));
    m_standardPage->setObjectName(QStringLiteral("standardPageBox"));
    vectorLayout->addWidget(m_standardPage, 3, 0, 1, 2);

    vectorLayout->addWidget(new QLabel(tr("Page size")), 4, 0);
    m_pageSize = new QComboBox;
    m_pageSize->setObjectName(QStringLiteral("pageSizeBox"));
    for (const PageEntry &entry : pageEntries)
        m_pageSize->addItem(tr(entry.text), entry.number);
    vectorLayout->addWidget(m_pageSize, 4, 1, 1, 2);
    // For customPage this selects nothing, and the list stays at its first entry, A0, which is
    // what the user finds on checking the box.
    setPageSize(m_options->exportPageSize);
    // The stored number alone tells whether a standard page is wanted. The two lists are enabled
    // by hand because the toggled() connections are made further down and miss this first
    // setChecked().
    const bool standardPage = m_options->exportPageSize != customPage;
    m_standardPage->setChecked(standardPage);
    m_pageSize->setEnabled(standardPage);

    vectorLayout->addWidget(new QLabel(tr("Orientation")), 5, 0);
    m_orientation = new QComboBox;
    m_orientation->setObjectName(QStringLiteral("orientationBox"));
    // The data of both entries equals their index. The stored orientation is used as an index here
    // and in closeEvent(), but as data in pageOrientation() and setPageOrientation(), so a new
    // entry must keep the two equal.
    m_orientation->addItem(tr("Portrait", "page orientation"), 0);
    m_orientation->addItem(tr("Landscape", "page orientation"), 1);
    m_orientation->setCurrentIndex(m_options->exportOrientation);
    m_orientation->setEnabled(standardPage);
    vectorLayout->addWidget(m_orientation, 5, 1, 1, 2);

    connect(m_standardPage, &QCheckBox::toggled, m_pageSize, &QWidget::setEnabled);
    connect(m_standardPage, &QCheckBox::toggled, m_orientation, &QWidget::setEnabled);

    m_keepAspect = new QCheckBox(tr("&Keep aspect ratio"));
    m_keepAspect->setObjectName(QStringLiteral("keepAspectBox"));
    m_keepAspect->setChecked(m_options->exportKeepAspect);
    vectorLayout->addWidget(m_keepAspect, 6, 0, 1, 2);

    m_rasterOptions = new QGroupBox;
    m_rasterOptions->setObjectName(QStringLiteral("rasterOptions"));
    auto *rasterLayout = new QGridLayout(m_rasterOptions);
    m_advancedOptions->addWidget(m_rasterOptions);
    rasterLayout->addWidget(new QLabel(tr("Image quality")), 1, 0);
    m_quality = new QSpinBox;
    m_quality->setObjectName(QStringLiteral("qualityBox"));
    m_quality->setRange(1, 100);
    m_quality->setValue(m_options->imageQuality);
    rasterLayout->addWidget(m_quality, 1, 1);
}

void ImageExportDialog::selectFilter(const QString &filter)
{
    // The options are updated directly as well, so that the panel fits the filter without relying
    // on a signal for a selection made by code.
    selectNameFilter(filter);
    updateAdvancedOptions(filter);
}

void ImageExportDialog::updateAdvancedOptions(const QString &filter)
{
    QPushButton *toggle = extensionToggle();
    // SVG has no options, so the toggle is unchecked and locked. The stack keeps its page, which
    // the next other filter sets anew.
    if (filter.contains(QLatin1String("*.svg"))) {
        toggle->setChecked(false);
        toggle->setEnabled(false);
        return;
    }
    // Only the lock is lifted: after a visit to SVG the toggle stays unchecked until someone
    // checks it again.
    toggle->setEnabled(true);
    // "*.eps" does not contain "*.ps", so each needs its own test. The comparison is
    // case-sensitive and counts on the lower case of formatFilters(). Whatever is not listed here
    // gets the raster page.
    const bool vector = filter.contains(QLatin1String("*.eps"))
                        || filter.contains(QLatin1String("*.ps"))
                        || filter.contains(QLatin1String("*.pdf"));
    m_advancedOptions->setCurrentIndex(vector ? 0 : 1);
}

int ImageExportDialog::resolution() const
{
    return m_resolution->value();
}

bool ImageExportDialog::inColor() const
{
    return m_color->isChecked();
}

bool ImageExportDialog::keepAspect() const
{
    return m_keepAspect->isChecked();
}

int ImageExportDialog::pageSize() const
{
    // The list keeps its selection while the box is unchecked, but it does not count then.
    return m_standardPage->isChecked() ? currentNumber(m_pageSize, a4Page) : customPage;
}

int ImageExportDialog::pageOrientation() const
{
    // Portrait when nothing is selected, as after an index that the list does not have.
    return currentNumber(m_orientation, 0);
}

int ImageExportDialog::quality() const
{
    return m_quality->value();
}

void ImageExportDialog::setPageSize(int number)
{
    if (number == customPage)
        return;
    // Only the list changes, not the standard page box: after setPageSize(7) with the box
    // unchecked, A2 is selected but pageSize() still returns 30.
    const int index = m_pageSize->findData(number);
    m_pageSize->setCurrentIndex(index >= 0 ? index : m_pageSize->findData(a4Page));
}

void ImageExportDialog::setPageOrientation(int number)
{
    // findData() gives -1 for an unknown number, which qMax() turns into index 0, portrait.
    m_orientation->setCurrentIndex(qMax(0, m_orientation->findData(number)));
}

void ImageExportDialog::closeEvent(QCloseEvent *event)
{
    // The state at closing counts: with SVG selected the toggle is unchecked, so false is stored.
    m_options->extendedExportDialog = extensionToggle()->isChecked();
    m_options->imageFileTypeFilter = selectedNameFilter();
    m_options->imageQuality = quality();
    m_options->exportResolution = resolution();
    m_options->exportColor = inColor();
    // Stores customPage while the box is unchecked, from which buildAdvancedOptions() leaves it
    // unchecked next time; the size selected in the disabled list is not kept.
    m_options->exportPageSize = pageSize();
    m_options->exportKeepAspect = keepAspect();
    m_options->exportOrientation = m_orientation->currentIndex();
    event->accept();
}
