#ifndef ROWATTRIBUTE_H
#define ROWATTRIBUTE_H

#include "core/Interval.h"

#include <QList>
#include <QMultiHash>
#include <QVector>

#include <algorithm>
#include <limits>

/**
 * \brief A value attached to runs of rows, such as the formulas of a column.
 *
 * Member k of the interval list carries value k; members never overlap. Inserting and
 * removing rows moves, splits and rejoins the members so that every row keeps its value.
 */
template <typename T>
class RowAttribute
{
public:
    //! Gives the rows of \a i the \a value, joining one equal-valued neighbour.
    void setValue(const Interval<int> &i, const T &value)
    {
        cut(i);
        for (int k = 0; k < m_intervals.size(); ++k) {
            if (m_intervals.at(k).touches(i) && m_values.at(k) == value) {
                m_intervals[k] = IntervalBase<int>::united(m_intervals.at(k), i);
                return;
            }
        }
        m_values.append(value);
        m_intervals.append(i);
    }

    //! The value of the last member holding \a row; a default value where none does.
    T value(int row) const
    {
        for (int k = m_intervals.size() - 1; k >= 0; --k) {
            if (m_intervals.at(k).contains(row))
                return m_values.at(k);
        }
        return T();
    }

    QList<Interval<int>> intervals() const { return m_intervals; }
    QList<T> values() const { return m_values; }

    void clear()
    {
        m_values.clear();
        m_intervals.clear();
    }

    void insertRows(int before, int count)
    {
        if (count <= 0)
            return;
        IntervalBase<int>::replaceEach(
            m_intervals, [before](const Interval<int> &m) { return m.contains(before); },
            [before](const Interval<int> &m) { return IntervalBase<int>::split(m, before); },
            &m_values);
        IntervalBase<int>::translateFrom(m_intervals, before, count);
    }

    void removeRows(int first, int count)
    {
        if (count <= 0)
            return;
        cut(Interval<int>(first, first + count - 1));
        IntervalBase<int>::translateFrom(m_intervals, first + count, -count);
        rejoin();
    }

private:
    void cut(const Interval<int> &i)
    {
        IntervalBase<int>::replaceEach(
            m_intervals, [&i](const Interval<int> &m) { return i.contains(m) || m.intersects(i); },
            [&i](const Interval<int> &m) { return IntervalBase<int>::subtract(m, i); }, &m_values);
    }

    // Adds the members again in order, each joining the first member that touches it with an
    // equal value. Such a member starts right after it or ends right before it, so indexes
    // by start and end find it without a scan.
    void rejoin()
    {
        const QList<Interval<int>> intervals = m_intervals;
        const QList<T> values = m_values;
        clear();
        QMultiHash<int, int> byStart;
        QMultiHash<int, int> byEnd;
        byStart.reserve(intervals.size());
        byEnd.reserve(intervals.size());
        for (int k = 0; k < intervals.size(); ++k) {
            const Interval<int> &interval = intervals.at(k);
            int target = -1;
            auto consider = [&](const QMultiHash<int, int> &index, int row) {
                for (auto it = index.constFind(row); it != index.constEnd() && it.key() == row;
                     ++it) {
                    if ((target < 0 || it.value() < target)
                        && m_values.at(it.value()) == values.at(k))
                        target = it.value();
                }
            };
            // A member that reaches the largest row has no neighbour after it.
            if (interval.end() < std::numeric_limits<int>::max())
                consider(byStart, interval.end() + 1);
            consider(byEnd, interval.start() - 1);
            if (target < 0) {
                target = m_intervals.size();
                m_intervals.append(interval);
                m_values.append(values.at(k));
            } else {
                const Interval<int> old = m_intervals.at(target);
                byStart.remove(old.start(), target);
                byEnd.remove(old.end(), target);
                m_intervals[target] = IntervalBase<int>::united(old, interval);
            }
            byStart.insert(m_intervals.at(target).start(), target);
            byEnd.insert(m_intervals.at(target).end(), target);
        }
    }

    QList<T> m_values;
    QList<Interval<int>> m_intervals;
};

/**
 * \brief A set of rows, such as the invalid or the masked rows of a column.
 *
 * Adding an interval joins the members it touches or overlaps at an end; one it strictly
 * encloses stays a member of its own, which changes no answer about rows.
 */
template <>
class RowAttribute<bool>
{
public:
    void setValue(const Interval<int> &i, bool value = true)
    {
        if (!value)
            IntervalBase<int>::cutFromList(m_intervals, i);
        else if (!isSet(i))
            IntervalBase<int>::unionIntoList(m_intervals, i);
    }

    bool isSet(int row) const
    {
        return std::any_of(m_intervals.cbegin(), m_intervals.cend(),
                           [row](const Interval<int> &m) { return m.contains(row); });
    }

    //! True when one member holds all of \a i.
    bool isSet(const Interval<int> &i) const
    {
        return std::any_of(m_intervals.cbegin(), m_intervals.cend(),
                           [&i](const Interval<int> &m) { return m.contains(i); });
    }

    QList<Interval<int>> intervals() const { return m_intervals; }
    void clear() { m_intervals.clear(); }
    //! Takes over the members of \a other in their order, without joining them.
    void assign(const RowAttribute<bool> &other) { m_intervals = other.m_intervals; }
    void assign(const QList<Interval<int>> &intervals) { m_intervals = intervals; }

    void insertRows(int before, int count)
    {
        if (count <= 0)
            return;
        IntervalBase<int>::replaceEach(
            m_intervals, [before](const Interval<int> &m) { return m.contains(before); },
            [before](const Interval<int> &m) { return IntervalBase<int>::split(m, before); });
        IntervalBase<int>::translateFrom(m_intervals, before, count);
    }

    void removeRows(int first, int count)
    {
        if (count <= 0)
            return;
        IntervalBase<int>::cutFromList(m_intervals, Interval<int>(first, first + count - 1));
        IntervalBase<int>::translateFrom(m_intervals, first + count, -count);
        if (!joinSinglePair())
            rejoinAll();
    }

private:
    // Takes every member out, from the last one on, and adds it again with unionIntoList; a
    // join with exactly one other member passes over one more index. The walk may stand
    // behind the end of the list after a member swallowed two others: it goes on from the end.
    void rejoinAll()
    {
        for (int k = m_intervals.size() - 1; k >= 0;) {
            k = qMin(k, m_intervals.size() - 1);
            const Interval<int> member = m_intervals.takeAt(k);
            const int length = m_intervals.size();
            IntervalBase<int>::unionIntoList(m_intervals, member);
            k -= m_intervals.size() == length ? 2 : 1;
        }
    }

    // The usual case after removing rows: members apart from each other, except at most the
    // two that met at the removed rows. Then rejoinAll() reverses the list and puts the joined
    // pair where the later of the two stood; doing that directly keeps the cost linear instead
    // of a scan of the list per member. False, with nothing changed, for any other list.
    bool joinSinglePair()
    {
        QVector<int> order(m_intervals.size());
        for (int k = 0; k < order.size(); ++k) {
            if (m_intervals.at(k).start() > m_intervals.at(k).end())
                return false;
            order[k] = k;
        }
        std::sort(order.begin(), order.end(), [this](int a, int b) {
            return m_intervals.at(a).start() < m_intervals.at(b).start();
        });
        int earlier = -1;
        int later = -1;
        for (int k = 1; k < order.size(); ++k) {
            const Interval<int> &left = m_intervals.at(order.at(k - 1));
            const Interval<int> &right = m_intervals.at(order.at(k));
            if (qint64(right.start()) > qint64(left.end()) + 1)
                continue;
            if (right.start() <= left.end() || later >= 0)
                return false;
            earlier = qMin(order.at(k - 1), order.at(k));
            later = qMax(order.at(k - 1), order.at(k));
        }
        if (later >= 0) {
            m_intervals[later] =
                IntervalBase<int>::united(m_intervals.at(later), m_intervals.at(earlier));
            m_intervals.removeAt(earlier);
        }
        std::reverse(m_intervals.begin(), m_intervals.end());
        return true;
    }

    QList<Interval<int>> m_intervals;
};

#endif // ROWATTRIBUTE_H
