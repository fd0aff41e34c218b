// The main window's graph windows made from a function, from curve descriptions and from
// matrices.

#include "app/ApplicationWindow.h"

#include "core/AssociationMark.h"
#include "matrix/Matrix.h"
#include "plot2d/CurveLayout.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "table/Table.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <algorithm>

namespace {

//! One curve description, "table: x(X), y(Y)" with an optional ", e(xErr)" or ", e(yErr)",
//! taken apart into the table's name and the columns' short names.
struct CurveDescription {
    explicit CurveDescription(const QString &text)
    {
        const int colon = text.indexOf(QLatin1Char(':'));
        table = text.left(colon);
        const int xEnd = text.indexOf(AssociationMark::x);
        x = between(text, colon, xEnd);
        const int yEnd = text.indexOf(AssociationMark::y);
        y = between(text, text.indexOf(QLatin1Char(','), xEnd), yEnd);
        if (text.contains(AssociationMark::yErr) || text.contains(AssociationMark::xErr)) {
            errorDirection = text.contains(AssociationMark::yErr) ? 1 : 0;
            error = between(
                text, text.indexOf(QLatin1Char(','), yEnd),
                text.indexOf(errorDirection == 1 ? AssociationMark::yErr : AssociationMark::xErr));
        }
    }

    //! The text from two characters after \a separator, which skips ", " or ": ", up to \a end.
    static QString between(const QString &text, int separator, int end)
    {
        return text.mid(separator + 2, end - separator - 2);
    }

    bool isErrorBars() const { return errorDirection >= 0; }
    QString fullName(const QString &column) const { return table + QLatin1Char('_') + column; }

    QString table;
    QString x;
    QString y;
    QString error;
    //! 0 for errors of X, 1 for errors of Y, -1 for a data curve.
    int errorDirection = -1;
};

Matrix *activeMatrix(const ApplicationWindow &app)
{
    return qobject_cast<Matrix *>(app.workspace()->activeProjectWindow());
}

} // namespace

bool ApplicationWindow::newFunctionPlot(int type, const QStringList &formulas, const QString &var,
                                        const QList<double> &ranges, int points)
{
    MultiLayer *plot = newGraph(tr("Graph"));
    if (!plot->activeGraph()->addFunctionCurve(this, type, formulas, var, ranges, points))
        return false;
    updateFunctionLists(type, formulas);
    return true;
}

MultiLayer *ApplicationWindow::multilayerPlot(const QStringList &curves)
{
    const WaitCursor waitCursor;
    MultiLayer *plot = multilayerPlot(makeUniqueWindowName(tr("Graph")));
    Graph *layer = plot->addLayer();
    setPreferences(layer);
    const int style = m_settings.plot2DSettings.defaultCurveStyle;
    polishGraph(layer, style);

    QList<CurveDescription> descriptions;
    for (const QString &text : curves)
        descriptions << CurveDescription(text);
    const int errorDescriptions =
        int(std::count_if(descriptions.cbegin(), descriptions.cend(),
                          [](const CurveDescription &d) { return d.isErrorBars(); }));
    for (const CurveDescription &description : descriptions) {
        // The plot wizard names only existing worksheets; a vanished one plots nothing.
        Table *table = this->table(description.table);
        if (!table)
            continue;
        const QString xName = description.fullName(description.x);
        const QString yName = description.fullName(description.y);
        if (description.isErrorBars()) {
            // Bars need the data curve of their columns, described before them.
            layer->addErrorBars(xName, yName, table, description.fullName(description.error),
                                description.errorDirection);
        } else if (layer->insertCurve(table, xName, yName, style)) {
            CurveLayout layout =
                layer->initCurveLayout(style, int(descriptions.size()) - errorDescriptions);
            layout.lineWidth = m_settings.plot2DSettings.defaultCurveLineWidth;
            layout.symbolSize = m_settings.plot2DSettings.defaultSymbolSize;
            layer->updateCurveLayout(layer->curves() - 1, &layout);
        }
    }
    layer->newLegend();
    layer->updatePlot();
    // Fitting the layer to the window must not scale its fonts down from the layer's first size.
    layOutNewLayers(plot);
    customMenu(plot);
    emit modified();
    return plot;
}

MultiLayer *ApplicationWindow::plotSpectrogram(Matrix *matrix, int type)
{
    if (!matrix)
        return nullptr;
    const WaitCursor waitCursor;
    MultiLayer *plot = multilayerPlot(makeUniqueWindowName(tr("Graph")));
    Graph *layer = plot->addLayer();
    setPreferences(layer);
    layer->plotSpectrogram(matrix, type);
    layOutNewLayers(plot);
    emit modified();
    return plot;
}

MultiLayer *ApplicationWindow::plotColorMap(Matrix *matrix)
{
    return plotSpectrogram(matrix, Graph::ColorMap);
}

MultiLayer *ApplicationWindow::plotContour(Matrix *matrix)
{
    return plotSpectrogram(matrix, Graph::ContourMap);
}

MultiLayer *ApplicationWindow::plotGrayScale(Matrix *matrix)
{
    return plotSpectrogram(matrix, Graph::GrayMap);
}

void ApplicationWindow::plotColorMap()
{
    plotColorMap(activeMatrix(*this));
}

void ApplicationWindow::plotContour()
{
    plotContour(activeMatrix(*this));
}

void ApplicationWindow::plotGrayScale()
{
    plotGrayScale(activeMatrix(*this));
}
