#include "core/SavedNumberText.h"

#include "core/filters/PlainNumberText.h"

#include <QString>

#include <cmath>

void SavedNumberText::append(QString *text, double value)
{
    char buffer[PlainNumberText::longestText];
    const int length = PlainNumberText::writeLatin1(value, 'e', 16, buffer);
    if (length > 0) {
        text->append(QLatin1String(buffer, length));
        return;
    }
    // Matrices and columns are often full of zeros, which the plain conversion leaves to the
    // toolkit for its way with their sign: its two texts are made once.
    if (value == 0.0) {
        static const QString zero = QString::number(0.0, 'e', 16);
        static const QString negativeZero = QString::number(-0.0, 'e', 16);
        text->append(std::signbit(value) ? negativeZero : zero);
        return;
    }
    text->append(QString::number(value, 'e', 16));
}
