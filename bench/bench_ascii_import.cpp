#include "NumericCsv.h"
#include "Timing.h"

#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "core/column/Column.h"
#include "dialogs/ImportASCIIDialog.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Workspace.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QUndoStack>
#include <QVector>

#include <benchmark/benchmark.h>

#include <charconv>
#include <vector>

// The main window's import of a numeric CSV of 1,000,000 rows and 4 columns (made here, never
// kept) appended as new rows below a worksheet of the same size, against the cheapest honest
// code for the same work in the same run: the file read whole, its numbers parsed with
// std::from_chars into one fresh block per column of twice the rows, whose first half takes
// the worksheet's present values. The rows join whole columns at a time, with no undo step
// per cell. ratio = new rows / floor; target: below 3.

namespace {

constexpr int Rows = 1000000;
constexpr int Columns = 4;

void importFile(ApplicationWindow &main, const QString &file, ImportASCIIDialog::ImportMode mode)
{
    main.importASCII({file}, mode, QStringLiteral(","), 0, true, false, false, true, QLocale::c());
}

//! The seconds that reading \a path below the \a present values of the columns takes into
//! fresh blocks.
double floorSeconds(const QString &path, const QVector<QVector<double>> &present)
{
    std::vector<std::vector<double>> columns(Columns);
    const double seconds = secondsFor([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        for (int j = 0; j < Columns; ++j) {
            columns[size_t(j)].reserve(size_t(present[j].size()) + Rows);
            columns[size_t(j)].assign(present[j].cbegin(), present[j].cend());
        }
        const char *at = bytes.constData();
        const char *end = at + bytes.size();
        // The first line names the columns.
        while (at < end && *at != '\n')
            ++at;
        while (++at < end) {
            for (std::vector<double> &column : columns) {
                double value = 0;
                at = std::from_chars(at, end, value).ptr + 1;
                column.push_back(value);
            }
            --at;
        }
    });
    if (columns.back().size() != size_t(2 * Rows))
        return -1;
    return seconds;
}

void BM_ImportAsNewRows(benchmark::State &state)
{
    const NumericCsv csv(Rows, Columns);
    ApplicationWindow main;
    SideBySide sides;
    for (auto _ : state) {
        importFile(main, csv.path(), ImportASCIIDialog::NewTables);
        auto *table = qobject_cast<Table *>(main.windowsList().value(0));
        if (!table || table->numRows() != Rows) {
            state.SkipWithError("the new table lost rows");
            return;
        }
        main.workspace()->setActiveSubWindow(table->frame());
        // The worksheet's values as they are before the import, shared, not copied.
        QVector<QVector<double>> present;
        for (int j = 0; j < Columns; ++j)
            present << table->column(j)->numbers();
        double floor = 0;
        sides.round(
            [&] {
                return secondsFor(
                    [&] { importFile(main, csv.path(), ImportASCIIDialog::NewRows); });
            },
            [&] { return floor = floorSeconds(csv.path(), present); });
        if (table->numRows() != 2 * Rows || table->numCols() != Columns || floor < 0) {
            state.SkipWithError("the merge or the floor lost rows or columns");
            return;
        }
        // The removal and the history it lands in go, so that every round starts empty.
        table->table()->remove();
        main.project()->undoStack()->clear();
    }
    sides.report(state);
}
BENCHMARK(BM_ImportAsNewRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
