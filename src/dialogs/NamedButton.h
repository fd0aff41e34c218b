#ifndef NAMEDBUTTON_H
#define NAMEDBUTTON_H

#include <QLatin1String>
#include <QPushButton>
#include <QString>

//! A push button of \a parent showing \a text, named \a name so that tests and style sheets
//! find it.
inline QPushButton *namedButton(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

#endif // NAMEDBUTTON_H
