#ifndef SAMPLEDAXIS_H
#define SAMPLEDAXIS_H

/**
 * \brief One axis of a matrix surface re-sampled into new limits: where its grid points lie
 * and which cell of the matrix each one shows.
 *
 * The points are spaced at the matrix's own cell step from the lower limit on. A single cell
 * or an empty coordinate range has no step of its own: the whole range is then one step.
 * Cells count from the matrix's start coordinate, so that a re-sampled surface shows every
 * cell where the plain surface of the matrix shows it.
 */
class SampledAxis
{
public:
    //! The most points that bound() leaves to a grid of two axes.
    static constexpr double maxGridPoints = 16e6;

    //! \a cells cells from \a start to \a end, sampled between the finite limits \a from and
    //! \a to.
    SampledAxis(double start, double end, int cells, double from, double to);

    //! Coarsens the steps of both axes alike until their grid holds at most maxGridPoints.
    static void bound(SampledAxis &x, SampledAxis &y);

    int points() const { return int(m_points); }
    double step() const { return m_step; }
    double at(int point) const { return m_first + point * m_step; }
    double last() const { return at(points() - 1); }
    //! Whether \a position lies within the matrix's coordinates.
    bool covers(double position) const { return position >= m_low && position <= m_high; }
    //! The cell at \a position, a position that the axis covers.
    int cellAt(double position) const;

private:
    void count();

    double m_low;
    double m_high;
    double m_cellStart;
    double m_cellStep;
    int m_cells;
    double m_first;
    double m_range;
    double m_step;
    //! A double until bound() has made it small enough for an int.
    double m_points = 1;
};

#endif // SAMPLEDAXIS_H
