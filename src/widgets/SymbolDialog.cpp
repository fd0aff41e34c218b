/*
 * Builds a grid of flat buttons from ranges of code points and reports the chosen character
 * through addLetter(). charTable() picks the ranges and the column count, and initCharSet() turns
 * them into numbered buttons. A click reaches getChar() with the button's id, while Return reaches
 * addCurrentChar(), which looks for the focused button. Either way the button's text is what is
 * sent, so it must be the bare character.
 */
#include "widgets/SymbolDialog.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

using CodeRange = std::pair<char16_t, char16_t>; // first and last code point, both included

// The buttons follow the order of the ranges, which need not rise: U+00B1 stands between U+2212
// and U+2213 in the mathematical set.
struct CharTable {
    std::vector<CodeRange> ranges;
    int columns;
};

// The upper-case Greek block has no character at U+03A2, hence the two ranges.
CharTable charTable(SymbolDialog::CharSet charSet)
{
    switch (charSet) {
    case SymbolDialog::lowerGreek:
        // 25 + 1 + 1 + 2 = 29 characters, which fill five rows of five and leave four in a sixth.
        return {{{0x03b1, 0x03c9}, {0x03d1, 0x03d1}, {0x03d5, 0x03d5}, {0x03f0, 0x03f1}}, 5};
    case SymbolDialog::upperGreek:
        return {{{0x0391, 0x03a1}, {0x03a3, 0x03a9}}, 5};
    case SymbolDialog::mathSymbols:
        return {{{0x2200, 0x220d},
                 {0x220f, 0x2212},
                 {0x00b1, 0x00b1},
                 {0x2213, 0x2213},
                 {0x2217, 0x221e},
                 {0x2222, 0x2222},
                 {0x2227, 0x2230},
                 {0x223f, 0x223f},
                 {0x2245, 0x2245},
                 {0x2248, 0x2248},
                 {0x2254, 0x2255},
                 {0x2259, 0x2259},
                 {0x225f, 0x2267},
                 {0x226a, 0x226b},
                 {0x2282, 0x2289},
                 {0x210f, 0x210f},
                 {0x212b, 0x212b},
                 {0x2030, 0x2031}},
                8};
    case SymbolDialog::arrowSymbols:
        return {{{0x2190, 0x219b}, {0x21a4, 0x21a7}, {0x21cd, 0x21d5}, {0x21e6, 0x21e9}}, 6};
    default:
        return {{{0x2153, 0x216b}, {0x2170, 0x217b}}, 8};
    }
}

} // namespace

SymbolDialog::SymbolDialog(CharSet charSet, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);

    buttons = new QButtonGroup(this);
    mainLayout = new QVBoxLayout(this);
    gridLayout = new QGridLayout();
    // The button group and the grid must exist by now, as initCharSet() fills both.
    initCharSet(charSet);

    closeButton = new QPushButton(this);
    mainLayout->addLayout(gridLayout);
    mainLayout->addWidget(closeButton);

    languageChange();

    connect(buttons, &QButtonGroup::idClicked, this, &SymbolDialog::getChar);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    auto *confirm =
        new QShortcut(QKeySequence(Qt::Key_Return), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(confirm, &QShortcut::activated, this, &SymbolDialog::addCurrentChar);
}

void SymbolDialog::initCharSet(CharSet charSet)
{
    const CharTable table = charTable(charSet);
    for (const CodeRange &range : table.ranges) {
        // A range must end below U+FFFF: there code would wrap to 0 and the loop would never end.
        for (char16_t code = range.first; code <= range.second; ++code) {
            auto *button = new QPushButton(QString(QChar(code)), this);
            button->setMaximumWidth(40);
            button->setFlat(true);
            button->setAutoDefault(false);
            // numChars still counts the buttons before this one: the eighth gets id 8 and, with 5
            // columns, row 7 / 5 = 1 and column 7 % 5 = 2.
            buttons->addButton(button, numChars + 1);
            gridLayout->addWidget(button, numChars / table.columns, numChars % table.columns);
            ++numChars;
        }
    }
}

void SymbolDialog::languageChange()
{
    setWindowTitle(tr("Choose Symbol"));
    closeButton->setText(tr("&Close"));
}

void SymbolDialog::getChar(int id)
{
    if (QAbstractButton *button = buttons->button(id))
        emit addLetter(button->text());
}

void SymbolDialog::addCurrentChar()
{
    // With the focus on the close button, which is not in the group, nothing is emitted.
    for (QAbstractButton *button : buttons->buttons()) {
        if (button->hasFocus()) {
            emit addLetter(button->text());
            return;
        }
    }
}

void SymbolDialog::focusInEvent(QFocusEvent *event)
{
    QDialog::focusInEvent(event);
    // Focus given to the dialog itself moves on to the first character, so the keyboard can pick
    // at once.
    if (QAbstractButton *first = buttons->button(1))
        first->setFocus(Qt::TabFocusReason);
}
