#ifndef NUMERICCSV_H
#define NUMERICCSV_H

#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

#include <charconv>
#include <string>

// A comma-separated file of random numbers with a header line "a,b,c,...", made in a folder
// of its own that goes with it; the same numbers on every run.
class NumericCsv
{
public:
    NumericCsv(int rows, int columns)
    {
        std::string text;
        for (int j = 0; j < columns; ++j) {
            text += char('a' + j);
            text += j + 1 < columns ? ',' : '\n';
        }
        text.reserve(std::size_t(rows) * std::size_t(columns) * 16);
        QRandomGenerator random(7);
        char field[32];
        for (int row = 0; row < rows; ++row) {
            for (int j = 0; j < columns; ++j) {
                const double value = (random.generateDouble() - 0.25) * 1000.0;
                const std::to_chars_result end = std::to_chars(field, field + sizeof field, value,
                                                               std::chars_format::general, 12);
                text.append(field, std::size_t(end.ptr - field));
                text += j + 1 < columns ? ',' : '\n';
            }
        }
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), qint64(text.size()));
    }

    QString path() const { return m_dir.filePath(QStringLiteral("in.csv")); }
    //! A further file name in the same folder.
    QString sibling(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

#endif // NUMERICCSV_H
