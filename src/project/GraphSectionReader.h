#ifndef GRAPHSECTIONREADER_H
#define GRAPHSECTIONREADER_H

#include "core/FieldRange.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

class Graph;
class GraphSectionHost;
class MultiLayer;

/**
 * \brief Rebuilds one 2D layer of a graph window from the lines of its "<graph>" section.
 *
 * A line is known by its key alone: the text before its first tab, or for a tag line
 * ("<legend>", "<text>", ...) its opening tag, which counts only when the line also ends with
 * the closing tag. A key word elsewhere in a line, in a title, a column name or a text, never
 * decides how the line is read. Each key has a least number of fields; a line with fewer, a
 * line with an unknown key, and every line before the "ggeometry" line that makes the layer
 * are skipped without a message. Keys of older files are read too: "EnabledTicks",
 * "AxesFormulas", "Legend", "textMarker", "lineMarker" and "ImageMarker".
 *
 * The curve-kind lines (data curves, function curves with the formula blocks that follow
 * them, error bars and spectrogram blocks) each make one item at a running item index. The
 * index grows only when a line made its item, so the style of each line reaches the item it
 * made even after a line whose worksheet, matrix or master curve is gone. A pie line, written
 * only for a layer whose one item is that pie, leaves the index alone.
 *
 * A line whose coordinates, sizes or angles are not finite or out of range, or whose codes
 * are none that its fields know, is refused before any of it is converted: it changes
 * nothing, and refusedLines() tells of it.
 *
 * Worksheets and matrices are found through the main window; a worksheet that got another
 * name while its project was read is found under the name it got, in data-curve, error-bar,
 * pie and label-type lines. The layer emits no signal while it is read.
 */
class GraphSectionReader
{
    // Its messages are the main window's.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! Worksheets, matrices, renamed windows, the font-scaling and resize behaviour of the
    //! layer and the defaults of its new markers come from \a host, the main window; whether
    //! the layer rescales its axes is \a autoscale, the choice of the main window that reads.
    GraphSectionReader(GraphSectionHost *host, bool autoscale);

    //! A new layer of \a window made from \a lines, the lines after "<graph>" up to and with
    //! the closing "</graph>"; the last line is never read as a line of the section. After
    //! the loop the layer is redrawn and given the host's behaviour and defaults. Null when no
    //! "ggeometry" line made a layer.
    Graph *read(MultiLayer *window, const QStringList &lines);
    //! The index in the layer's item list at which the next curve-kind line of the section
    //! would put its item: after read(), the number of items that curve-kind lines made.
    int itemIndex() const { return m_item; }
    //! The lines that read() refused, one text each naming the line by its place in the
    //! section (the "<graph>" line being line 1) and quoting its start.
    QStringList refusedLines() const { return m_refused; }

private:
    //! What a key asks of its line.
    struct LineKind {
        //! Fields, the key among them, that the line needs at least.
        int minimumFields;
        //! Whether empty fields are dropped before counting: the curve lines that name
        //! columns and nothing that may be empty.
        bool dropEmptyFields;
        void (GraphSectionReader::*read)(const QStringList &fields);
        //! The numbers its fields may hold; lines whose fields depend on their own content
        //! are checked by their reading function.
        QVector<FieldRange> ranges = {};
    };
    static const QHash<QString, LineKind> &lineKinds();
    //! The key by which \a line is read, and in \a body the line without a closing tag;
    //! empty for a tag line without its closing tag.
    static QString keyOf(const QString &line, QString *body);
    void readSectionLine(const QString &line);
    //! Whether \a ranges admit \a fields; the line being read is refused when they do not.
    bool admitted(const QStringList &fields, const QVector<FieldRange> &ranges);
    //! Records the line being read as refused.
    void refuseLine();

    // The lines that change the layer as a whole or its axes.
    void readGeometry(const QStringList &fields);
    void readTitle(const QStringList &fields);
    void readTitleFont(const QStringList &fields);
    void readAntialiasing(const QStringList &fields);
    void readBackground(const QStringList &fields);
    void readMargin(const QStringList &fields);
    void readBorder(const QStringList &fields);
    void readGrid(const QStringList &fields);
    void readEnabledAxes(const QStringList &fields);
    void readAxesTitles(const QStringList &fields);
    void readAxesTitleColors(const QStringList &fields);
    void readAxesTitleAlignment(const QStringList &fields);
    //! "ScaleFont" and "AxisFont" keys end with the axis id.
    void readAxisTitleFont(const QStringList &fields);
    void readAxisFont(const QStringList &fields);
    void readEnabledTickLabels(const QStringList &fields);
    void readAxesColors(const QStringList &fields);
    void readAxesNumberColors(const QStringList &fields);
    void readAxesBaseline(const QStringList &fields);
    void readCanvasFrame(const QStringList &fields);
    void readCanvasBackground(const QStringList &fields);
    void readScale(const QStringList &fields);
    void readAxisFormula(const QStringList &fields);
    void readAxesFormulas(const QStringList &fields);
    void readLabelsFormat(const QStringList &fields);
    void readAxisTypes(const QStringList &fields);
    void readMajorTicks(const QStringList &fields);
    void readMinorTicks(const QStringList &fields);
    //! One older list for both kinds of ticks, with -1 where newer files write 3 (inside).
    void readTicks(const QStringList &fields);
    void readTicksLength(const QStringList &fields);
    void readAxesBackbone(const QStringList &fields);
    void readAxesLineWidth(const QStringList &fields);
    void readLabelsRotation(const QStringList &fields);

    // The markers.
    void readImage(const QStringList &fields);
    void readLineMarker(const QStringList &fields);
    void readText(const QStringList &fields);
    void readLegend(const QStringList &fields);

    // The curve-kind lines and blocks.
    void readDataCurve(const QStringList &fields);
    void readFunctionCurve(const QStringList &fields);
    void readErrorBars(const QStringList &fields);
    void readPie(const QStringList &fields);
    void readSpectrogram(const QStringList &fields);
    //! Gives the curve at the running index the axes and visibility of the fields at
    //! \a xAxisField, the next one and \a visibleField, and moves the index on.
    void finishItem(const QStringList &fields, int xAxisField, int visibleField);
    //! The lines that follow up to the line \a closing, which is consumed too; the lines up
    //! to the end of the section when it never comes.
    QStringList blockUntil(const QString &closing);
    //! \a name, a worksheet's name or a column's full name, with the name that worksheet
    //! got in place of the one it asked for while its project was read.
    QString givenTableName(const QString &name) const;
    //! givenTableName() of every field that holds a "_".
    QStringList givenTableNames(QStringList fields) const;

    GraphSectionHost *m_host;
    bool m_autoscale;
    MultiLayer *m_window = nullptr;
    Graph *m_layer = nullptr;
    QStringList m_lines;
    //! The line after the one being read.
    int m_next = 0;
    int m_item = 0;
    QStringList m_refused;
};

#endif // GRAPHSECTIONREADER_H
