#ifndef PROJECTSECTIONREADER_H
#define PROJECTSECTIONREADER_H

#include "core/XmlStreamReader.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AbstractAspect;
class Matrix;
class MyWidget;
class Note;
class ProjectSectionHost;
class QTextStream;
class QWidget;
class Table;
class TableStatistics;
class WindowCreators;
class WindowListHost;

/**
 * \brief Rebuilds worksheets, statistics tables, matrices and notes from their sections of a
 * project file.
 *
 * The windows go into one main window through its creators; the boxes that tell of a damaged
 * section have another parent, the window that reads the file. A reader never reads beyond
 * the section it is given, and a damaged section still leaves the text after it, so the rest
 * of the file stays in step.
 */
class ProjectSectionReader
{
    // Its messages are the main window's.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! Windows go into \a host, the main window, made by \a creators, its window factory;
    //! boxes go to \a messageParent. \a progress hears of the long steps of a worksheet or
    //! matrix and may cancel it: the section then reads as not intact, and nothing is shown.
    ProjectSectionReader(ProjectSectionHost *host, WindowCreators *creators, QWidget *messageParent,
                         XmlStreamReader::ProgressHook progress = {});

    //! A worksheet read from \a stream, which stands on the line after "<table>": the length
    //! of the XML in UTF-16 code units, the XML and the rest of its last line, the geometry
    //! line and one line more are consumed. Never null; \a intact, when given, tells whether
    //! the whole XML was there and loaded and the two lines after it were there;
    //! \a givenName, when given, receives the name the XML gives the window, empty when it
    //! ends before the name; \a lineFeeds, when given, how many line feeds were consumed.
    Table *openTable(QTextStream &stream, bool *intact = nullptr, QString *givenName = nullptr,
                     qint64 *lineFeeds = nullptr) const;
    //! A matrix from the lines between "<matrix>" and "</matrix>": the length of the XML, the
    //! XML over as many lines as it takes, then the geometry line. Never null; \a intact tells
    //! whether the whole XML was there and loaded, \a givenName as for openTable().
    Matrix *openMatrix(const QStringList &lines, bool *intact = nullptr,
                       QString *givenName = nullptr) const;
    //! A statistics window from the lines between "<TableStatistics>" and
    //! "</TableStatistics>"; null, with a warning naming it and its base, when the base
    //! worksheet is missing or the lines name none.
    TableStatistics *openTableStatistics(const QStringList &lines) const;
    //! A note from the name, geometry and label lines that follow "<note>"; its text is the
    //! caller's to fill.
    Note *openNote(const QStringList &lines) const;

    //! Field 1 of the "WindowLabel" line \a line, empty fields kept, as the label of
    //! \a window, in \a windows too, and field 2 as its caption policy.
    static void applyLabel(WindowListHost *windows, MyWidget *window, const QString &line);

private:
    //! Loads \a part from \a reader, which stands before the document and holds \a read of
    //! the \a length code units the section gave its XML; shows the error under \a errorTitle,
    //! and the warnings. Returns the name that the XML asks for; \a intact, when given, is
    //! false after an error.
    QString load(AbstractAspect *part, XmlStreamReader *reader, qint64 read, qint64 length,
                 const QString &errorTitle, bool *intact) const;
    //! One box listing \a problems.
    void showWarnings(const QStringList &problems) const;
    //! The name the worksheet asked for as \a name was given, or \a name.
    QString givenTableName(const QString &name) const;

    ProjectSectionHost *m_host;
    WindowCreators *m_creators;
    QWidget *m_messageParent;
    XmlStreamReader::ProgressHook m_progress;
};

#endif // PROJECTSECTIONREADER_H
