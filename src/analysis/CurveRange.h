#ifndef CURVERANGE_H
#define CURVERANGE_H

#include <QString>

/**
 * \brief The points of a curve that an operation takes: the curve's title and, unless the
 * whole curve is meant, the two x values the points lie between, in either order.
 */
struct CurveRange {
    //! The whole curve titled \a title, or the range selector's range when it is on the curve.
    explicit CurveRange(const QString &title) : title(title) { }
    //! The points of the curve titled \a title with x from \a start to \a end.
    CurveRange(const QString &title, double start, double end)
        : title(title), start(start), end(end), whole(false)
    { }

    QString title;
    double start = 0.0;
    double end = 0.0;
    //! Whether start and end are left to the curve and the range selector.
    bool whole = true;
};

#endif // CURVERANGE_H
