// The manual: an HTML file kept outside the program, found once and handed to the desktop's
// browser.

#include "app/ApplicationWindow.h"

#include "widgets/MessageBoxHook.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QUrl>

namespace {

const QString manualAddress = QStringLiteral("https://kelvaro.org/manual/");

} // namespace

void ApplicationWindow::showHelp()
{
    if (!QFile::exists(m_settings.helpFilePath)) {
        MessageBoxHook::show(
            QMessageBox::Information, this, tr("Help Files Not Found!"),
            tr("Please indicate the location of the help file!") + QLatin1String("<br>")
                + tr("The manual can be downloaded from the following internet address:")
                + QStringLiteral("<p><a href = \"%1\">%1</a></p>").arg(manualAddress));
        chooseHelpFolder();
        QSettings settings;
        settings.setValue(QStringLiteral("General/Paths/HelpFile"), m_settings.helpFilePath);
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_settings.helpFilePath)))
        MessageBoxHook::show(QMessageBox::Information, this, tr("unable to open index.html!"),
                             tr("<b>index.html</b> file cannot be opened"));
}

void ApplicationWindow::chooseHelpFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString besideTheProgram =
        programFolder + QDir::toNativeSeparators(QStringLiteral("/manual/index.html"));
    if (QFile::exists(besideTheProgram)) {
        m_settings.helpFilePath = besideTheProgram;
        return;
    }

    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose the location of the Kelvaro help folder!"), programFolder,
        QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    const QString chosen = folder + QDir::toNativeSeparators(QStringLiteral("/index.html"));
    if (QFile::exists(chosen)) {
        m_settings.helpFilePath = chosen;
        return;
    }
    MessageBoxHook::show(
        QMessageBox::Information, this, tr("index.html File Not Found!"),
        tr("There is no file called <b>index.html</b> in this folder.<br>Please choose another "
           "folder!"));
}
