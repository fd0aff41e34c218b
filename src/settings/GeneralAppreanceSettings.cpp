/*
 * Fills the style box with the sorted names of the styles Qt can create and, when another is
 * chosen, puts a newly created style on the sample widgets alone. The page keeps one preview style
 * at a time and replaces it only after the widgets have moved to the new one.
 */
#include "settings/GeneralAppreanceSettings.h"

#include "ui_GeneralAppreanceSettings.h"

#include <QStyle>
#include <QStyleFactory>

GeneralAppreanceSettings::GeneralAppreanceSettings(QWidget *parent)
    : SettingsPage(parent), ui(std::make_unique<Ui::GeneralAppreanceSettings>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Appearance"));
    ui->scrollArea->setFrameShape(QFrame::NoFrame);
    ui->previewBox->layout()->setContentsMargins(3, 3, 3, 3);
    QStringList styles = QStyleFactory::keys();
    styles.sort();
    // Adding items to an empty combo box makes the first one current and emits currentTextChanged,
    // so a connection made earlier would already switch the preview here.
    ui->styleComboBox->addItems(styles);
    // Connected after the filling: the preview keeps the program's style until one is chosen.
    connect(ui->styleComboBox, &QComboBox::currentTextChanged, this,
            &GeneralAppreanceSettings::stylePreview);
}

GeneralAppreanceSettings::~GeneralAppreanceSettings() = default;

void GeneralAppreanceSettings::setTitle(const QString &title)
{
    QFont font = ui->titleLabel->font();
    font.setPointSize(font.pointSize() + 2);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    ui->titleLabel->setStyleSheet(QStringLiteral(
        "QLabel {padding-left: 5px; padding-right: 5px; padding-top: 5px; padding-bottom: 5px }"));
    ui->titleLabel->setFont(font);
    ui->titleLabel->setText(title);
}

void GeneralAppreanceSettings::stylePreview(const QString &name)
{
    // Qt returns null for a name it cannot create; leaving before any change keeps the current
    // preview and its style object.
    QStyle *style = QStyleFactory::create(name);
    if (!style)
        return;
    // QWidget::setStyle() takes no ownership, so the page becomes the parent and frees the last
    // style with itself.
    style->setParent(this);
    // A style set on a widget does not reach its children, so a new sample widget must be added to
    // this list to follow the preview.
    const QList<QWidget *> previews{
        ui->previewTabWidget,    ui->previewTab,          ui->previewGroupBox,
        ui->previewRadioButton1, ui->previewRadioButton2, ui->previewLine,
        ui->previewCheckBox,     ui->previewComboBox,     ui->previewProgressBar,
        ui->previewSlider,       ui->previewSpinBox,      ui->previewPushButton,
        ui->previewScrollBar,    ui->previewTableWidget};
    for (QWidget *widget : previews)
        widget->setStyle(style);
    // No widget uses the style before any longer.
    delete m_previewStyle;
    m_previewStyle = style;
}
