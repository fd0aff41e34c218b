#include "app/MainWindowSettings.h"

#include <QApplication>
#include <QStyle>

MainWindowSettings::MainWindowSettings()
    : appFont(QApplication::font()), appStyle(QApplication::style()->objectName())
{ }
