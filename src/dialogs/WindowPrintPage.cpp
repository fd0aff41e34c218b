/*
 * Copies two print options between a graph window and a pair of check boxes. load() reads them
 * from the window and apply() writes both back; in between, a click changes only the page.
 */
#include "dialogs/WindowPrintPage.h"

#include "plot2d/MultiLayer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

WindowPrintPage::WindowPrintPage(QWidget *parent)
    : QWidget(parent),
      m_scaleLayers(new QCheckBox(tr("&Scale layers to paper size"))),
      m_cropMarks(new QCheckBox(tr("Print Crop &Marks")))
{
    m_scaleLayers->setObjectName(QStringLiteral("boxScaleLayers"));
    m_cropMarks->setObjectName(QStringLiteral("boxPrintCrops"));
    auto *group = new QGroupBox;
    // The check boxes have no parent yet; adding them to the group's layout makes them children of
    // the group.
    auto *column = new QVBoxLayout(group);
    column->addWidget(m_scaleLayers);
    column->addWidget(m_cropMarks);
    // Takes the spare height and keeps the boxes at the top.
    column->addStretch();
    auto *page = new QVBoxLayout(this);
    page->addWidget(group);
}

void WindowPrintPage::load(const MultiLayer *window)
{
    m_scaleLayers->setChecked(window->scaleLayersOnPrint());
    m_cropMarks->setChecked(window->printCropmarksEnabled());
}

void WindowPrintPage::apply(MultiLayer *window) const
{
    window->setScaleLayersOnPrint(m_scaleLayers->isChecked());
    window->printCropmarks(m_cropMarks->isChecked());
}
