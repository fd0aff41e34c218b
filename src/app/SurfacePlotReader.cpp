// The plot wrote its section itself, one line for each group of settings in a fixed order, so
// every line is known by its place alone and goes to the plot's setter for it; the key at the
// start of a line is never read.

#include "app/SurfacePlotReader.h"

#include "app/ApplicationWindow.h"

#include "core/FieldRange.h"
#include "core/WholeName.h"
#include "matrix/Matrix.h"
#include "plot3d/Graph3D.h"
#include "project/ProjectSectionReader.h"
#include "widgets/MessageBoxHook.h"

#include <QDateTime>
#include <QLocale>

#include <functional>
#include <new>

namespace {

// The places of the lines in the section, the name line first.
enum SectionLine {
    NameLine,
    GeometryLine,
    SourceLine,
    StyleLine,
    GridsLine,
    TitleLine,
    ColorsLine,
    AxesTitlesLine,
    TicksLine,
    TickLengthsLine,
    OptionsLine,
    NumbersFontLine,
    XTitleFontLine,
    YTitleFontLine,
    ZTitleFontLine,
    RotationLine,
    ZoomLine,
    ScalingLine,
    ShiftLine,
    LineWidthLine,
    LabelLine,
    OrthogonalLine,
    LineCount
};

//! The fields of \a line. Lines of numbers, styles and colours drop empty fields; those of
//! texts that may be empty keep them, so that an empty text does not shift the rest.
QStringList fieldsOf(const QString &line, bool keepEmpty)
{
    return line.split(QLatin1Char('\t'), keepEmpty ? Qt::KeepEmptyParts : Qt::SkipEmptyParts);
}

//! Field \a index of \a fields as a number; a missing field or one that is no number is 0.
double number(const QStringList &fields, int index)
{
    return fields.value(index).toDouble();
}

using Creator = Graph3D *(ApplicationWindow::*)(const QString &, const QString &, double, double,
                                                double, double, double, double);

//! How the plot of a source text is made.
struct PlotSource {
    Creator create;
    //! Whether the text names the columns of a worksheet.
    bool columns;
};

//! How the plot of the source text \a text is made; the tests go in this order, so that a
//! text ending in "(Y)" is a ribbon even when it also holds "(Z)".
PlotSource sourceOf(const QString &text)
{
    if (text.endsWith(QLatin1String("(Y)")))
        return {static_cast<Creator>(&ApplicationWindow::dataPlot3D), true};
    if (text.contains(QLatin1String("(Z)")))
        return {static_cast<Creator>(&ApplicationWindow::dataPlotXYZ), true};
    if (text.startsWith(QLatin1String("matrix<")) && text.endsWith(QLatin1Char('>')))
        return {&ApplicationWindow::openMatrixPlot3D, false};
    return {static_cast<Creator>(&ApplicationWindow::newPlot3D), false};
}

//! \a text, the columns of a worksheet, naming that worksheet as it was named in \a app
//! when it could not take the name stored with it: else the plot of an appended project
//! would show the worksheet of the open project that bears that name. A matrix needs no
//! such care, as ApplicationWindow::matrix() finds it under the name it got; mapping its
//! name here as well would go one change too far where a renamed matrix took the name that
//! another one asked for.
QString givenTableSource(const ApplicationWindow &app, const QString &text)
{
    const QString asked = text.section(QLatin1Char('_'), 0, 0);
    return WholeName::replaced(text, asked, app.givenWindowName(asked), WholeName::TablePart);
}

using Apply = std::function<void(Graph3D &plot, const QString &line, const QStringList &fields)>;

using Ranges = QVector<FieldRange>;

//! What one line after the source line gives the plot.
struct LineReader {
    bool keepEmpty;
    Apply apply;
    //! The numbers its fields may hold; a line with others is refused.
    Ranges ranges = {};
};

//! The most ticks of an axis, and the finest cones, that a line may ask for: beyond them
//! the library would build geometry without end.
constexpr int maxTicks = 1000;
constexpr int maxConeQuality = 1000;
//! The longest start of a refused line that its message quotes.
constexpr int quotedLength = 60;

//! A font from field 1 on: family, point size and weight, the toolkit's 0 to 99.
const Ranges fontRanges = {FieldRange::pointSizes(2, 2), FieldRange::codes(3, 3, 0, 99)};
//! Three coordinates after the key.
const Ranges tripleRanges = {FieldRange::coordinates(1, 3)};

using Fields = void (Graph3D::*)(const QStringList &);

//! A line whose fields, its key among them, go to \a setter as they are.
LineReader allFields(Fields setter, const Ranges &ranges = {}, bool keepEmpty = false)
{
    return {keepEmpty,
            [setter](Graph3D &plot, const QString &, const QStringList &fields) {
                (plot.*setter)(fields);
            },
            ranges};
}

//! A line of three numbers after its key, for x, y and z.
LineReader triple(void (Graph3D::*setter)(double, double, double))
{
    return {false,
            [setter](Graph3D &plot, const QString &, const QStringList &fields) {
                (plot.*setter)(number(fields, 1), number(fields, 2), number(fields, 3));
            },
            tripleRanges};
}

//! The readers of the lines from the style line on, in line order; \a app lists the label.
QVector<LineReader> lineReaders(ApplicationWindow *app)
{
    return {
        // Sizes of points, bars, cones or crosses, and the smoothing, quality or width after.
        allFields(static_cast<Fields>(&Graph3D::setStyle),
                  {FieldRange::coordinates(4, 4), FieldRange::codes(5, 5, 0, maxConeQuality)}),
        {false,
         [](Graph3D &plot, const QString &, const QStringList &fields) {
             plot.setGrid(fields.value(1).toInt());
         },
         // One bit for each side of the box.
         {FieldRange::codes(1, 1, 0, 63)}},
        allFields(static_cast<Fields>(&Graph3D::setTitle),
                  {FieldRange::pointSizes(4, 4), FieldRange::codes(5, 5, 0, 99)}, true),
        // The data colours' alpha.
        allFields(static_cast<Fields>(&Graph3D::setColors), {FieldRange{9, 9, 0, 1}}),
        {true,
         [](Graph3D &plot, const QString &, const QStringList &fields) {
             plot.setAxesLabels({fields.value(1), fields.value(2), fields.value(3)});
         }},
        allFields(&Graph3D::setTicks, {FieldRange::codes(1, 6, 0, maxTicks)}),
        allFields(&Graph3D::setTickLengths, {FieldRange::coordinates(1, 6)}),
        // The resolution takes every how many data points are drawn; the labels' distance.
        allFields(static_cast<Fields>(&Graph3D::setOptions),
                  {FieldRange::codes(2, 2, 0, 32767), FieldRange::pixels(3, 3)}),
        allFields(static_cast<Fields>(&Graph3D::setNumbersFont), fontRanges),
        allFields(static_cast<Fields>(&Graph3D::setXAxisLabelFont), fontRanges),
        allFields(static_cast<Fields>(&Graph3D::setYAxisLabelFont), fontRanges),
        allFields(static_cast<Fields>(&Graph3D::setZAxisLabelFont), fontRanges),
        triple(&Graph3D::setRotation),
        {false,
         [](Graph3D &plot, const QString &, const QStringList &fields) {
             plot.setZoom(number(fields, 1));
         },
         {FieldRange::coordinates(1, 1)}},
        triple(&Graph3D::setScale),
        triple(&Graph3D::setShift),
        {false,
         [](Graph3D &plot, const QString &, const QStringList &fields) {
             plot.setMeshLineWidth(fields.value(1).toInt());
         },
         {FieldRange::sizes(1, 1)}},
        {true,
         [app](Graph3D &plot, const QString &line, const QStringList &) {
             ProjectSectionReader::applyLabel(app, &plot, line);
         }},
        {false,
         [](Graph3D &plot, const QString &, const QStringList &fields) {
             plot.setOrtho(fields.value(1).toInt() != 0);
         }},
    };
}

} // namespace

SurfacePlotReader::SurfacePlotReader(ApplicationWindow *app, QWidget *messageParent)
    : m_app(app), m_messageParent(messageParent)
{ }

Graph3D *SurfacePlotReader::read(const QStringList &lines) const
{
    ApplicationWindow *app = m_app;
    // Whatever follows the last line, the closing tag among it, is no line of the plot.
    const QStringList section = lines.mid(0, LineCount);
    const QStringList header = fieldsOf(section.value(NameLine), true);
    const QString caption = header.value(0);
    QString date = header.value(1);
    if (date.isEmpty())
        date = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);

    const auto warn = [this](const QString &text) {
        MessageBoxHook::show(QMessageBox::Warning, m_messageParent, tr("File opening error"), text);
    };
    // A line as its message names it: its place in the section, the "<SurfacePlot>" line
    // being line 1, and its start.
    const auto lineText = [&section](int index) {
        QString quoted = section.at(index).left(quotedLength);
        quoted.replace(QLatin1Char('\t'), QLatin1Char(' '));
        return tr("line %1: %2").arg(index + 2).arg(quoted);
    };
    const QStringList source = fieldsOf(section.value(SourceLine), false);
    if (!FieldRange::coordinates(2, 7).admits(source)) {
        warn(tr("The 3D plot '%1' was left out: its data line holds a value out of range "
                "(%2).")
                 .arg(caption, lineText(SourceLine)));
        return nullptr;
    }
    QString text = source.value(1);
    const PlotSource kind = sourceOf(text);
    if (kind.columns)
        text = givenTableSource(*app, text);
    Graph3D *plot = nullptr;
    try {
        plot = (app->*kind.create)(caption, text, number(source, 2), number(source, 3),
                                   number(source, 4), number(source, 5), number(source, 6),
                                   number(source, 7));
    } catch (const std::bad_alloc &) {
        // The data of the plot went beyond the memory: the plot went with them, the rest of
        // the project is read on.
        warn(tr("The 3D plot '%1' was left out: its data '%2' need more memory than there is.")
                 .arg(caption, text));
        return nullptr;
    }
    const bool onMatrix = kind.create == &ApplicationWindow::openMatrixPlot3D;
    const QString matrixName = text.mid(7, text.size() - 8);
    if (!plot) {
        warn(onMatrix ? tr("The 3D plot '%1' was left out: its matrix '%2' is missing.")
                            .arg(caption, matrixName)
                      : tr("The 3D plot '%1' was left out: its data '%2' cannot be plotted.")
                            .arg(caption, text));
        return nullptr;
    }
    if (onMatrix) {
        const Matrix *matrix = app->matrix(matrixName);
        if (matrix && (matrix->numRows() == 0 || matrix->numCols() == 0))
            warn(tr("The 3D plot '%1' shows nothing: its matrix '%2' has no cells.")
                     .arg(plot->name(), matrixName));
    }

    // The plot may have got another name than the caption: its own row takes the date.
    app->setListViewDate(plot->name(), date);
    plot->setBirthDate(date);
    plot->setIgnoreFonts(true);
    if (section.size() > GeometryLine)
        app->restoreWindowGeometry(app, plot, section.at(GeometryLine));
    const QVector<LineReader> readers = lineReaders(app);
    QStringList refused;
    for (int index = StyleLine; index < section.size(); ++index) {
        const LineReader &reader = readers.at(index - StyleLine);
        const QString &line = section.at(index);
        const QStringList fields = fieldsOf(line, reader.keepEmpty);
        if (FieldRange::allAdmit(fields, reader.ranges))
            reader.apply(*plot, line, fields);
        else
            refused << lineText(index);
    }
    if (!refused.isEmpty())
        warn(tr("In the 3D plot '%1', these lines hold a value out of range or an unknown code "
                "and were left out:\n%2")
                 .arg(plot->name(), refused.join(QLatin1Char('\n'))));
    plot->update();
    plot->setIgnoreFonts(true);
    return plot;
}
