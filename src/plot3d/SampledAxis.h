#ifndef SAMPLEDAXIS_H
#define SAMPLEDAXIS_H

#include <vector>

/**
 * \brief One axis of a matrix surface re-sampled into new limits: where its grid points lie
 * and which cell of the matrix each one shows.
 *
 * The points lie on the matrix's own cells, continued at the same step beyond them, so that
 * within the matrix a re-sampled surface shows the cells the plain surface shows, where it
 * shows them, and the points beyond the matrix show nothing. Limits that hold no such point
 * are sampled at both ends. A single cell or an empty coordinate range has no step of its
 * own: the limits are then sampled at both ends too. More points than a plain surface takes
 * are thinned out the way the plain surface is.
 */
class SampledAxis
{
public:
    //! The most points along a side of a matrix surface: a surface cannot show more grid
    //! points than its window has pixels, while the 3D library allocates every vertex and
    //! normal of a grid on its own and draws them all.
    static constexpr int maxPoints = 512;

    //! \a cells cells from \a start to \a end, sampled between the finite limits \a from and
    //! \a to.
    SampledAxis(double start, double end, int cells, double from, double to);

    //! The indices of at most maxPoints of \a count points, spread evenly over them with the
    //! first and the last always among them, so that a thinned grid keeps its domain.
    static std::vector<double> thinned(double count);

    int points() const { return int(m_steps.size()); }
    //! The position of \a point.
    double at(int point) const { return m_first + m_steps[std::size_t(point)] * m_step; }
    double last() const { return at(points() - 1); }
    //! The cell that \a point shows; -1 when it lies beyond the matrix.
    int cellAt(int point) const;

private:
    double m_low;
    double m_high;
    int m_cells;
    //! The cells' step as the coordinates run, 0 without one.
    double m_cellStep;
    //! The position of the first point and the step between neighbouring positions.
    double m_first;
    double m_step;
    //! The points, counted in steps from the first.
    std::vector<double> m_steps;
};

#endif // SAMPLEDAXIS_H
