#ifndef STYLETABLE_H
#define STYLETABLE_H

#include <cstddef>

/**
 * \brief A fixed table of styles with their untranslated names, in the order a chooser box
 * offers them and project files store them: by position.
 *
 * The first entry stands in for positions outside the table and is the position of styles
 * the table lacks.
 */
template <typename Style>
class StyleTable
{
public:
    struct Entry {
        Style style;
        const char *name;
    };

    template <std::size_t N>
    constexpr explicit StyleTable(const Entry (&entries)[N]) : m_entries(entries), m_size(int(N))
    { }

    constexpr int size() const { return m_size; }
    constexpr const Entry &operator[](int index) const { return m_entries[index]; }

    //! The position of \a style; 0 when the table lacks it.
    constexpr int indexOf(Style style) const
    {
        for (int i = 0; i < m_size; ++i) {
            if (m_entries[i].style == style)
                return i;
        }
        return 0;
    }

    //! The style at \a index; the first entry's outside the table.
    constexpr Style styleAt(int index) const
    {
        return m_entries[index < 0 || index >= m_size ? 0 : index].style;
    }

private:
    const Entry *m_entries;
    int m_size;
};

#endif // STYLETABLE_H
