#ifndef FIELDRANGE_H
#define FIELDRANGE_H

#include <QStringList>
#include <QVector>

/**
 * \brief The numbers that a run of fields of a section line may hold.
 *
 * The section readers turn fields into coordinates, sizes, angles and codes. A field whose
 * number is not finite or lies outside what its target holds makes its line refused before
 * anything of it is converted. A field that is missing, empty or no number at all reads as 0,
 * as it always did, and passes.
 */
struct FieldRange {
    //! The first and last field of the run; fields beyond the line's end pass.
    int first;
    int last;
    double lowest;
    double highest;

    //! Plot coordinates: finite numbers whose differences are finite too.
    static FieldRange coordinates(int first, int last);
    //! Pixel positions and offsets, which may be negative.
    static FieldRange pixels(int first, int last);
    //! Pixel sizes, widths and lengths.
    static FieldRange sizes(int first, int last);
    //! Point sizes of fonts, -1 standing for a font sized in pixels.
    static FieldRange pointSizes(int first, int last);
    //! Angles in degrees.
    static FieldRange angles(int first, int last);
    //! Codes of an enumeration or table indexes from \a lowest to \a highest.
    static FieldRange codes(int first, int last, int lowest, int highest);

    //! Whether every field of \a fields in the run passes.
    bool admits(const QStringList &fields) const;
    //! Whether \a text passes: no number, or a finite one from lowest to highest.
    bool admitsText(const QString &text) const;
    //! Whether each of \a ranges admits \a fields.
    static bool allAdmit(const QStringList &fields, const QVector<FieldRange> &ranges);
};

#endif // FIELDRANGE_H
