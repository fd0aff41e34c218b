/*
 * Handles what lies over the plot, namely texts, the legend, lines and pictures, and the plot's
 * title as well. The plot holds the markers under integer keys, and a key list for each kind says
 * what a key stands for, so list and plot must change together. The selection is a key plus an
 * optional frame, and changing, copying and removing start from that key. The legend is a text
 * marker remembered by its key; its lines carry codes such as \c{2}, counted from 1, which are
 * renumbered when a curve is taken out or put back.
 */
#include "plot2d/Graph.h"

#include "plot2d/ArrowMarker.h"
#include "plot2d/FontFields.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/ImageMarker.h"
#include "plot2d/Legend.h"
#include "plot2d/Plot.h"
#include "plot2d/SelectionMoveResizer.h"
#include "widgets/MessageBoxHook.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <qwt_plot_curve.h>
#include <qwt_text_label.h>

#include <algorithm>

namespace {

QString curveLegendCode(int number)
{
    return QStringLiteral("\\c{") + QString::number(number) + QLatin1Char('}');
}

template <typename Marker, typename Visit>
bool visitIfThere(Marker *marker, Visit &visit)
{
    // The result tells whether the visitor ran, which lets setSelectedMarker tell a missing marker
    // from one that is merely not framed.
    if (marker)
        visit(marker);
    return marker != nullptr;
}

// Calls \a visit with the marker under \a key as the kind whose key list holds the key; false
// for a key in no list or without a marker.
template <typename Visit>
bool visitListed(const Graph &layer, int key, Visit visit)
{
    // Each branch passes the marker with its own class, so the visitor has to be a generic lambda
    // that compiles for all three kinds.
    if (layer.textMarkerKeys().contains(key))
        return visitIfThere(layer.textMarker(key), visit);
    if (layer.lineMarkerKeys().contains(key))
        return visitIfThere(layer.arrow(key), visit);
    if (layer.imageMarkerKeys().contains(key))
        return visitIfThere(layer.imageMarker(key), visit);
    return false;
}

template <typename Change>
void changeTitle(QwtPlot *plot, Change change)
{
    // Works on a copy of the whole title, so everything that the change does not touch keeps its
    // value.
    QwtText title = plot->title();
    change(title);
    plot->setTitle(title);
    plot->replot();
}

//! \a text with every curve code numbered \a shift more from the number \a from on.
QString renumbered(const QString &text, int from, int shift)
{
    static const QRegularExpression codes(QStringLiteral(R"(\\c\{(\d+)\})"));
    QString result = text;
    // With from 3 and shift -1, the codes \c{1}, \c{3} and \c{4} become \c{1}, \c{2} and \c{3}.
    // Numbers below from are passed over unchanged.
    int at = 0;
    for (QRegularExpressionMatch match = codes.match(result); match.hasMatch();
         match = codes.match(result, at)) {
        const int number = match.captured(1).toInt();
        at = match.capturedEnd();
        if (number < from)
            continue;
        const QString code = curveLegendCode(number + shift);
        result.replace(match.capturedStart(), match.capturedLength(), code);
        // The search goes on behind the new code, not the old one, because the length may differ:
        // \c{10} shrinks by one character when it turns into \c{9}.
        at = match.capturedStart() + code.size();
    }
    return result;
}

} // namespace

// Look-ups and selection

Legend *Graph::textMarker(int key) const
{
    // Gives null both for a key without a marker and for a marker of another class, so callers can
    // pass the selected key without asking for its kind first.
    return dynamic_cast<Legend *>(m_plot->markers().value(key));
}

ArrowMarker *Graph::arrow(int key) const
{
    return dynamic_cast<ArrowMarker *>(m_plot->markers().value(key));
}

ImageMarker *Graph::imageMarker(int key) const
{
    return dynamic_cast<ImageMarker *>(m_plot->markers().value(key));
}

Legend *Graph::legend() const
{
    // A negative key means that the layer has no legend.
    return m_legendKey < 0 ? nullptr : textMarker(m_legendKey);
}

QwtPlotMarker *Graph::selectedMarkerPtr() const
{
    return m_plot->markers().value(m_selectedMarker);
}

void Graph::setSelectedMarker(int key, bool add)
{
    m_selectedMarker = key;
    // With a frame already there the marker just joins it, and the connections made for that frame
    // go on serving. Without one, even an adding call falls through and creates the frame below.
    if (add && m_markersFrame) {
        visitListed(*this, key, [this](auto *marker) { m_markersFrame->add(marker); });
        return;
    }
    if (!add && m_markersFrame) {
        // A plain click on a framed marker keeps the whole selection.
        bool framed = false;
        // A key without a listed marker also ends here, and the old frame stays. Only a marker
        // that is outside the frame goes on to replace it.
        if (!visitListed(*this, key,
                         [this, &framed](auto *marker) { framed = m_markersFrame->holds(marker); })
            || framed)
            return;
        delete m_markersFrame;
    }
    const bool created = visitListed(
        *this, key, [this](auto *marker) { m_markersFrame = new SelectionMoveResizer(marker); });
    if (!created)
        return;
    connect(m_markersFrame, &SelectionMoveResizer::targetsChanged, this, &Graph::modifiedGraph);
    // Markers moved on the canvas show there only once the plot is drawn again.
    connect(m_markersFrame, &SelectionMoveResizer::targetsChanged, m_plot, &Plot::replot);
}

void Graph::deselectMarker()
{
    m_selectedMarker = -1;
    delete m_markersFrame;
}

// For markers that become the current one without handles around them, such as a new text or a
// line whose dialog is about to open.
void Graph::selectWithoutFrame(int key)
{
    m_selectedMarker = key;
    delete m_markersFrame;
}

// Texts and the legend

Legend *Graph::appendTextMarker()
{
    auto *marker = new Legend(m_plot);
    // The new key goes to the end of the list, where callers read it with last() straight after
    // this call.
    m_textMarkerKeys << m_plot->insertMarker(marker);
    return marker;
}

void Graph::applyTextDefaults(Legend *marker) const
{
    marker->setFrameStyle(m_textMarkerDefaults.frameStyle);
    marker->setFont(m_textMarkerDefaults.font);
    marker->setTextColor(m_textMarkerDefaults.textColor);
    marker->setBackgroundColor(m_textMarkerDefaults.backgroundColor);
}

Legend *Graph::newLegend()
{
    // The legend differs from other texts only in its key being kept in m_legendKey, through which
    // the curve methods find it to add or take lines. A pie lists its slices instead of curves.
    Legend *marker = appendTextMarker();
    marker->setOrigin(QPoint(10, 10));
    marker->setText(isPiePlot() ? pieLegendText() : legendText());
    applyTextDefaults(marker);
    m_legendKey = m_textMarkerKeys.last();
    emit modifiedGraph();
    m_plot->replot();
    return marker;
}

Legend *Graph::newLegend(const QString &text)
{
    // A free text, not the legend: m_legendKey stays as it is. The text becomes the current
    // marker, but nothing is redrawn or announced here, which is left to the caller.
    Legend *marker = appendTextMarker();
    marker->setOrigin(QPoint(5, 5));
    marker->setText(text);
    applyTextDefaults(marker);
    selectWithoutFrame(m_textMarkerKeys.last());
    return marker;
}

void Graph::addTimeStamp()
{
    Legend *stamp =
        newLegend(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    // Moves the stamp from the corner where newLegend put it to the middle of the canvas width.
    stamp->setOrigin(QPoint(m_plot->canvas()->width() / 2, 10));
    emit modifiedGraph();
    m_plot->replot();
}

int Graph::insertTextMarker(const Legend *source)
{
    Legend *marker = appendTextMarker();
    marker->setTextColor(source->textColor());
    marker->setBackgroundColor(source->backgroundColor());
    // The position is copied in axis values rather than pixels, so it holds whatever size the
    // other canvas has.
    marker->setOriginCoord(source->xValue(), source->yValue());
    marker->setFont(source->font());
    marker->setFrameStyle(source->frameStyle());
    marker->setAngle(source->angle());
    marker->setText(source->text());
    const int key = m_textMarkerKeys.last();
    selectWithoutFrame(key);
    return key;
}

int Graph::insertTextMarker(const QStringList &fields)
{
    // A line cut short reads its missing fields as empty rather than past its end.
    Legend *marker = appendTextMarker();
    // Field 0 is not read. Fields 1 and 2 are the origin in axis values, the font starts at 3,
    // then come text colour, frame and angle at 9 to 11 and the background at 12.
    marker->setOriginCoord(fields.value(1).toDouble(), fields.value(2).toDouble());

    marker->setFont(FontFields::read(fields, 3));
    marker->setTextColor(QColor(fields.value(9)));
    marker->setFrameStyle(fields.value(10).toInt());
    marker->setAngle(fields.value(11).toInt());
    QColor background(fields.value(12));
    // The alpha has a field of its own. A line that ends right after the background colour reads
    // it as 0, which is fully transparent.
    background.setAlpha(fields.value(13).toInt());
    marker->setBackgroundColor(background);

    // Each remaining field is one line of the text. Trimming removes the last line break, and with
    // it any blanks around the whole text.
    QString text;
    for (int i = 14; i < fields.size(); ++i)
        text += fields.at(i) + QLatin1Char('\n');
    marker->setText(text.trimmed());
    return m_textMarkerKeys.last();
}

void Graph::insertLegend(const QStringList &fields)
{
    m_legendKey = insertTextMarker(fields);
}

void Graph::removeLegend()
{
    if (m_legendKey < 0)
        return;
    // Fetched first, because the pointer can no longer be found once the plot has given up the
    // key.
    Legend *legend = this->legend();
    // The frame must not keep the deleted legend.
    if (m_markersFrame && legend)
        m_markersFrame->removeAll(legend);
    m_textMarkerKeys.removeAll(m_legendKey);
    m_plot->removeMarker(m_legendKey);
    // Comes after frame, key list and plot have let go of the marker, so none of them is left with
    // a dangling pointer. Deleting null is harmless when the key had no text marker.
    delete legend;
    m_legendKey = -1;
}

// Lines and pictures

ArrowMarker *Graph::appendLine(const LineLook &look, bool startArrow, bool endArrow)
{
    // Sets the look but no position; the callers place both ends afterwards.
    auto *marker = new ArrowMarker;
    const int key = m_plot->insertMarker(marker);
    m_lineMarkerKeys << key;
    // The line dialog opens on the selected line: a double click on the line being edited
    // selects it first.
    connect(marker, &ArrowMarker::optionsDialogRequested, this, [this, key] {
        selectWithoutFrame(key);
        emit viewLineDialog();
    });
    marker->setColor(look.color);
    marker->setWidth(look.width);
    marker->setStyle(look.style);
    marker->drawStartArrow(startArrow);
    marker->drawEndArrow(endArrow);
    marker->setHeadLength(look.headLength);
    marker->setHeadAngle(look.headAngle);
    marker->fillArrowHead(look.filledHead);
    return marker;
}

void Graph::addArrow(const ArrowMarker *source)
{
    const LineLook look{source->width(),      source->color(),     source->style(),
                        source->headLength(), source->headAngle(), source->filledArrowHead()};
    ArrowMarker *marker = appendLine(look, source->hasStartArrow(), source->hasEndArrow());
    const QPointF start = source->startPointCoord();
    const QPointF end = source->endPointCoord();
    // Start and end are passed as they are, not sorted into a rectangle, so the line keeps its
    // direction and its heads stay at the right ends.
    marker->setBoundingRect(start.x(), start.y(), end.x(), end.y());
}

void Graph::addArrow(const QStringList &fields)
{
    LineLook look;
    // Fields 1 to 4 hold the two ends in axis values, followed by width, colour and pen style at 5
    // to 7.
    look.width = fields.value(5).toInt();
    look.color = QColor(fields.value(6));
    look.style = getPenStyle(fields.value(7));
    // Older lines end before the heads; theirs keep the defaults of a new line.
    if (fields.size() > 10) {
        look.headLength = fields.value(10).toInt();
        look.headAngle = fields.value(11).toInt();
        look.filledHead = fields.value(12) == QLatin1String("1");
    }
    // The stored line names the end arrow (8) before the start arrow (9), while appendLine wants
    // the start first; hence the crossed order. Only the text "1" switches an arrow on.
    ArrowMarker *marker = appendLine(look, fields.value(9) == QLatin1String("1"),
                                     fields.value(8) == QLatin1String("1"));
    marker->setBoundingRect(fields.value(1).toDouble(), fields.value(2).toDouble(),
                            fields.value(3).toDouble(), fields.value(4).toDouble());
}

bool Graph::imageFileFound(const QString &fileName)
{
    if (!fileName.isEmpty() && QFile::exists(fileName))
        return true;
    // The message is shown here, so callers only have to stop when the result is false.
    MessageBoxHook::show(QMessageBox::Warning, nullptr, tr("File open error"),
                         tr("Image file: <p><b> %1 </b><p>does not exist anymore!").arg(fileName));
    return false;
}

ImageMarker *Graph::appendImage(const QString &fileName)
{
    auto *marker = new ImageMarker(fileName);
    m_imageMarkerKeys << m_plot->insertMarker(marker);
    return marker;
}

ImageMarker *Graph::addImage(const QString &fileName)
{
    if (!imageFileFound(fileName))
        return nullptr;
    ImageMarker *marker = appendImage(fileName);
    const QWidget *canvas = m_plot->canvas();
    // Each direction shrinks on its own: a large picture may lose its aspect ratio.
    marker->setSize(marker->pixmap().size().boundedTo(canvas->size()));
    m_plot->replot();
    emit modifiedGraph();
    return marker;
}

ImageMarker *Graph::addImage(const ImageMarker *source)
{
    if (!source)
        return nullptr;
    // Copies by file name: the picture is loaded anew, and the file is not checked beforehand as
    // it is in the overload for a file name.
    ImageMarker *marker = appendImage(source->fileName());
    // The far corner as given: the bounding rectangle's bottom lies above its top on an
    // upward axis.
    const QPointF far = source->farCornerCoord();
    marker->setBoundingRect(source->xValue(), source->yValue(), far.x(), far.y());
    return marker;
}

void Graph::insertImageMarker(const QStringList &fields)
{
    const QString fileName = fields.value(1);
    if (!imageFileFound(fileName))
        return;
    // Fields 2 to 5 are the two corners in axis values. A missing file has already been reported,
    // and the marker is then left out.
    appendImage(fileName)->setBoundingRect(fields.value(2).toDouble(), fields.value(3).toDouble(),
                                           fields.value(4).toDouble(), fields.value(5).toDouble());
}

// Changes of the selected marker

void Graph::updateTextMarker(const QString &text, int angle, int frameStyle, const QFont &font,
                             const QColor &textColor, const QColor &backgroundColor)
{
    // Null when nothing is selected or when the selection is a line or a picture, and then nothing
    // changes or is announced.
    Legend *marker = textMarker(m_selectedMarker);
    if (!marker)
        return;
    marker->setText(text);
    marker->setAngle(angle);
    marker->setTextColor(textColor);
    marker->setBackgroundColor(backgroundColor);
    marker->setFont(font);
    marker->setFrameStyle(frameStyle);
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::updateImageMarker(int x, int y, int width, int height)
{
    // The cast asks for the common base of the rectangular markers, so a selected text is resized
    // here just like a picture.
    auto *marker = dynamic_cast<PlotEnrichement *>(selectedMarkerPtr());
    if (!marker)
        return;
    marker->setRect(x, y, width, height);
    m_plot->replot();
    emit modifiedGraph();
}

void Graph::showIntensityTable()
{
    if (const ImageMarker *marker = imageMarker(m_selectedMarker))
        emit createIntensityTable(marker->fileName());
}

// Removal, copy and paste

void Graph::removeMarker()
{
    if (!markerSelected())
        return;
    const int key = m_selectedMarker;
    // The frame has to let go first: the visitor finds the marker through key list and plot, and
    // both forget the key further down.
    if (m_markersFrame)
        visitListed(*this, key, [this](auto *marker) { m_markersFrame->removeAll(marker); });

    // The pointer is needed after the plot has dropped the key, when it could no longer be looked
    // up.
    QwtPlotMarker *marker = selectedMarkerPtr();
    m_plot->removeMarker(key);
    // The marker may be what asked for its own removal.
    if (marker)
        keepUntilIdle(marker);
    m_plot->replot();
    emit modifiedGraph();

    if (key == m_legendKey)
        m_legendKey = -1;
    // A key stands in one list only, so the search stops at the first list that gives it up.
    if (!m_lineMarkerKeys.removeOne(key) && !m_textMarkerKeys.removeOne(key))
        m_imageMarkerKeys.removeOne(key);
    m_selectedMarker = -1;
}

void Graph::cutMarker()
{
    // The copy reads the selected marker and must be made while there still is one.
    copyMarker();
    removeMarker();
}

void Graph::copyMarker()
{
    // Keeps kind, place and file name only. Fonts, colours and line looks arrive through
    // setCopiedTextOptions and setCopiedArrowOptions, and pasteMarker puts the two halves
    // together.
    const ArrowMarker *line = arrowMarkerSelected() ? arrow(m_selectedMarker) : nullptr;
    const ImageMarker *image = imageMarkerSelected() ? imageMarker(m_selectedMarker) : nullptr;
    // Pictures match this wider cast too, which is why they are asked for before it; what is left
    // over counts as a text.
    const auto *marker = dynamic_cast<const PlotEnrichement *>(selectedMarkerPtr());
    if (line) {
        setCopiedMarkerEnds(line->startPoint(), line->endPoint());
        m_copied.type = Arrow;
    } else if (image) {
        setCopiedMarkerEnds(image->rect().topLeft(), image->rect().bottomRight());
        m_copied.fileName = image->fileName();
        m_copied.type = Image;
    } else if (marker) {
        setCopiedMarkerEnds(marker->rect().topLeft(), marker->rect().bottomRight());
        m_copied.type = Text;
    } else {
        m_copied.type = None;
    }
}

QPoint Graph::pastePosition() const
{
    const QWidget *canvas = m_plot->canvas();
    const QPoint cursor = canvas->mapFromGlobal(QCursor::pos());
    // Pastes at the mouse while it is over the canvas. Otherwise, for instance when it rests on a
    // menu, the copy goes 20 pixels right of and below the original so that it does not hide it.
    return canvas->contentsRect().contains(cursor) ? cursor : m_copied.start + QPoint(20, 20);
}

void Graph::pasteMarker()
{
    switch (m_copied.type) {
    case Arrow: {
        ArrowMarker *marker = appendLine(m_copied.line, m_copied.startArrow, m_copied.endArrow);
        // Both ends move by the same 10 pixels, so length and direction stay the same and the copy
        // does not cover the original.
        marker->setStartPoint(m_copied.start + QPoint(10, 10));
        marker->setEndPoint(m_copied.end + QPoint(10, 10));
        break;
    }
    case Image: {
        ImageMarker *marker = appendImage(m_copied.fileName);
        marker->setOrigin(pastePosition());
        marker->setSize(copiedMarkerRect().size());
        break;
    }
    case Text: {
        Legend *marker = appendTextMarker();
        marker->setOrigin(pastePosition());
        // Pasted text is always horizontal, since the angle is not among the copied values.
        marker->setAngle(0);
        marker->setFrameStyle(m_copied.frameStyle);
        marker->setFont(m_copied.font);
        marker->setText(m_copied.text);
        // Text has no colour field of its own among the copied values; it shares the one of the
        // line, which setCopiedTextOptions fills.
        marker->setTextColor(m_copied.line.color);
        marker->setBackgroundColor(m_copied.backgroundColor);
        break;
    }
    case None:
        // Leaves before the redraw, so an empty copy does not cost the user the current selection.
        return;
    }
    m_plot->replot();
    deselectMarker();
}

void Graph::setCopiedMarkerEnds(const QPoint &start, const QPoint &end)
{
    m_copied.start = start;
    m_copied.end = end;
}

void Graph::setCopiedTextOptions(int frameStyle, const QString &text, const QFont &font,
                                 const QColor &textColor, const QColor &backgroundColor)
{
    m_copied.frameStyle = frameStyle;
    m_copied.text = text;
    m_copied.font = font;
    // Overwrites the colour of a copied line: the values hold one marker at a time, and the latest
    // call wins.
    m_copied.line.color = textColor;
    m_copied.backgroundColor = backgroundColor;
}

void Graph::setCopiedArrowOptions(int width, Qt::PenStyle style, const QColor &color,
                                  bool startArrow, bool endArrow, int headLength, int headAngle,
                                  bool filledHead)
{
    // The structure lists colour before style, the parameters style before colour, so the two
    // change places here.
    m_copied.line = LineLook{width, color, style, headLength, headAngle, filledHead};
    m_copied.startArrow = startArrow;
    m_copied.endArrow = endArrow;
}

// Defaults

void Graph::setTextMarkerDefaults(int frameStyle, const QFont &font, const QColor &textColor,
                                  const QColor &backgroundColor)
{
    // Read by applyTextDefaults when a new text is made; texts already in the layer keep their
    // look.
    m_textMarkerDefaults = TextLook{frameStyle, font, textColor, backgroundColor};
}

void Graph::setArrowDefaults(int width, const QColor &color, Qt::PenStyle style, int headLength,
                             int headAngle, bool filledHead)
{
    m_arrowDefaults = LineLook{width, color, style, headLength, headAngle, filledHead};
}

// The legend's text

QString Graph::legendText() const
{
    QString text;
    for (int index = 0; index < curves(); ++index) {
        const QwtPlotCurve *c = curve(index);
        if (!c || curveType(index) == ErrorBars)
            continue;
        // A function curve shows its formulas beside its title.
        const auto *function = dynamic_cast<const FunctionCurve *>(c);
        // The number is the curve's place in the layer, not its place in the legend. With error
        // bars at index 1, the curves at 0 and 2 get \c{1} and \c{3}.
        text += curveLegendCode(index + 1) + (function ? function->legend() : c->title().text())
                + QLatin1Char('\n');
    }
    return text;
}

QString Graph::pieLegendText() const
{
    const QList<int> keys = m_plot->curveKeys();
    const QwtPlotCurve *pie = keys.isEmpty() ? nullptr : m_plot->curve(keys.first());
    QString text;
    // A pie of two slices gives "\p{1} 1" and "\p{2} 2", because arg() replaces both marks with
    // the same number. An empty layer gives an empty text.
    for (int slice = 1; pie && slice <= int(pie->dataSize()); ++slice)
        text += QStringLiteral("\\p{%1} %1\n").arg(slice);
    return text;
}

void Graph::addLegendItem(const QString &name)
{
    Legend *marker = legend();
    if (!marker)
        return;
    QString text = marker->text();
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    // The count of items serves as the number of the newest curve, so the curve must already be in
    // the lists when this is called.
    marker->setText(text + curveLegendCode(curves()) + name + QLatin1Char('\n'));
}

// Has to run while the curve is still in the lists, because its type and the range check depend on
// them. The returned lines are what putLegendLines needs to undo the step.
QList<TakenCurves::LegendLine> Graph::takeLegendLines(int index)
{
    Legend *marker = legend();
    if (!marker || index < 0 || index >= curves())
        return {};
    if (isPiePlot()) {
        marker->setText(QString());
        return {};
    }

    QStringList lines = marker->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<TakenCurves::LegendLine> taken;
    // Error bars have no line, but the curves after them move one place down all the same.
    if (curveType(index) != ErrorBars) {
        // The closing brace belongs to the code, so \c{1} does not match a line with \c{10}.
        const QString code = curveLegendCode(index + 1);
        const auto first = std::find_if(lines.cbegin(), lines.cend(), [&code](const QString &line) {
            return line.contains(code);
        });
        const QString line = first == lines.cend() ? QString() : *first;
        for (int position = lines.size() - 1; !line.isEmpty() && position >= 0; --position) {
            if (lines.at(position) == line)
                taken.prepend({position, lines.takeAt(position)});
        }
    }
    // After the curve at index 1, whose code is 2, has gone, the codes from 3 on drop by one and
    // again match the places of their curves.
    marker->setText(renumbered(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), index + 2, -1));
    return taken;
}

void Graph::putLegendLines(int index, const QList<TakenCurves::LegendLine> &lines)
{
    Legend *marker = legend();
    if (!marker)
        return;
    // Renumbering comes before the insertion: the codes from index + 1 on move up to make room,
    // while the lines put back still carry their old number and must not move with them.
    QStringList text =
        renumbered(marker->text(), index + 1, 1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Positions rise, so each line lands where it was taken from. If the legend has become shorter
    // meanwhile, the line goes to the end.
    for (const TakenCurves::LegendLine &line : lines)
        text.insert(qMin(line.position, int(text.size())), line.text);
    marker->setText(text.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void Graph::updateMarkersBoundingRect()
{
    placeMarkers();
    m_plot->replot();
}

void Graph::placeMarkers()
{
    // A rescale lays the axes out again only once the event loop runs, and the markers need
    // the canvas maps of the new layout.
    m_plot->updateLayout();
    // Keys without a marker of the expected kind are passed over. Lines and pictures have their
    // rectangles brought up to date, texts only their origin.
    for (const int key : qAsConst(m_lineMarkerKeys)) {
        if (ArrowMarker *marker = arrow(key))
            marker->updateBoundingRect();
    }
    for (const int key : qAsConst(m_textMarkerKeys)) {
        if (Legend *marker = textMarker(key))
            marker->updateOrigin();
    }
    for (const int key : qAsConst(m_imageMarkerKeys)) {
        if (ImageMarker *marker = imageMarker(key))
            marker->updateBoundingRect();
    }
}

// The title

void Graph::setTitle(const QString &text)
{
    // Only the text is replaced; font, colour and alignment live in the same object and are
    // carried over.
    QwtText title = m_plot->title();
    title.setText(text);
    m_plot->setTitle(title);
    emit modifiedGraph();
}

void Graph::setTitleFont(const QFont &font)
{
    changeTitle(m_plot, [&font](QwtText &title) { title.setFont(font); });
    emit modifiedGraph();
}

void Graph::setTitleColor(const QColor &color)
{
    changeTitle(m_plot, [&color](QwtText &title) { title.setColor(color); });
    emit modifiedGraph();
}

void Graph::setTitleAlignment(int flags)
{
    changeTitle(m_plot, [flags](QwtText &title) { title.setRenderFlags(flags); });
    emit modifiedGraph();
}

void Graph::initTitle(bool on, const QFont &font)
{
    // Sets up the title without announcing a change, unlike the setters above.
    if (!on)
        return;
    QwtText title = m_plot->title();
    title.setText(tr("Title"));
    title.setFont(font);
    m_plot->setTitle(title);
}

bool Graph::titleSelected() const
{
    // There is no stored flag for a selected title: it is selected as long as its label has the
    // keyboard focus, and removeTitle depends on that.
    return m_plot->titleLabel()->hasFocus();
}

void Graph::selectTitle()
{
    if (!m_plot->hasFocus()) {
        // The layer is announced as the selected one before its title takes the focus. Selecting
        // the title always ends the selection of a marker, even when the plot had the focus
        // already.
        emit selectedGraph(this);
        m_plot->titleLabel()->setFocus(Qt::OtherFocusReason);
    }
    deselectMarker();
}

void Graph::removeTitle()
{
    // Leaves a single blank as the title, and does nothing unless the title has the focus.
    if (titleSelected())
        setTitle(QStringLiteral(" "));
}

void Graph::copyTitle()
{
    QApplication::clipboard()->setText(m_plot->title().text(), QClipboard::Clipboard);
}

void Graph::cutTitle()
{
    // The text has to reach the clipboard before it is replaced. Copying works without the focus,
    // removing does not.
    copyTitle();
    removeTitle();
}

void Graph::showTitleContextMenu()
{
    // The menu gets the actions to run for cut, copy and clear; the last one only asks for the
    // title dialog through a signal.
    execTitleMenu(&Graph::cutTitle, &Graph::copyTitle, &Graph::removeTitle,
                  [this] { emit viewTitleDialog(); });
}
