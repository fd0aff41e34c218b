#ifndef FITTEST_H
#define FITTEST_H

#include "common/CurveAnalysisTest.h"
#include "common/CurveThrough.h"
#include "core/column/Column.h"
#include "plot2d/DataCurve.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtErrorPlotCurve.h"
#include "table/Table.h"

#include <QList>
#include <QString>
#include <QVector>

#include <cmath>
#include <vector>

// The base of tests of fits: curves of worksheet data with error bars, worksheets of errors.
class FitTest : public CurveAnalysisTest
{
    Q_OBJECT

protected:
    using Values = std::vector<double>;

    // A worksheet Data of columns x, y and, where given, xerr and yerr, with a line curve of
    // y over x in the layer carrying error bars of the error columns given, x errors first.
    DataCurve *plotData(const Values &x, const Values &y, const Values &xErrors = {},
                        const Values &yErrors = {})
    {
        QList<Column *> columns{newColumn("x", x), newColumn("y", y)};
        if (!xErrors.empty())
            columns << newColumn("xerr", xErrors);
        if (!yErrors.empty())
            columns << newColumn("yerr", yErrors);
        Table *table = m_main->newTable(QStringLiteral("Data"), QString(), columns);
        if (!m_layer->insertCurve(table, "Data_x", "Data_y", Graph::Line))
            return nullptr;
        auto *master = static_cast<DataCurve *>(m_layer->curve(QStringLiteral("Data_y")));
        if (!xErrors.empty())
            addErrorBars(master, 0, "Data_xerr");
        if (!yErrors.empty())
            addErrorBars(master, 1, "Data_yerr");
        return master;
    }

    void addErrorBars(DataCurve *master, int direction, const QString &column)
    {
        auto *bars = new QwtErrorPlotCurve(direction, master->table(), column);
        m_layer->insertPlotItem(bars, Graph::ErrorBars);
        bars->setMasterCurve(master);
    }

    // The line y = 2x + 1 through x = 1, 2, 3 in the layer, titled Line1.
    void plotExactLine()
    {
        plotCurveThrough(m_layer, {{1, 3}, {2, 5}, {3, 7}}, QStringLiteral("Line1"));
    }

    // A worksheet Errors of one column e holding \a values.
    void errorColumn(const Values &values)
    {
        m_main->newTable(QStringLiteral("Errors"), QString(), {newColumn("e", values)});
    }

    // A column of \a values in which NaN stands for an empty cell.
    static Column *newColumn(const QString &name, const Values &values)
    {
        auto *column = new Column(name, QVector<double>(values.cbegin(), values.cend()));
        for (size_t row = 0; row < values.size(); ++row)
            if (std::isnan(values[row]))
                column->setInvalidAt(int(row));
        return column;
    }
};

#endif // FITTEST_H
