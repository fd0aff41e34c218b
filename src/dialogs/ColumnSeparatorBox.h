#ifndef COLUMNSEPARATORBOX_H
#define COLUMNSEPARATORBOX_H

#include <QComboBox>

/**
 * \brief The editable box in which the ASCII import and export take the column separator:
 * entries that name TAB and SPACE in words, and free text in which "\t" and "\s" stand for
 * those characters.
 */
class ColumnSeparatorBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ColumnSeparatorBox(QWidget *parent = nullptr);

    //! The current text with the word TAB, in any letter case, read as \a tab, the word SPACE,
    //! in the letter case \a spaceCase asks, read as a space, and the codes resolved.
    QString separator(const QString &tab = QStringLiteral("\t"),
                      Qt::CaseSensitivity spaceCase = Qt::CaseInsensitive) const;
    //! Selects the entry that stands for \a separator, or shows it as the box's text in codes.
    void setSeparator(const QString &separator);

    //! Lists the eight separators anew, in the current language; the text goes with them.
    void fillItems();

    //! What the box accepts, for its tool tips and the dialogs' help.
    static QString rules();
};

#endif // COLUMNSEPARATORBOX_H
