#ifndef PLOTDIALOGPROBE_H
#define PLOTDIALOGPROBE_H

#include "app/ApplicationWindow.h"
#include "dialogs/PlotDialog.h"
#include "table/Table.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

// What the plot details tests look at and press in the dialog, found by object name.
namespace PlotDialogProbe {

template <class Widget = QComboBox>
Widget *control(const PlotDialog *dialog, const char *name)
{
    return dialog->findChild<Widget *>(QLatin1String(name));
}

inline QTabWidget *tabs(const PlotDialog *dialog)
{
    return control<QTabWidget>(dialog, "privateTabWidget");
}

inline QStringList tabTexts(const PlotDialog *dialog)
{
    QStringList texts;
    for (int i = 0; i < tabs(dialog)->count(); ++i)
        texts << tabs(dialog)->tabText(i);
    return texts;
}

inline QString currentTab(const PlotDialog *dialog)
{
    return tabs(dialog)->tabText(tabs(dialog)->currentIndex());
}

inline void click(const PlotDialog *dialog, const char *button)
{
    control<QPushButton>(dialog, button)->click();
}

//! A worksheet \a name of \a main with columns A (X), B, C, ... (Y), cell (row, column) holding
//! \a value(row, column).
template <class Value>
Table *letteredTable(ApplicationWindow &main, const QString &name, int rows, int columns, Value value)
{
    Table *table = main.newTable(rows, columns, name);
    for (int column = 0; column < columns; ++column) {
        table->setColName(column, QString(QChar('A' + column)));
        table->setColPlotDesignation(column, column == 0 ? Kelvaro::X : Kelvaro::Y);
        for (int row = 0; row < rows; ++row)
            table->setCell(row, column, value(row, column));
    }
    return table;
}

} // namespace PlotDialogProbe

#endif // PLOTDIALOGPROBE_H
