#include "NumericCsv.h"
#include "Timing.h"

#include "app/ApplicationWindow.h"
#include "core/Project.h"
#include "dialogs/ImportASCIIDialog.h"
#include "table/Table.h"
#include "table/future_Table.h"
#include "widgets/Workspace.h"

#include <QMdiSubWindow>
#include <QUndoStack>

#include <benchmark/benchmark.h>

// The main window's import of a numeric CSV of 1,000,000 rows and 4 columns (made here, never
// kept) appended as new rows below a worksheet of the same size, against importing the same
// file as a new worksheet in the same run, which also gives that worksheet. The rows join
// whole columns at a time, with no undo step per cell. ratio = new rows / new table;
// target: below 1.5.

namespace {

constexpr int Rows = 1000000;
constexpr int Columns = 4;

void importFile(ApplicationWindow &main, const QString &file, ImportASCIIDialog::ImportMode mode)
{
    main.importASCII({file}, mode, QStringLiteral(","), 0, true, false, false, true, QLocale::c());
}

void BM_ImportAsNewRows(benchmark::State &state)
{
    const NumericCsv csv(Rows, Columns);
    ApplicationWindow main;
    SideBySide sides;
    for (auto _ : state) {
        const double tableSeconds =
            secondsFor([&] { importFile(main, csv.path(), ImportASCIIDialog::NewTables); });
        auto *table = qobject_cast<Table *>(main.windowsList().value(0));
        if (!table || table->numRows() != Rows) {
            state.SkipWithError("the new table lost rows");
            return;
        }
        main.workspace()->setActiveSubWindow(table->frame());
        // The rows go into the worksheet just imported: this order cannot alternate.
        sides.add(secondsFor([&] { importFile(main, csv.path(), ImportASCIIDialog::NewRows); }),
                  tableSeconds);
        if (table->numRows() != 2 * Rows || table->numCols() != Columns) {
            state.SkipWithError("the merge lost rows or columns");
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
