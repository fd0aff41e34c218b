#include "plot3d/SampledAxis.h"

#include <algorithm>
#include <cmath>

SampledAxis::SampledAxis(double start, double end, int cells, double from, double to)
    : m_low(std::min(start, end)),
      m_high(std::max(start, end)),
      m_cellStart(start),
      m_cellStep(cells > 1 && m_high > m_low ? (end - start) / (cells - 1) : 0),
      m_cells(cells),
      m_first(std::min(from, to)),
      m_range(std::fabs(to - from)),
      m_step(m_cellStep != 0 ? std::fabs(m_cellStep) : m_range)
{
    count();
}

void SampledAxis::bound(SampledAxis &x, SampledAxis &y)
{
    while (x.m_points * y.m_points > maxGridPoints) {
        for (SampledAxis *axis : {&x, &y}) {
            if (axis->m_points > 1) {
                axis->m_step *= 2;
                axis->count();
            }
        }
    }
}

int SampledAxis::cellAt(double position) const
{
    if (m_cellStep == 0)
        return 0;
    const double cell = std::floor((position - m_cellStart) / m_cellStep);
    return int(std::clamp(cell, 0.0, double(m_cells - 1)));
}

void SampledAxis::count()
{
    m_points = m_step > 0 ? std::floor(m_range / m_step) + 1 : 1;
}
