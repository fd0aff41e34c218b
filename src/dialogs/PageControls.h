#ifndef PAGECONTROLS_H
#define PAGECONTROLS_H

#include "widgets/ColorButton.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLatin1String>
#include <QList>
#include <QPair>
#include <QSpinBox>
#include <QString>
#include <QStringList>

//! A spin box named \a name from \a minimum to \a maximum in steps of \a step, so that tests
//! find it.
inline QSpinBox *namedSpinBox(const char *name, int minimum, int maximum, int step = 1)
{
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

//! A combo box named \a name, so that tests find it, holding \a items.
inline QComboBox *namedComboBox(const char *name, const QStringList &items = QStringList())
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

inline QCheckBox *namedCheckBox(const QString &text, const char *name)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    return box;
}

//! Fills \a grid with one row per entry of \a rows, the label in column 0 and its control in
//! column 1, then a stretching empty row below them. Returns the labels, which some pages
//! show and hide with their controls.
inline QList<QLabel *> fillFormGrid(QGridLayout *grid, const QList<QPair<QString, QWidget *>> &rows)
{
    QList<QLabel *> labels;
    for (int row = 0; row < rows.size(); ++row) {
        auto *label = new QLabel(rows.at(row).first);
        grid->addWidget(label, row, 0);
        grid->addWidget(rows.at(row).second, row, 1);
        labels << label;
    }
    grid->setRowStretch(rows.size(), 1);
    return labels;
}

//! Row \a row of \a grid: \a label in column 0, naming \a control in column 1 as its buddy, so
//! that the label's shortcut reaches the control.
inline void addLabelledRow(QGridLayout *grid, int row, const QString &label, QWidget *control)
{
    auto *text = new QLabel(label);
    text->setBuddy(control);
    grid->addWidget(text, row, 0);
    grid->addWidget(control, row, 1);
}

//! Asks for a colour, starting from the one \a button shows, in a dialog over \a parent; a new
//! colour goes to the button and answers true. A cancelled dialog or the same colour answers
//! false and changes nothing.
inline bool pickNewColor(ColorButton *button, QWidget *parent)
{
    const QColor color = QColorDialog::getColor(button->color(), parent);
    if (!color.isValid() || color == button->color())
        return false;
    button->setColor(color);
    return true;
}

#endif // PAGECONTROLS_H
