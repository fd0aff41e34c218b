#ifndef SECTIONRESIZEBATCH_H
#define SECTIONRESIZEBATCH_H

#include <QHeaderView>

/**
 * \brief Holds back a header's repaints while many of its sections are resized.
 *
 * A header that may repaint finds the place of every later section after each resize, so
 * resizing all n sections of a large view one by one costs n^2. While the batch lives each
 * resize costs the same little, and the header repaints once when the batch ends.
 */
class SectionResizeBatch
{
public:
    explicit SectionResizeBatch(QHeaderView *header)
        : m_header(header), m_updatesWereEnabled(header->updatesEnabled())
    {
        m_header->setUpdatesEnabled(false);
    }
    ~SectionResizeBatch() { m_header->setUpdatesEnabled(m_updatesWereEnabled); }

    SectionResizeBatch(const SectionResizeBatch &) = delete;
    SectionResizeBatch &operator=(const SectionResizeBatch &) = delete;

private:
    QHeaderView *m_header;
    bool m_updatesWereEnabled;
};

#endif // SECTIONRESIZEBATCH_H
