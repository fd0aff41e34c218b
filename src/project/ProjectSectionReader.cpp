#include "project/ProjectSectionReader.h"

#include "core/XmlStreamReader.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "project/ProjectSectionHost.h"
#include "project/WindowCreators.h"
#include "project/WindowGeometry.h"
#include "scripting/Note.h"
#include "table/Table.h"
#include "table/TableStatistics.h"
#include "table/TableTemplate.h"
#include "table/future_Table.h"
#include "widgets/MessageBoxHook.h"

#include <QTextStream>

namespace {

//! A line of \a stream, its line feed, if it was there, added to \a lineFeeds.
QString readLine(QTextStream &stream, qint64 *lineFeeds)
{
    const QString line = stream.readLine();
    if (!line.isNull())
        ++*lineFeeds;
    return line;
}

} // namespace

void ProjectSectionReader::applyLabel(WindowListHost *windows, MyWidget *window,
                                      const QString &line)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    window->setWindowLabel(fields.value(1));
    window->setCaptionPolicy(MyWidget::CaptionPolicy(fields.value(2).toInt()));
    windows->setListViewLabel(window->name(), fields.value(1));
}

ProjectSectionReader::ProjectSectionReader(ProjectSectionHost *host, WindowCreators *creators,
                                           QWidget *messageParent,
                                           XmlStreamReader::ProgressHook progress)
    : m_host(host),
      m_creators(creators),
      m_messageParent(messageParent),
      m_progress(std::move(progress))
{ }

Table *ProjectSectionReader::openTable(QTextStream &stream, bool *intact, QString *givenName,
                                       qint64 *lineFeeds) const
{
    qint64 feeds = 0;
    const qint64 length = readLine(stream, &feeds).toLongLong();
    XmlStreamReader reader;
    reader.setProgressHook(m_progress, length);
    // A large table's XML is never held in memory as one text: the reader takes it piece by
    // piece as the stream decodes it.
    const qint64 read = reader.addData(stream, length, &feeds);
    // The rest of the line on which the XML ends.
    readLine(stream, &feeds);

    // The part is filled before it joins the project: it takes its name there, and loading
    // makes no undo steps.
    auto *window = new Table(m_creators->scriptingEnv(), 1, 1, QString());
    const QString name = load(window->table(), &reader, read, length,
                              tr("Error reading table from project file"), intact);
    m_creators->adoptTable(window, name);
    if (givenName)
        *givenName = name;
    // The window's own copy of the date was taken before the XML gave the creation time.
    window->setBirthDate(window->birthDate());

    const QString geometry = readLine(stream, &feeds);
    if (!geometry.isNull())
        WindowGeometry::restore(m_host, window, geometry);
    // The closing line, whatever it holds; a file that ends before it cut the section.
    const bool closed = !readLine(stream, &feeds).isNull();
    if (intact && !closed)
        *intact = false;
    if (lineFeeds)
        *lineFeeds = feeds;
    return window;
}

Matrix *ProjectSectionReader::openMatrix(const QStringList &lines, bool *intact,
                                         QString *givenName) const
{
    const qint64 length = lines.value(0).toLongLong();
    // The XML is the lines from the second on, joined, until they hold its length; the reader
    // takes them as they are, without a copy of them joined.
    qint64 read = lines.value(1).size();
    int next = 2;
    for (; read < length && next < lines.size(); ++next)
        read += 1 + lines.at(next).size();

    auto *window = new Matrix(m_creators->scriptingEnv(), 1, 1, QString());
    XmlStreamReader reader;
    reader.addLines(lines.mid(1, next - 1));
    reader.setProgressHook(m_progress, length);
    const QString name = load(window->matrix(), &reader, read, length,
                              tr("Error reading matrix from project file"), intact);
    m_creators->adoptMatrix(window, name);
    if (givenName)
        *givenName = name;
    if (next < lines.size())
        WindowGeometry::restore(m_host, window, lines.at(next));
    return window;
}

TableStatistics *ProjectSectionReader::openTableStatistics(const QStringList &lines) const
{
    TableStatistics::Link link;
    if (!TableStatistics::readLink(lines, &link)) {
        showWarnings({tr("The statistics table '%1' names no table or no targets; it was left out.")
                          .arg(lines.value(0).section(QLatin1Char('\t'), 0, 0))});
        return nullptr;
    }
    Table *base = m_host->table(givenTableName(link.baseName));
    if (!base) {
        showWarnings({tr("The statistics table '%1' was left out: its table '%2' is missing.")
                          .arg(link.name, link.baseName)});
        return nullptr;
    }
    TableStatistics *window = m_host->newTableStatistics(base, link.type, link.targets, link.name);
    window->setBirthDate(link.birthDate);
    m_host->setListViewDate(window->name(), link.birthDate);
    const QStringList keyed = lines.mid(2);
    for (const QString &line : keyed) {
        const QString key = line.section(QLatin1Char('\t'), 0, 0);
        if (key == QLatin1String("geometry"))
            WindowGeometry::restore(m_host, window, line);
        else if (key == QLatin1String("WindowLabel"))
            applyLabel(m_host, window, line);
    }
    window->applyTemplateBody(TableTemplate::readKeyedLines(keyed, window->numCols()));
    return window;
}

Note *ProjectSectionReader::openNote(const QStringList &lines) const
{
    const QStringList header = lines.value(0).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    Note *note = m_creators->newNote(header.value(0));
    if (header.size() == 2) {
        m_host->setListViewDate(note->name(), header.at(1));
        note->setBirthDate(header.at(1));
    }
    if (lines.size() > 1)
        WindowGeometry::restore(m_host, note, lines.at(1));
    if (lines.size() > 2)
        applyLabel(m_host, note, lines.at(2));
    return note;
}

QString ProjectSectionReader::load(AbstractAspect *part, XmlStreamReader *reader, qint64 read,
                                   qint64 length, const QString &errorTitle, bool *intact) const
{
    // The start of the document, then the part's own element.
    reader->readNext();
    reader->readNext();
    const QString name = reader->attributes().value(QLatin1String("name")).toString();
    QString error;
    if (!part->load(reader))
        error = reader->errorString();
    else if (read < length)
        // The XML that was there loads, but the sections it was meant to end before are lost.
        error =
            tr("The section ends after %1 of the %2 characters of its XML.").arg(read).arg(length);
    if (intact)
        *intact = error.isEmpty();
    // The user who cancelled needs no word of what was left unread.
    if (reader->wasCancelled())
        return name;
    if (!error.isEmpty())
        MessageBoxHook::show(QMessageBox::Critical, m_messageParent, errorTitle, error);
    if (reader->hasWarnings())
        showWarnings(reader->warningStrings());
    return name;
}

void ProjectSectionReader::showWarnings(const QStringList &problems) const
{
    QString text = tr("The following problems occured when loading the project file:\n");
    for (const QString &problem : problems)
        text += problem + QLatin1Char('\n');
    MessageBoxHook::show(QMessageBox::Warning, m_messageParent, tr("Project loading partly failed"),
                         text);
}

QString ProjectSectionReader::givenTableName(const QString &name) const
{
    // A worksheet renamed while the project was read, so the statistics find it and not
    // another that bears its old name.
    const QList<QPair<QString, QString>> &changes = m_host->changedWindowNames();
    for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
        if (change->first == name)
            return change->second;
    }
    return name;
}
