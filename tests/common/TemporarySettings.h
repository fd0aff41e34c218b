#ifndef TEMPORARYSETTINGS_H
#define TEMPORARYSETTINGS_H

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

// Points the program's settings store into a folder of its own for as long as it lives, under
// the names the program uses, so that a test reads and writes nobody's real settings.
class TemporarySettings
{
public:
    TemporarySettings()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Kelvaro"));
        QCoreApplication::setApplicationName(QStringLiteral("Kelvaro"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }

    bool isValid() const { return m_folder.isValid(); }

private:
    QTemporaryDir m_folder;
};

#endif // TEMPORARYSETTINGS_H
