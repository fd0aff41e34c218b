#include "dialogs/TeXTableSettingsWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

TeXTableSettingsWidget::TeXTableSettingsWidget(QWidget *parent)
    : QWidget(parent),
      m_caption(new QCheckBox(tr("Include table caption"), this)),
      m_labels(new QCheckBox(tr("Include column labels"), this)),
      m_alignment(new QComboBox(this))
{
    m_caption->setObjectName(QStringLiteral("captionCheckBox"));
    m_labels->setObjectName(QStringLiteral("labelsCheckBox"));
    m_alignment->setObjectName(QStringLiteral("alignmentComboBox"));
    // The entries stand at the indices that the settings record uses.
    m_alignment->addItems({tr("Left"), tr("Center"), tr("Right")});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption);
    layout->addWidget(m_labels);
    layout->addStretch();
    layout->addWidget(new QLabel(tr("Columns alignment:"), this));
    layout->addWidget(m_alignment);

    setSettings(TeXTableSettings());
}

TeXTableSettings TeXTableSettingsWidget::settings() const
{
    TeXTableSettings settings;
    settings.with_caption = m_caption->isChecked();
    settings.with_labels = m_labels->isChecked();
    settings.columns_alignment = m_alignment->currentIndex();
    return settings;
}

void TeXTableSettingsWidget::setSettings(const TeXTableSettings &settings)
{
    m_caption->setChecked(settings.with_caption);
    m_labels->setChecked(settings.with_labels);
    const int alignment = settings.columns_alignment;
    m_alignment->setCurrentIndex(alignment >= TeXTableSettings::Left
                                         && alignment <= TeXTableSettings::Right
                                     ? alignment
                                     : int(TeXTableSettings::Center));
}
