/*
 * Lets the user edit how a spectrogram is drawn: its colour map image, its contour lines and its
 * colour bar. load() copies the spectrogram's state into the controls and apply() writes the
 * controls back; editing in between changes only the page. The radio buttons also steer the
 * layout, since their toggled signals show or hide the colour map editor and the pen box. Neither
 * load() nor apply() keeps the spectrogram pointer, so the caller passes it each time.
 */
#include "dialogs/ContourPage.h"

#include "dialogs/PageControls.h"
#include "dialogs/PenStyleBox.h"
#include "plot2d/Spectrogram.h"
#include "widgets/ColorButton.h"
#include "widgets/ColorMapEditor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <qwt_color_map.h>

#include <memory>

namespace {

QRadioButton *namedRadioButton(const QString &text, const char *name)
{
    auto *button = new QRadioButton(text);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Qt disables the contents of a checkable group while it is unchecked, but their values stay
// readable, so apply() still writes them.
QGroupBox *checkableGroup(const QString &title, const char *name)
{
    auto *group = new QGroupBox(title);
    group->setObjectName(QLatin1String(name));
    group->setCheckable(true);
    return group;
}

} // namespace

// The controls are created without a parent and get one, and with it an owner, when the layouts
// take them in. No radio button is checked here, so the editor and the pen box both stay shown
// until load() checks one.
ContourPage::ContourPage(QWidget *parent)
    : QWidget(parent),
      m_image(checkableGroup(tr("Image"), "imageGroupBox")),
      m_grayScale(namedRadioButton(tr("&Gray Scale"), "grayScaleBox")),
      m_defaultMap(namedRadioButton(tr("&Default Color Map"), "defaultScaleBox")),
      m_customMap(namedRadioButton(tr("&Custom Color Map"), "customScaleBox")),
      m_editor(new ColorMapEditor),
      m_contours(checkableGroup(tr("Contour Lines"), "levelsGroupBox")),
      m_levels(namedSpinBox("levelsBox", 2, 1000)),
      m_colorMapPen(namedRadioButton(tr("Use &Color Map"), "autoContourBox")),
      m_defaultPen(namedRadioButton(tr("Use Default &Pen"), "defaultContourBox")),
      m_pen(new QGroupBox),
      m_penColor(new ColorButton),
      m_penWidth(namedSpinBox("contourWidthBox", 0, 99)),
      m_penStyle(new PenStyleBox),
      m_colorBar(checkableGroup(tr("Color Bar Scale"), "axisScaleBox")),
      m_colorBarAxis(new QComboBox),
      m_colorBarWidth(namedSpinBox("colorScaleWidthBox", 2, 10000))
{
    m_editor->setObjectName(QStringLiteral("colorMapEditor"));
    m_pen->setObjectName(QStringLiteral("penGroupBox"));
    m_penColor->setObjectName(QStringLiteral("levelsColorBox"));
    m_penStyle->setObjectName(QStringLiteral("boxContourStyle"));
    m_colorBarAxis->setObjectName(QStringLiteral("colorScaleBox"));
    // The plot's axis numbers: left, right, bottom, top.
    m_colorBarAxis->addItems({tr("Left"), tr("Right"), tr("Bottom"), tr("Top")});

    // Radio buttons exclude each other among siblings. These three end up in the image group and
    // the two pen buttons in the contour group, so the two choices stay independent.
    auto *maps = new QVBoxLayout;
    for (QRadioButton *button : {m_grayScale, m_defaultMap, m_customMap})
        maps->addWidget(button);
    maps->addStretch();
    auto *imageRow = new QHBoxLayout(m_image);
    imageRow->addLayout(maps);
    imageRow->addWidget(m_editor);

    auto *levelsRow = new QHBoxLayout;
    levelsRow->addWidget(new QLabel(tr("Levels")));
    levelsRow->addWidget(m_levels);
    levelsRow->addStretch();
    auto *levelsColumn = new QVBoxLayout;
    levelsColumn->addLayout(levelsRow);
    levelsColumn->addWidget(m_colorMapPen);
    levelsColumn->addWidget(m_defaultPen);
    levelsColumn->addStretch();
    fillFormGrid(new QGridLayout(m_pen),
                 {{tr("Color"), m_penColor}, {tr("Width"), m_penWidth}, {tr("Style"), m_penStyle}});
    auto *contourRow = new QHBoxLayout(m_contours);
    contourRow->addLayout(levelsColumn);
    contourRow->addWidget(m_pen);

    fillFormGrid(new QGridLayout(m_colorBar),
                 {{tr("Axis"), m_colorBarAxis}, {tr("Width"), m_colorBarWidth}});

    auto *page = new QVBoxLayout(this);
    page->addWidget(m_image);
    page->addWidget(m_contours);
    page->addWidget(m_colorBar);
    page->addStretch();

    for (QRadioButton *button : {m_grayScale, m_defaultMap, m_customMap})
        connect(button, &QRadioButton::toggled, this, &ContourPage::showColorMapEditor);
    for (QRadioButton *button : {m_colorMapPen, m_defaultPen})
        connect(button, &QRadioButton::toggled, this, &ContourPage::showDefaultContourLinesBox);
    connect(m_penColor, &ColorButton::clicked, this, &ContourPage::pickContourLinesColor);
}

// Runs for the button switched off as well as the one switched on, so it reads the state of the
// custom button instead of the signal's argument. Loading a custom map can therefore also move the
// focus to the editor.
void ContourPage::showColorMapEditor()
{
    m_editor->setVisible(m_customMap->isChecked());
    if (m_customMap->isChecked())
        m_editor->setFocus();
}

void ContourPage::showDefaultContourLinesBox()
{
    m_pen->setVisible(!m_colorMapPen->isChecked());
}

void ContourPage::pickContourLinesColor()
{
    pickNewColor(m_penColor, this);
}

void ContourPage::load(const Spectrogram *spectrogram)
{
    m_image->setChecked(spectrogram->testDisplayMode(QwtPlotSpectrogram::ImageMode));
    // The position in this list is the policy number: 0 is gray scale, 1 the default map, 2 the
    // custom map. Any other number falls back to the default map.
    const QList<QRadioButton *> policies{m_grayScale, m_defaultMap, m_customMap};
    policies.value(spectrogram->colorMapPolicy(), m_defaultMap)->setChecked(true);
    // Without data there is no Z interval, and the editor keeps the range it had.
    if (spectrogram->data()) {
        const QwtInterval range = spectrogram->data()->interval(Qt::ZAxis);
        m_editor->setRange(range.minValue(), range.maxValue());
    }
    // The editor takes linear maps only; with another kind of map it keeps its present one.
    if (const auto *map = dynamic_cast<const QwtLinearColorMap *>(spectrogram->colorMap()))
        m_editor->setColorMap(*map);
    m_contours->setChecked(spectrogram->testDisplayMode(QwtPlotSpectrogram::ContourMode));
    m_levels->setValue(spectrogram->levels());
    const QPen pen = spectrogram->defaultContourPen();
    // A default pen of style Qt::NoPen tells Qwt to colour the contour lines from the colour map.
    // Here it is that mark and not a line style, so the style box goes to its first entry.
    const bool fromMap = pen.style() == Qt::NoPen;
    (fromMap ? m_colorMapPen : m_defaultPen)->setChecked(true);
    m_penColor->setColor(pen.color());
    m_penWidth->setValue(pen.width());
    if (fromMap)
        m_penStyle->setCurrentIndex(0);
    else
        m_penStyle->setPenStyle(pen.style());
    m_colorBar->setChecked(spectrogram->hasColorScale());
    m_colorBarAxis->setCurrentIndex(spectrogram->colorScaleAxis());
    m_colorBarWidth->setValue(spectrogram->colorBarWidth());
}

void ContourPage::apply(Spectrogram *spectrogram)
{
    spectrogram->setLevelsNumber(m_levels->value());
    // Writes the mark load() looks for. QPen(Qt::NoPen) carries none of the colour, width and
    // style set on the page, so these don't survive a later load(). With a real pen, width 0 gives
    // Qt's cosmetic line, one pixel wide at any scale.
    spectrogram->setDefaultContourPen(
        m_colorMapPen->isChecked()
            ? QPen(Qt::NoPen)
            : QPen(m_penColor->color(), m_penWidth->value(), m_penStyle->penStyle()));
    // The two display modes are separate flags: image and contour lines can be shown together,
    // alone or not at all.
    spectrogram->setDisplayMode(QwtPlotSpectrogram::ContourMode, m_contours->isChecked());
    spectrogram->setDisplayMode(QwtPlotSpectrogram::ImageMode, m_image->isChecked());
    if (m_grayScale->isChecked()) {
        spectrogram->setGrayScale();
        // The editor follows the map just applied, so switching to the custom map afterwards
        // starts from these colours.
        m_editor->setColorMap(QwtLinearColorMap(Qt::black, Qt::white));
    } else if (m_defaultMap->isChecked()) {
        spectrogram->setDefaultColorMap();
        const std::unique_ptr<QwtLinearColorMap> map(Spectrogram::defaultColorMap());
        m_editor->setColorMap(*map);
    } else {
        // The map from the editor belongs to this branch and is deleted at its end, as is the
        // default map above.
        const std::unique_ptr<QwtLinearColorMap> map(m_editor->colorMap());
        spectrogram->setCustomColorMap(*map);
    }
    // The index of the axis box serves directly as the axis number, so "Right", at index 1, means
    // axis 1. It is passed even when the colour bar is switched off.
    spectrogram->showColorScale(m_colorBarAxis->currentIndex(), m_colorBar->isChecked());
    spectrogram->setColorBarWidth(m_colorBarWidth->value());
}
