/*
 * Lays out a row of buttons that edit the text of a connected QTextEdit. The tag buttons go
 * through formatText(), which wraps the selection or leaves the caret between empty tags. The
 * character buttons go through showCharSet(), which opens a SymbolDialog whose addLetter() signal
 * leads to addSymbol(). Both paths use the editor through a plain pointer, so it must still exist
 * whenever a button is clicked or a character is picked.
 */
#include "widgets/TextFormatButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Characters and tags smaller than this are hard to tell apart on buttons and in the choosers.
constexpr int minimumCharPointSize = 14;

} // namespace

TextFormatButtons::TextFormatButtons(QTextEdit *textEdit, QWidget *parent)
    : QWidget(parent), connectedTextEdit(textEdit)
{
    // addButton() appends to layout(), so the layout has to be installed before the first button,
    // and the order of the calls is the order of the row. The stretches at both ends keep it
    // centred.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();

    QFont font = this->font();
    font.setPointSize(minimumCharPointSize);

    buttonCurve = addButton(QString(), font);
    buttonCurve->setIcon(QIcon(QStringLiteral(":/lineSymbol.xpm")));
    buttonSubscript = addButton(QString(), font);
    buttonSubscript->setIcon(QIcon(QStringLiteral(":/index.xpm")));
    buttonSuperscript = addButton(QString(), font);
    buttonSuperscript->setIcon(QIcon(QStringLiteral(":/exp.xpm")));
    for (QPushButton *button : {buttonCurve, buttonSubscript, buttonSuperscript})
        button->setMinimumHeight(35);

    buttonLowerGreek = addButton(QString(QChar(0x3b1)), font);
    buttonUpperGreek = addButton(QString(QChar(0x393)), font);
    buttonMathSymbols = addButton(QString(QChar(0x222b)), font);
    buttonArrowSymbols = addButton(QString(QChar(0x2192)), font);

    // Bold, italic and underline each start from a copy of the plain font, so no style carries
    // over to the next button.
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    buttonBold = addButton(tr("B", "Button bold"), bold);
    QFont italic = font;
    italic.setItalic(true);
    buttonItalics = addButton(tr("It", "Button italics"), italic);
    QFont underline = font;
    underline.setUnderline(true);
    buttonUnderline = addButton(tr("U", "Button underline"), underline);

    layout->addStretch();

    connect(buttonCurve, &QPushButton::clicked, this, &TextFormatButtons::addCurve);
    connect(buttonSubscript, &QPushButton::clicked, this, &TextFormatButtons::addSubscript);
    connect(buttonSuperscript, &QPushButton::clicked, this, &TextFormatButtons::addSuperscript);
    connect(buttonLowerGreek, &QPushButton::clicked, this, &TextFormatButtons::showLowerGreek);
    connect(buttonUpperGreek, &QPushButton::clicked, this, &TextFormatButtons::showUpperGreek);
    connect(buttonMathSymbols, &QPushButton::clicked, this, &TextFormatButtons::showMathSymbols);
    connect(buttonArrowSymbols, &QPushButton::clicked, this, &TextFormatButtons::showArrowSymbols);
    connect(buttonBold, &QPushButton::clicked, this, &TextFormatButtons::addBold);
    connect(buttonItalics, &QPushButton::clicked, this, &TextFormatButtons::addItalics);
    connect(buttonUnderline, &QPushButton::clicked, this, &TextFormatButtons::addUnderline);
}

QPushButton *TextFormatButtons::addButton(const QString &text, const QFont &font)
{
    auto *button = new QPushButton(text, this);
    button->setMaximumWidth(40);
    button->setFont(font);
    layout()->addWidget(button);
    return button;
}

void TextFormatButtons::toggleCurveButton(bool show)
{
    buttonCurve->setVisible(show);
}

void TextFormatButtons::addSubscript()
{
    formatText(QStringLiteral("<sub>"), QStringLiteral("</sub>"));
}

void TextFormatButtons::addSuperscript()
{
    formatText(QStringLiteral("<sup>"), QStringLiteral("</sup>"));
}

void TextFormatButtons::addUnderline()
{
    formatText(QStringLiteral("<u>"), QStringLiteral("</u>"));
}

void TextFormatButtons::addItalics()
{
    formatText(QStringLiteral("<i>"), QStringLiteral("</i>"));
}

void TextFormatButtons::addBold()
{
    formatText(QStringLiteral("<b>"), QStringLiteral("</b>"));
}

void TextFormatButtons::addCurve()
{
    // The doubled backslash is C++ escaping: a selected 2 becomes \c{2} in the editor.
    formatText(QStringLiteral("\\c{"), QStringLiteral("}"));
}

void TextFormatButtons::showLowerGreek()
{
    showCharSet(SymbolDialog::lowerGreek);
}

void TextFormatButtons::showUpperGreek()
{
    showCharSet(SymbolDialog::upperGreek);
}

void TextFormatButtons::showMathSymbols()
{
    showCharSet(SymbolDialog::mathSymbols);
}

void TextFormatButtons::showArrowSymbols()
{
    showCharSet(SymbolDialog::arrowSymbols);
}

void TextFormatButtons::addSymbol(const QString &letter)
{
    // The letter replaces a selection, if there is one. The focus is not moved, so several
    // characters can be picked from the chooser in a row.
    connectedTextEdit->textCursor().insertText(letter);
}

void TextFormatButtons::formatText(const QString &prefix, const QString &suffix)
{
    QTextCursor cursor = connectedTextEdit->textCursor();
    // Read before the insertion, which replaces the selection. Line breaks arrive as U+2029, which
    // insertText() turns into paragraphs again.
    const QString markedText = cursor.selectedText();
    // With nothing selected, the subscript tags insert 5 + 6 = 11 characters, and the caret then
    // steps back 6 to stand right after the opening tag.
    cursor.insertText(prefix + markedText + suffix);
    // With nothing to wrap the caret goes between the tags, ready for typing; otherwise it
    // stays behind the closing tag.
    if (markedText.isEmpty())
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor,
                            suffix.length());
    // textCursor() gave a copy, so the editor's caret follows only when the cursor is handed back.
    connectedTextEdit->setTextCursor(cursor);
    connectedTextEdit->setFocus();
}

void TextFormatButtons::showCharSet(SymbolDialog::CharSet charSet)
{
    // A new chooser is made per call, so several may be open together. It is deleted when closed,
    // or along with this widget, its parent.
    auto *dialog = new SymbolDialog(charSet, this, Qt::Tool);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QFont font = connectedTextEdit->font();
    // A font sized in pixels reports a point size of -1 and so gets 14 as well, while an 18 point
    // font stays as it is.
    if (font.pointSize() < minimumCharPointSize)
        font.setPointSize(minimumCharPointSize);
    dialog->setFont(font);
    connect(dialog, &SymbolDialog::addLetter, this, &TextFormatButtons::addSymbol);
    dialog->show();
    // The dialog's focusInEvent() passes this focus on to its first character button.
    dialog->setFocus();
}
