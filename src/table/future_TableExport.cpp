// The worksheet part's dialogs for its size and its TeX export.

#include "table/future_Table.h"

#include "core/column/Column.h"
#include "table/TeXTableSettings.h"
#include "widgets/WaitCursor.h"

#include "ui_dimensionsdialog.h"

#include <QDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <memory>

// Both spin boxes start from the current counts, and any result other than acceptance leaves the
// table untouched.
void future::Table::dimensionsDialog()
{
    QDialog dialog;
    Ui::DimensionsDialog ui;
    ui.setupUi(&dialog);
    dialog.setWindowTitle(tr("Set Table Dimensions"));
    ui.columnsSpinBox->setValue(columnCount());
    ui.rowsSpinBox->setValue(rowCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    setColumnCount(ui.columnsSpinBox->value());
    setRowCount(ui.rowsSpinBox->value());
}

// Opens nothing itself: it emits the request with this table, and a receiver has to show the
// dialog.
void future::Table::showTeXTableExportDialog()
{
    emit texTableExportRequested(this);
}

bool future::Table::export_to_TeX(QString fileName, TeXTableSettings &settings)
{
    // Held by pointer so that a failure can drop the wait cursor before its message box opens; on
    // success it goes at the return.
    auto wait = std::make_unique<WaitCursor>();
    const auto fail = [&] {
        wait.reset();
        QMessageBox::critical(nullptr, tr("TeX Export Error"),
                              tr("Could not write to file: <br><h4>%1</h4><p>Please verify that "
                                 "you have the right to write to this location!")
                                  .arg(fileName),
                              QMessageBox::Ok);
        return false;
    };
    // Text goes to a temporary file that replaces the target only in commit(), so a failed export
    // leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail();

    QList<int> columns;
    int firstRow = 0;
    int lastRow = qMax(rowCount() - 1, 0);
    // Selected columns may have gaps, so they are listed one by one, while the rows are a single
    // span from the first selected to the last.
    if (m_view && m_view->selectedColumnCount() > 0) {
        for (int i = 0; i < columnCount(); ++i) {
            if (m_view->isColumnSelected(i))
                columns << i;
        }
        firstRow = m_view->firstSelectedRow();
        lastRow = m_view->lastSelectedRow();
    } else {
        for (int i = 0; i < columnCount(); ++i)
            columns << i;
    }

    // Indexed by the enum value, so the letters must keep the enum's order; any value but Left and
    // Right falls back to centred.
    const QChar alignments[] = {QLatin1Char('l'), QLatin1Char('c'), QLatin1Char('r')};
    const int alignment = settings.columns_alignment;
    const QChar letter = alignment == TeXTableSettings::Left || alignment == TeXTableSettings::Right
                             ? alignments[alignment]
                             : alignments[TeXTableSettings::Center];

    QTextStream out(&file);
    if (settings.with_caption)
        out << "\\begin{table} \n \\caption{" << name() << "}\n";
    // Three centred columns give {|*{3}{c|}}: one rule at the left, then one after each column.
    out << "\\begin{tabular}{|*{" << columns.size() << "}{" << letter << "|}}\n";
    out << "\\hline \n";
    if (settings.with_labels) {
        QStringList names;
        for (int i : columns)
            names << column(i)->name();
        out << names.join(QLatin1String(" & ")) << "\\\\ \\hline \n";
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        QStringList cells;
        for (int i : columns)
            cells << text(row, i);
        out << cells.join(QLatin1String(" & ")) << " \\\\ \\hline \n ";
    }
    out << "\\end{tabular} \n";
    if (settings.with_caption)
        out << "\\end{table} \n";
    // The stream buffers its text: unless flushed first, its status could miss a write error and
    // commit() could come before the last text. A bad status skips commit(), and the temporary
    // file is dropped.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        return fail();
    return true;
}
