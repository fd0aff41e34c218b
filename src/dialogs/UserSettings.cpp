/*
 * Takes font and style name from the running QApplication, which must exist first.
 */
#include "dialogs/UserSettings.h"

#include <QApplication>
#include <QStyle>

UserSettings::UserSettings()
    : appFont(QApplication::font()), appStyle(QApplication::style()->objectName())
{ }
