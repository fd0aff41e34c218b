#include "app/ExplorerProperties.h"

#include "app/ApplicationWindow.h"
#include "app/WindowKind.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "widgets/Folder.h"
#include "widgets/IconLoader.h"
#include "widgets/MyWidget.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

namespace {

const QString lineEnd = QStringLiteral("\n\n");
const QString blockEnd = QStringLiteral("\n\n\n");

//! One line of a properties text: "label: value" and its line breaks.
QString line(const QString &label, const QString &value)
{
    return label + QStringLiteral(": ") + value + lineEnd;
}

QString dateText(const QDateTime &time)
{
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

//! When \a file came into being; file systems that keep no birth time give the time its
//! metadata last changed, which is what counts as creation there.
QDateTime creationTime(const QFileInfo &file)
{
    const QDateTime birth = file.birthTime();
    return birth.isValid() ? birth : file.metadataChangeTime();
}

//! The "Contents" line: \a windows windows and \a folders folders, plural for any number.
QString contentsLine(int windows, int folders)
{
    return line(ApplicationWindow::tr("Contents"),
                QString::number(windows) + QLatin1Char(' ') + ApplicationWindow::tr("windows")
                    + QStringLiteral(", ") + QString::number(folders) + QLatin1Char(' ')
                    + ApplicationWindow::tr("folders"));
}

//! Shows \a text beside \a icon in a "Properties" box of \a parent, which goes on while it is
//! open and deletes it when it closes.
void showProperties(QWidget *parent, const QString &text, const QPixmap &icon)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, ApplicationWindow::tr("Properties"), text,
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!icon.isNull())
        box->setIconPixmap(icon);
    box->show();
}

} // namespace

ExplorerProperties::ExplorerProperties(ApplicationWindow *main) : m_main(main)
{ }

void ExplorerProperties::showProject() const
{
    const Folder *folder = m_main->currentFolder();
    QString text = folder->objectName() + lineEnd + blockEnd + line(tr("Type"), tr("Project"));
    const bool hasFile = m_main->projectName() != QLatin1String("untitled");
    const QFileInfo file(m_main->projectName());
    if (hasFile) {
        text += line(tr("Path"), m_main->projectName());
        text += line(tr("Size"), QString::number(file.size()) + QLatin1Char(' ') + tr("bytes"));
    }
    // Every window of the project, but only the folders right below the project folder.
    text += contentsLine(m_main->windowsList().size(), folder->subfolders().size()) + blockEnd;
    if (hasFile) {
        text += line(tr("Created"), dateText(creationTime(file)));
        text += line(tr("Modified"), dateText(file.lastModified()));
    } else {
        text += line(tr("Created"), folder->birthDate());
    }
    showProperties(m_main, text, QPixmap(QStringLiteral(":/appicon-96")));
}

void ExplorerProperties::showFolder() const
{
    const Folder *folder = m_main->currentFolder();
    if (!folder->parentFolder()) {
        showProject();
        return;
    }
    const QString text = folder->objectName() + lineEnd + blockEnd + line(tr("Type"), tr("Folder"))
                         + line(tr("Path"), folder->path())
                         + contentsLine(folder->windowsList().size(), folder->subfolders().size())
                         + line(tr("Created"), folder->birthDate());
    showProperties(
        m_main, text,
        IconLoader::load(QStringLiteral("folder-open"), IconLoader::Common).pixmap(16, 16));
}

void ExplorerProperties::showWindow() const
{
    const auto *row = dynamic_cast<const WindowListItem *>(m_main->windowListView()->currentItem());
    const MyWidget *window = row ? row->window() : nullptr;
    if (!window)
        return;
    QString text = window->name() + lineEnd + blockEnd + line(tr("Label"), window->windowLabel());
    QPixmap icon;
    if (const WindowKind *kind = WindowKind::of(window)) {
        text += line(tr("Type"), kind->typeName());
        icon = kind->pixmap();
    }
    // The folder the explorer shows, which lists the windows of its subfolders too under some
    // policies.
    text += line(tr("Path"), m_main->currentFolder()->path());
    text += line(tr("Created"), window->birthDate());
    text += line(tr("Status"), row->text(WindowListItem::ViewColumn));
    showProperties(m_main, text, icon);
}
