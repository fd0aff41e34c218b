#ifndef TEXTFORMATBUTTONS_H
#define TEXTFORMATBUTTONS_H

#include <QWidget>

#include "widgets/SymbolDialog.h"

class QPushButton;
class QTextEdit;

/**
 * \brief A row of buttons that mark up the text of a label editor.
 *
 * The buttons wrap the editor's selection in the tags of the label language (sub- and
 * superscript, underline, italics, bold, curve reference) and open character choosers whose
 * characters go into the editor.
 */
class TextFormatButtons : public QWidget
{
    Q_OBJECT

public:
    //! Acts on \a textEdit, which it does not own.
    explicit TextFormatButtons(QTextEdit *textEdit, QWidget *parent = nullptr);

    void toggleCurveButton(bool show);

private slots:
    void addSubscript();
    void addSuperscript();
    void addUnderline();
    void addItalics();
    void addBold();
    void addCurve();
    void showLowerGreek();
    void showUpperGreek();
    void showMathSymbols();
    void showArrowSymbols();
    void addSymbol(const QString &letter);

private:
    QPushButton *addButton(const QString &text, const QFont &font);
    void formatText(const QString &prefix, const QString &suffix);
    void showCharSet(SymbolDialog::CharSet charSet);

    QTextEdit *connectedTextEdit;
    QPushButton *buttonCurve;
    QPushButton *buttonSubscript;
    QPushButton *buttonSuperscript;
    QPushButton *buttonLowerGreek;
    QPushButton *buttonUpperGreek;
    QPushButton *buttonMathSymbols;
    QPushButton *buttonArrowSymbols;
    QPushButton *buttonBold;
    QPushButton *buttonItalics;
    QPushButton *buttonUnderline;
};

#endif // TEXTFORMATBUTTONS_H
