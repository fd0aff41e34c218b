// The manual: an HTML file kept outside the program, found once and handed to the desktop's
// browser.

#include "app/HelpManual.h"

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

// The path is held by reference, so a manual found later changes the caller's own string; that
// string must outlive this object.
HelpManual::HelpManual(QWidget *parent, QString &path) : m_parent(parent), m_path(path)
{ }

void HelpManual::show()
{
    // An empty path fails this test too, so a first start takes the same way as a manual that was
    // moved.
    if (!QFile::exists(m_path)) {
        MessageBoxHook::show(
            QMessageBox::Information, m_parent, tr("Help Files Not Found!"),
            tr("Please indicate the location of the help file!") + QLatin1String("<br>")
                + tr("The manual can be downloaded from the following internet address:")
                + QStringLiteral("<p><a href = \"%1\">%1</a></p>").arg(manualAddress));
        chooseFolder();
        QSettings settings;
        // chooseFolder() leaves the path as it was when the user cancels or picks a folder without
        // the manual; the value stored here is then the old one.
        settings.setValue(QStringLiteral("General/Paths/HelpFile"), m_path);
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_path)))
        MessageBoxHook::show(QMessageBox::Information, m_parent, tr("unable to open index.html!"),
                             tr("<b>index.html</b> file cannot be opened"));
}

void HelpManual::chooseFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // For a program in /opt/kelvaro this is /opt/kelvaro/manual/index.html. When it exists, the
    // folder dialog is skipped.
    const QString besideTheProgram =
        programFolder + QDir::toNativeSeparators(QStringLiteral("/manual/index.html"));
    if (QFile::exists(besideTheProgram)) {
        m_path = besideTheProgram;
        return;
    }

    const QString folder = QFileDialog::getExistingDirectory(
        m_parent, tr("Choose the location of the Kelvaro help folder!"), programFolder,
        QFileDialog::ShowDirsOnly);
    // A cancelled dialog gives an empty string; without this return the test below would look for
    // /index.html at the root.
    if (folder.isEmpty())
        return;
    const QString chosen = folder + QDir::toNativeSeparators(QStringLiteral("/index.html"));
    if (QFile::exists(chosen)) {
        m_path = chosen;
        return;
    }
    MessageBoxHook::show(
        QMessageBox::Information, m_parent, tr("index.html File Not Found!"),
        tr("There is no file called <b>index.html</b> in this folder.<br>Please choose another "
           "folder!"));
}
