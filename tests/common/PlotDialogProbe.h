/*
 * Looks up child widgets of a plot dialog by type and object name through one template, on which
 * the tab readers and the button press are built.
 */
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

// findChild() yields null unless both name and type match, and the helpers below dereference the
// result at once, so they need an existing name.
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

// With no tabs the index is -1 and the text empty.
inline QString currentTab(const PlotDialog *dialog)
{
    return tabs(dialog)->tabText(tabs(dialog)->currentIndex());
}

inline void click(const PlotDialog *dialog, const char *button)
{
    control<QPushButton>(dialog, button)->click();
}

} // namespace PlotDialogProbe

#endif // PLOTDIALOGPROBE_H
