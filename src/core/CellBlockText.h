#ifndef CELLBLOCKTEXT_H
#define CELLBLOCKTEXT_H

#include <QString>
#include <QStringList>
#include <QStringRef>
#include <QVector>

/**
 * \brief A block of worksheet cells as clipboard text: cells separated by tabs, rows by line
 * breaks, numbers in the default locale.
 *
 * Reading splits the rows at tabs, keeping empty fields, whenever the text holds a tab, and
 * otherwise at runs of white space, so that columns of numbers from anywhere paste too. What
 * the worksheet copies thus reads back cell for cell: numbers are written with every digit
 * needed to come back exactly and read in the default locale, then in the C locale.
 */
class CellBlockText
{
public:
    explicit CellBlockText(const QString &text);

    int rowCount() const { return m_rows.size(); }
    //! The length of the longest row.
    int columnCount() const { return m_columnCount; }
    //! The cells of \a row, as many as that row has; rows outside the block have none.
    int cellCount(int row) const { return m_rows.value(row).size(); }
    //! A view into the text this block was read from, valid while the block lives.
    QStringRef cell(int row, int column) const { return m_rows.at(row).at(column); }

    //! Joins rows of cells into clipboard text, with no line break after the last row.
    static QString join(const QVector<QStringList> &rows);
    //! \a value in the default locale in \a format ('e', 'E', 'f', 'g' or 'G'), with the
    //! fewest digits that read back as the same number and without group separators.
    static QString numberText(double value, char format);
    //! The number \a text shows in the default locale, else in the C locale.
    static double readNumber(const QStringRef &text, bool *ok);

private:
    QString m_text;
    QVector<QVector<QStringRef>> m_rows;
    int m_columnCount = 0;
};

#endif // CELLBLOCKTEXT_H
