#include "core/CellBlockText.h"

#include <QLocale>

#include <algorithm>

namespace {

// The lines of \a text, broken at "\n", "\r\n" or "\r"; empty lines stay.
QVector<QStringRef> lines(const QStringRef &text)
{
    QVector<QStringRef> result;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        result << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    result << text.mid(start);
    return result;
}

// The fields of \a line between runs of white space; an empty line is one empty field.
QVector<QStringRef> blankSeparatedFields(const QStringRef &line)
{
    const QStringRef trimmed = line.trimmed();
    QVector<QStringRef> fields;
    int start = 0;
    int i = 0;
    while (i < trimmed.size()) {
        if (!trimmed.at(i).isSpace()) {
            ++i;
            continue;
        }
        fields << trimmed.mid(start, i - start);
        while (i < trimmed.size() && trimmed.at(i).isSpace())
            ++i;
        start = i;
    }
    fields << trimmed.mid(start);
    return fields;
}

} // namespace

CellBlockText::CellBlockText(const QString &text) : m_text(text)
{
    const bool tabbed = m_text.contains(QLatin1Char('\t'));
    QStringRef body(&m_text);
    if (tabbed) {
        // Cells may begin or end with blanks, so only the line break that many programs put
        // after the last row is dropped.
        if (body.endsWith(QLatin1String("\r\n")))
            body.chop(2);
        else if (body.endsWith(QLatin1Char('\n')) || body.endsWith(QLatin1Char('\r')))
            body.chop(1);
    } else {
        body = body.trimmed();
    }
    for (const QStringRef &line : lines(body)) {
        m_rows << (tabbed ? line.split(QLatin1Char('\t')) : blankSeparatedFields(line));
        m_columnCount = std::max(m_columnCount, m_rows.last().size());
    }
}

QString CellBlockText::join(const QVector<QStringList> &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows)
        lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

QString CellBlockText::numberText(double value, char format)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, format, QLocale::FloatingPointShortest);
}

double CellBlockText::readNumber(const QStringRef &text, bool *ok)
{
    const double value = QLocale().toDouble(text, ok);
    return *ok ? value : QLocale::c().toDouble(text, ok);
}
