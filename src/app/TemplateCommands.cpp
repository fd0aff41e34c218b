#include "app/TemplateCommands.h"

#include "app/ApplicationWindow.h"
#include "dialogs/UserSettings.h"

#include "core/Project.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/MultiLayer.h"
#include "plot3d/Graph3D.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/FolderExport.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTextStream>

#include <algorithm>
#include <new>

namespace {

//! The save filter for the kind of \a window; empty for a kind without a template body.
QString saveFilter(const MyWidget *window)
{
    QString text;
    QString pattern;
    if (qobject_cast<const Matrix *>(window)) {
        text = ApplicationWindow::tr("Kelvaro/Trenvik Matrix Template");
        pattern = QStringLiteral(" (*.vmt)");
    } else if (qobject_cast<const MultiLayer *>(window)) {
        text = ApplicationWindow::tr("Kelvaro/Trenvik 2D Graph Template");
        pattern = QStringLiteral(" (*.vpt)");
    } else if (qobject_cast<const Table *>(window)) {
        text = ApplicationWindow::tr("Kelvaro/Trenvik Table Template");
        pattern = QStringLiteral(" (*.vtt)");
    } else if (qobject_cast<const Graph3D *>(window)) {
        text = ApplicationWindow::tr("Kelvaro/Trenvik 3D Surface Template");
        pattern = QStringLiteral(" (*.vst)");
    }
    return text + pattern;
}

//! ".vmt" for a filter ending in " (*.vmt)"; empty for the empty filter.
QString filterExtension(const QString &filter)
{
    return filter.right(5).left(4);
}

const QString openFilter = QStringLiteral("Kelvaro/Trenvik 2D Graph Template (*.vpt);;"
                                          "Kelvaro/Trenvik 3D Surface Template (*.vst);;"
                                          "Kelvaro/Trenvik Table Template (*.vtt);;"
                                          "Kelvaro/Trenvik Matrix Template (*.vmt)");

//! The extension may stand anywhere in the name, so that a copy such as "x.vpt.bak" opens.
bool hasTemplateExtension(const QString &fileName)
{
    static const QStringList extensions{QStringLiteral(".vmt"), QStringLiteral(".vpt"),
                                        QStringLiteral(".vtt"), QStringLiteral(".vst")};
    return std::any_of(
        extensions.cbegin(), extensions.cend(),
        [&fileName](const QString &extension) { return fileName.contains(extension); });
}

//! Only the product word counts: the version after it may be any of either family's.
bool isTemplateHeader(const QString &line)
{
    const QString word =
        line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).value(0);
    return word == QLatin1String("Kelvaro") || word == QLatin1String("Trenvik");
}

//! What follows the type word of a graph, table or matrix template: two numbers, rows first,
//! and the geometry line.
struct TemplateFrame {
    QString rows;
    QString columns;
    QString geometry;
};

TemplateFrame readFrame(QTextStream &stream)
{
    TemplateFrame frame;
    stream >> frame.rows >> frame.columns;
    stream.skipWhiteSpace();
    frame.geometry = stream.readLine();
    return frame;
}

QStringList remainingLines(QTextStream &stream)
{
    QStringList lines;
    for (QString line = stream.readLine(); !line.isNull(); line = stream.readLine())
        lines << line;
    return lines;
}

//! A graph window with the layout and the layers of the template. A last layer whose end line
//! is missing ends with the file.
MultiLayer *graphFromTemplate(ApplicationWindow &app, QTextStream &stream,
                              const TemplateFrame &frame)
{
    auto *plot = new MultiLayer(QString());
    plot->setAttribute(Qt::WA_DeleteOnClose);
    app.initBareMultilayerPlot(plot, app.makeUniqueWindowName(ApplicationWindow::tr("Graph"))
                                         .replace(QLatin1Char('_'), QLatin1Char('-')));
    plot->setCols(frame.columns.toInt());
    plot->setRows(frame.rows.toInt());
    app.restoreWindowGeometry(&app, plot, frame.geometry);
    QStringList layout;
    for (int i = 0; i < 4; ++i)
        layout << stream.readLine();
    plot->restoreLayout(layout);
    const QString graphEnd = QStringLiteral("</graph>");
    for (QString line = stream.readLine(); !line.isNull(); line = stream.readLine()) {
        if (!line.startsWith(QLatin1String("<graph>")))
            continue;
        QStringList section;
        for (QString inner = stream.readLine(); !inner.isNull(); inner = stream.readLine()) {
            section << inner;
            if (inner == graphEnd)
                break;
        }
        app.openGraphKvw(&app, plot, section);
    }
    return plot;
}

//! Whether a worksheet (\a table) or a matrix of \a rows and \a columns from the template
//! \a fileName is made: at once when it takes no large share of the memory budget, else when
//! the user says so, since a few bytes of a template can ask for millions of rows.
bool largeSheetTaken(ApplicationWindow &app, bool table, qint64 rows, qint64 columns,
                     const QString &fileName)
{
    const bool large = table ? future::Table::takesLargeShare(rows, columns)
                             : future::Matrix::takesLargeShare(rows, columns);
    if (!large)
        return true;
    const QString title =
        table ? ApplicationWindow::tr("Large table") : ApplicationWindow::tr("Large matrix");
    const QString text =
        table ? ApplicationWindow::tr("The file: <b>%1</b> asks for a table of %2 rows and %3 "
                                      "columns, which takes a large share of the memory. Do you "
                                      "want to make it?")
              : ApplicationWindow::tr("The file: <b>%1</b> asks for a matrix of %2 rows and %3 "
                                      "columns, which takes a large share of the memory. Do you "
                                      "want to make it?");
    // The question is answered with the ordinary cursor, whatever the reading shows.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto cursorBack = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    return MessageBoxHook::show(QMessageBox::Question, &app, title,
                                text.arg(fileName).arg(rows).arg(columns),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

//! A worksheet (\a table) or a matrix of the template's size with its form; null, with the
//! reason in \a refusal, when the size is one its kind cannot have, before anything is made.
//! A sheet of a large share of the memory is made only when the user says so; null else,
//! without a refusal.
MyWidget *sheetFromTemplate(ApplicationWindow &app, QTextStream &stream, bool table,
                            const TemplateFrame &frame, const QString &fileName, QString *refusal)
{
    const qint64 rows = frame.rows.toLongLong();
    const qint64 columns = frame.columns.toLongLong();
    const bool fits =
        table ? future::Table::canHold(rows, columns) : future::Matrix::canHold(rows, columns);
    if (!fits) {
        const QString text =
            table ? ApplicationWindow::tr(
                "The file: <b>%1</b> asks for a table of %2 rows and %3 columns, "
                "which cannot be made!")
                  : ApplicationWindow::tr(
                      "The file: <b>%1</b> asks for a matrix of %2 rows and %3 columns, "
                      "which cannot be made!");
        *refusal = text.arg(fileName).arg(rows).arg(columns);
        return nullptr;
    }
    if (!largeSheetTaken(app, table, rows, columns, fileName))
        return nullptr;
    MyWidget *sheet = nullptr;
    if (table)
        sheet = app.newTable(ApplicationWindow::tr("Table1"), int(rows), int(columns));
    else
        sheet = app.newMatrix(int(rows), int(columns));
    sheet->restore(remainingLines(stream));
    app.restoreWindowGeometry(&app, sheet, frame.geometry);
    return sheet;
}

//! The new window of the template at \a stream, which stands after its header line; null when
//! none could be made, the reason in \a refusal unless a reader told it already.
MyWidget *windowFromTemplate(ApplicationWindow &app, QTextStream &stream, const QString &fileName,
                             QString *refusal)
{
    QString type;
    stream >> type;
    if (type == QLatin1String("<SurfacePlot>")) {
        stream.skipWhiteSpace();
        Graph3D *plot = app.openSurfacePlotKvw(&app, remainingLines(stream));
        if (plot)
            plot->clearData();
        return plot;
    }
    const TemplateFrame frame = readFrame(stream);
    if (type == QLatin1String("<multiLayer>"))
        return graphFromTemplate(app, stream, frame);
    if (type == QLatin1String("<table>") || type == QLatin1String("<matrix>"))
        return sheetFromTemplate(app, stream, type == QLatin1String("<table>"), frame, fileName,
                                 refusal);
    *refusal = ApplicationWindow::tr(
                   "The file: <b>%1</b> is no template of a table, a matrix, a 2D graph or a "
                   "3D plot: its kind '%2' is unknown!")
                   .arg(fileName, type.toHtmlEscaped());
    return nullptr;
}

//! Shows \a window in the state its geometry line recorded.
void showAsRecorded(MyWidget *window)
{
    switch (window->status()) {
    case MyWidget::Normal:
        window->setNormal();
        break;
    case MyWidget::Minimized:
        window->setMinimized();
        break;
    case MyWidget::Maximized:
        window->setMaximized();
        break;
    case MyWidget::Hidden:
        window->setHidden();
        break;
    }
}

} // namespace

TemplateCommands::TemplateCommands(ApplicationWindow *main, UserSettings &settings)
    : m_main(main), m_settings(settings)
{ }

void TemplateCommands::saveAsTemplate()
{
    MyWidget *window = m_main->workspace()->activeProjectWindow();
    if (!window)
        return;
    const QString filter = saveFilter(window);
    QString chosenFilter = filter;
    QString fileName = QFileDialog::getSaveFileName(
        m_main, tr("Save Window As Template"),
        m_settings.templatesDir + QLatin1Char('/') + window->name(), filter, &chosenFilter);
    if (fileName.isEmpty())
        return;
    m_settings.workingDir = QFileInfo(fileName).absolutePath();
    if (!QFileInfo(fileName).fileName().contains(QLatin1Char('.'))) {
        fileName += filterExtension(chosenFilter);
        // The file dialog asked only about the name as it was typed.
        if (QFileInfo::exists(fileName)
            && FolderExport::askOverwrite(m_main, fileName, false) == FolderExport::Cancel)
            return;
    }

    // Written whole or not at all: a failed write leaves an older template as it was.
    QSaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const WaitCursor wait;
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        stream << Kelvaro::versionString() << " template file\n"
               << window->saveAsTemplate(m_main->windowGeometryInfo(window));
        stream.flush();
        written = stream.status() == QTextStream::Ok && file.commit();
    }
    if (!written)
        MessageBoxHook::show(
            QMessageBox::Critical, m_main, tr("Export Error"),
            tr("Could not write to file: <br><h4> %1 </h4><p>Please verify that you have the right "
               "to write to this location!")
                .arg(fileName));
}

void TemplateCommands::openTemplate()
{
    const QString fileName = QFileDialog::getOpenFileName(m_main, tr("Open Template File"),
                                                          m_settings.templatesDir, openFilter);
    if (fileName.isEmpty())
        return;
    m_settings.templatesDir = QFileInfo(fileName).absolutePath();
    const auto refuse = [this](const QString &text) {
        MessageBoxHook::show(QMessageBox::Critical, m_main, tr("File opening error"), text);
    };
    if (!hasTemplateExtension(fileName)) {
        refuse(tr("The file: <b>%1</b> is not a Kelvaro template file!").arg(fileName));
        return;
    }
    QFile file(fileName);
    if (!file.exists()) {
        refuse(tr("The file: <b>%1</b> doesn't exist!").arg(fileName));
        return;
    }
    file.open(QIODevice::ReadOnly);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    if (!isTemplateHeader(stream.readLine())) {
        refuse(tr("The file: <b> %1 </b> was not created using Kelvaro!").arg(fileName));
        return;
    }

    QString refusal;
    {
        // Gone on every way out, a failed allocation included, and before any message.
        const WaitCursor wait;
        // A window made from a template is a whole: an undo would take its sheet or its
        // format away and leave the rest.
        m_main->project()->setUndoEnabled(false);
        const auto undoBack = qScopeGuard([this] { m_main->project()->setUndoEnabled(true); });
        MyWidget *window = nullptr;
        try {
            window = windowFromTemplate(*m_main, stream, fileName, &refusal);
        } catch (const std::bad_alloc &) {
            refusal = tr("The file: <b>%1</b> asks for more memory than there is!").arg(fileName);
        }
        file.close();
        if (window) {
            showAsRecorded(window);
            m_main->customMenu(window);
            m_main->customToolBars(window);
        }
    }
    if (!refusal.isEmpty())
        refuse(refusal);
}
