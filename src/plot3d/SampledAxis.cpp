#include "plot3d/SampledAxis.h"

#include <algorithm>
#include <cmath>

namespace {

//! How far, in steps, a limit may miss a cell and still take it: limits typed as the
//! coordinates were, or read back from a project, differ from them by rounding only.
constexpr double cellTolerance = 1e-9;

} // namespace

SampledAxis::SampledAxis(double start, double end, int cells, double from, double to)
    : m_low(std::min(start, end)),
      m_high(std::max(start, end)),
      m_cells(cells),
      m_cellStep(cells > 1 && m_high > m_low ? (end - start) / (cells - 1) : 0),
      m_first(std::min(from, to)),
      m_step(std::fabs(to - from))
{
    const double step = std::fabs(m_cellStep);
    if (step > 0) {
        // The cells continued at their step, counted from the lowest coordinate.
        const double first = std::ceil((m_first - m_low) / step - cellTolerance);
        const double last = std::floor((m_first + m_step - m_low) / step + cellTolerance);
        if (first <= last) {
            m_first = m_low + first * step;
            m_step = step;
            m_steps = thinned(last - first + 1);
            return;
        }
    }
    m_steps = m_step > 0 ? std::vector<double>{0, 1} : std::vector<double>{0};
}

std::vector<double> SampledAxis::thinned(double count)
{
    const int points = int(std::max(0.0, std::min(count, double(maxPoints))));
    std::vector<double> indices(std::size_t(points), 0.0);
    for (int k = 1; k < points; ++k)
        indices[std::size_t(k)] = std::round(k * ((count - 1) / (points - 1)));
    return indices;
}

int SampledAxis::cellAt(int point) const
{
    const double position = at(point);
    if (m_cellStep == 0)
        return position >= m_low && position <= m_high ? 0 : -1;
    // A point on the lattice of the cells: its number of steps from the first cell.
    const double cell = std::round((position - (m_cellStep > 0 ? m_low : m_high)) / m_cellStep);
    return cell >= 0 && cell < m_cells ? int(cell) : -1;
}
