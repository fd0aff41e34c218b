#ifndef INTERVALBASE_H
#define INTERVALBASE_H

#include <QList>
#include <QVector>

template <typename T>
class Interval;

/**
 * \brief A closed interval of rows, both ends included, and the operations on lists of them.
 *
 * Lists of intervals are kept in no sorted order: each operation says where its pieces go,
 * and callers rely on that order. Every operation walks the intervals only, never the rows
 * they cover, so that huge runs of rows cost no more than small ones.
 */
template <typename T>
class IntervalBase
{
public:
    IntervalBase(T start, T end) : m_start(start), m_end(end) { }
    virtual ~IntervalBase() = default;

    //! True when one interval begins right after the other ends.
    virtual bool touches(const Interval<T> &other) const = 0;

    T start() const { return m_start; }
    T end() const { return m_end; }
    void setStart(T start) { m_start = start; }
    void setEnd(T end) { m_end = end; }
    //! The number of rows; zero or less for an empty interval.
    T size() const { return m_end - m_start + 1; }

    bool isValid() const { return m_start >= 0 && m_end >= 0 && m_start <= m_end; }
    bool contains(T row) const { return m_start <= row && row <= m_end; }
    bool contains(const IntervalBase<T> &other) const
    {
        return m_start <= other.m_start && other.m_end <= m_end;
    }
    //! True when this interval holds one end of \a other; false when \a other encloses it.
    bool intersects(const IntervalBase<T> &other) const
    {
        return contains(other.m_start) || contains(other.m_end);
    }
    void translate(T offset)
    {
        m_start += offset;
        m_end += offset;
    }

    bool operator==(const IntervalBase<T> &other) const
    {
        return m_start == other.m_start && m_end == other.m_end;
    }
    bool operator!=(const IntervalBase<T> &other) const { return !(*this == other); }

    //! One interval spanning both when they touch or \a a holds an end of \a b; else \a a.
    static Interval<T> united(const Interval<T> &a, const Interval<T> &b)
    {
        if (a.touches(b) || a.intersects(b))
            return Interval<T>(qMin(a.start(), b.start()), qMax(a.end(), b.end()));
        return a;
    }

    //! The rows of \a src outside \a minus: no piece, \a src itself, or one or two pieces.
    static QList<Interval<T>> subtract(const Interval<T> &src, const Interval<T> &minus)
    {
        if (minus.contains(src))
            return {};
        if (!src.intersects(minus))
            return {src};
        if (src.end() <= minus.end())
            return {Interval<T>(src.start(), minus.start() - 1)};
        if (src.start() >= minus.start())
            return {Interval<T>(minus.end() + 1, src.end())};
        return {Interval<T>(src.start(), minus.start() - 1),
                Interval<T>(minus.end() + 1, src.end())};
    }

    //! The rows before \a row and those from \a row on, leaving out an empty piece.
    static QList<Interval<T>> split(const Interval<T> &interval, T row)
    {
        if (!interval.contains(row))
            return {interval};
        QList<Interval<T>> result;
        const Interval<T> before(interval.start(), row - 1);
        const Interval<T> after(row, interval.end());
        if (before.isValid())
            result << before;
        if (after.isValid())
            result << after;
        return result;
    }

    //! The parts of \a src that no member of \a list covers.
    static QList<Interval<T>> difference(const Interval<T> &src, const QList<Interval<T>> &list)
    {
        QList<Interval<T>> result{src};
        for (const Interval<T> &minus : list) {
            QList<Interval<T>> next;
            for (const Interval<T> &piece : qAsConst(result))
                next << subtract(piece, minus);
            result = next;
        }
        return result;
    }

    /**
     * Joins \a i with the first member that touches it or holds one of its ends, then looks
     * again from the front with the joined interval; appends it when no member qualifies.
     * A member that \a i strictly encloses holds neither end and stays on its own.
     */
    static void unionIntoList(QList<Interval<T>> &list, Interval<T> i)
    {
        for (int k = 0; k < list.size();) {
            const Interval<T> &member = list.at(k);
            if (member.touches(i) || member.intersects(i)) {
                i = united(member, i);
                list.removeAt(k);
                k = 0;
            } else {
                ++k;
            }
        }
        list.append(i);
    }

    //! Cuts \a i out of every member; a member cut in two is followed by the piece before it.
    static void cutFromList(QList<Interval<T>> &list, const Interval<T> &i)
    {
        replaceEach(
            list,
            [&i](const Interval<T> &member) { return i.contains(member) || member.intersects(i); },
            [&i](const Interval<T> &member) { return subtract(member, i); });
    }

    /**
     * Replaces every member of \a list for which \a affects holds by \a pieces of it (a list
     * of none to two intervals): a second piece goes in front of the first. With \a values,
     * that list of one value per member follows in step, a piece keeping its member's value.
     * An edit usually reaches one member or two, which are replaced where they stand; when it
     * reaches more, the lists are built anew, so that the cost stays linear either way.
     */
    template <typename Affects, typename Pieces, typename Value = bool>
    static void replaceEach(QList<Interval<T>> &list, Affects affects, Pieces pieces,
                            QList<Value> *values = nullptr)
    {
        QVector<int> reached;
        for (int k = 0; k < list.size(); ++k) {
            if (affects(list.at(k)))
                reached << k;
        }
        if (reached.size() <= 2) {
            for (int r = reached.size() - 1; r >= 0; --r)
                replaceAt(list, reached.at(r), pieces(list.at(reached.at(r))), values);
            return;
        }
        QList<Interval<T>> newList;
        QList<Value> newValues;
        newList.reserve(list.size());
        auto keep = [&](const Interval<T> &interval, int k) {
            newList << interval;
            if (values)
                newValues << values->at(k);
        };
        for (int k = 0, r = 0; k < list.size(); ++k) {
            if (r < reached.size() && reached.at(r) == k) {
                const QList<Interval<T>> parts = pieces(list.at(k));
                for (int p = parts.size() - 1; p >= 0; --p)
                    keep(parts.at(p), k);
                ++r;
            } else {
                keep(list.at(k), k);
            }
        }
        list = newList;
        if (values)
            *values = newValues;
    }

    //! The maximal runs of rows \a first + i (0 <= i < \a count) for which \a holds(i) is
    //! true, in ascending order.
    template <typename Holds>
    static QList<Interval<T>> runsWhere(T first, T count, Holds holds)
    {
        QList<Interval<T>> runs;
        for (T i = 0; i < count;) {
            if (!holds(i)) {
                ++i;
                continue;
            }
            T end = i + 1;
            while (end < count && holds(end))
                ++end;
            runs << Interval<T>(first + i, first + end - 1);
            i = end;
        }
        return runs;
    }

    //! Translates by \a offset every member of \a list that starts at \a from or later.
    static void translateFrom(QList<Interval<T>> &list, T from, T offset)
    {
        for (Interval<T> &member : list) {
            if (member.start() >= from)
                member.translate(offset);
        }
    }

private:
    template <typename Value>
    static void replaceAt(QList<Interval<T>> &list, int k, const QList<Interval<T>> &parts,
                          QList<Value> *values)
    {
        if (parts.isEmpty()) {
            list.removeAt(k);
            if (values)
                values->removeAt(k);
            return;
        }
        list[k] = parts.first();
        if (parts.size() == 2) {
            list.insert(k, parts.at(1));
            if (values) {
                const Value value = values->at(k);
                values->insert(k, value);
            }
        }
    }

    T m_start;
    T m_end;
};

#endif // INTERVALBASE_H
