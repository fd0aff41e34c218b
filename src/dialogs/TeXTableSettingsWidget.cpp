/*
 * Builds the option panel and turns the state of its buttons into a TeXTableSettings value.
 * Nothing is stored between calls: settings() reads the widgets afresh each time, so the result
 * follows what is on screen at that moment.
 */
#include "dialogs/TeXTableSettingsWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

TeXTableSettingsWidget::TeXTableSettingsWidget(QWidget *parent)
    : QWidget(parent),
      m_caption(new QCheckBox(tr("Table caption"), this)),
      m_labels(new QCheckBox(tr("Table labes"), this))
{
    m_caption->setObjectName(QStringLiteral("captionCheckBox"));
    m_labels->setObjectName(QStringLiteral("labelsCheckBox"));

    // Siblings in one group box, the radio buttons exclude each other.
    auto *alignment = new QGroupBox(tr("TeX table columns alignment"), this);
    m_left = new QRadioButton(tr("Left"), alignment);
    // Kept only as a local: settings() never asks this button, but takes centred columns when
    // neither of the other two is checked.
    auto *center = new QRadioButton(tr("Center"), alignment);
    m_right = new QRadioButton(tr("Right"), alignment);
    m_left->setObjectName(QStringLiteral("leftButton"));
    center->setObjectName(QStringLiteral("centerButton"));
    m_right->setObjectName(QStringLiteral("rightButton"));
    // One button has to be checked from the start, as auto-exclusive radio buttons begin with none
    // selected.
    center->setChecked(true);
    auto *buttons = new QHBoxLayout(alignment);
    buttons->addWidget(m_left);
    buttons->addWidget(center);
    buttons->addWidget(m_right);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_caption, 0, 0);
    layout->addWidget(m_labels, 1, 0);
    layout->addWidget(alignment, 2, 0);
}

TeXTableSettings TeXTableSettingsWidget::settings() const
{
    TeXTableSettings settings;
    settings.with_caption = m_caption->isChecked();
    settings.with_labels = m_labels->isChecked();
    // With "Right" checked the first test fails and the second gives Right; with "Center" checked
    // both fail and the last branch applies.
    if (m_left->isChecked())
        settings.columns_alignment = TeXTableSettings::Left;
    else if (m_right->isChecked())
        settings.columns_alignment = TeXTableSettings::Right;
    else
        settings.columns_alignment = TeXTableSettings::Center;
    return settings;
}
