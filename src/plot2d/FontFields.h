#ifndef FONTFIELDS_H
#define FONTFIELDS_H

#include <QFont>
#include <QStringList>

/**
 * \brief A font as six fields of a layer's project text: family, point size, weight, italic,
 * underline and strike-out, the last three 0 or 1.
 *
 * Static members only.
 */
class FontFields
{
public:
    //! The point size is rounded to a whole number.
    static QStringList write(const QFont &font);
    //! The font of the six fields from \a first on; missing fields read as empty, so a line
    //! cut short gives a font, never a read past its end.
    static QFont read(const QStringList &fields, int first);

private:
    FontFields() = delete;
};

#endif // FONTFIELDS_H
