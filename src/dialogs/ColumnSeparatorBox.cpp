/*
 * An editable combo box translates between a separator string and what the user sees or types.
 * Text on its way out has the words TAB and SPACE replaced first and the backslash codes resolved
 * last. On the way in, a separator is matched against the resolved entries and otherwise shown in
 * codes.
 */
#include "dialogs/ColumnSeparatorBox.h"

#include "dialogs/AsciiImportOptions.h"

namespace {

QString tabWord()
{
    return ColumnSeparatorBox::tr("TAB");
}

QString spaceWord()
{
    return ColumnSeparatorBox::tr("SPACE");
}

// For example, ";TAB" with a tab character as the replacement becomes a semicolon followed by that
// tab.
QString resolved(QString text, const QString &tab, Qt::CaseSensitivity spaceCase)
{
    text.replace(tabWord(), tab, Qt::CaseInsensitive);
    text.replace(spaceWord(), QStringLiteral(" "), spaceCase);
    return AsciiImportOptions::separatorFromCodes(text);
}

} // namespace

ColumnSeparatorBox::ColumnSeparatorBox(QWidget *parent) : QComboBox(parent)
{
    // The box must be editable before setCompleter(), which acts on its line edit.
    setEditable(true);
    fillItems();
    // Completing would turn a typed "," or ";" into the entry with TAB that begins with it.
    setCompleter(nullptr);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ColumnSeparatorBox::fillItems()
{
    clear();
    const QString tab = tabWord();
    const QString space = spaceWord();
    addItems({tab, space, QLatin1Char(';') + tab, QLatin1Char(',') + tab, QLatin1Char(';') + space,
              QLatin1Char(',') + space, QStringLiteral(";"), QStringLiteral(",")});
}

QString ColumnSeparatorBox::separator(const QString &tab, Qt::CaseSensitivity spaceCase) const
{
    return resolved(currentText(), tab, spaceCase);
}

void ColumnSeparatorBox::setSeparator(const QString &separator)
{
    // A comma with a tab selects the fourth entry; "|" matches none and becomes free text.
    for (int i = 0; i < count(); ++i) {
        if (resolved(itemText(i), QStringLiteral("\t"), Qt::CaseSensitive) == separator) {
            setCurrentIndex(i);
            return;
        }
    }
    setEditText(AsciiImportOptions::separatorCodes(separator));
}

QString ColumnSeparatorBox::rules()
{
    return tr("The column separator can be customized. The following special codes can be used:\n\\t for a TAB "
              "character \n\\s for a SPACE")
           + QLatin1Char('\n')
           + tr("The separator must not contain the following characters: 0-9eE.+-");
}
