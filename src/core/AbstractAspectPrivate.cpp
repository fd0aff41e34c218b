/*
 * Holds an aspect's data, its children and its parent pointer, and sends the signals before and
 * after a change. Beyond CountedChildren children it also keeps a count of their names, so that
 * testing a name needs no walk through the list. The list, the count and the parent pointers have
 * to agree, so children come and go through adoptChild() and removeChild(), and setName() tells
 * the parent's count of a new name.
 */
#include "core/AbstractAspectPrivate.h"

#include "core/CreationBatch.h"

#include <QRegularExpression>

#include <algorithm>

// The default caption shows the name, followed by the comment if there is one: "A" alone, or "A -
// x" with the comment "x".
AbstractAspect::Private::Private(AbstractAspect *owner, const QString &name)
    : m_name(name.isEmpty() ? QStringLiteral("1") : name),
      m_captionSpec(QStringLiteral("%n%C{ - }%c")),
      m_creationTime(CreationBatch::creationTime()),
      m_owner(owner)
{ }

AbstractAspect::Private::~Private()
{
    qDeleteAll(m_children);
}

int AbstractAspect::Private::indexOfChild(const AbstractAspect *child) const
{
    for (int i = 0; i < m_children.size(); ++i) {
        if (m_children.at(i) == child)
            return i;
    }
    return -1;
}

// The child is adopted before the last signal, because only with its parent set does that signal
// travel from the child up to the root.
void AbstractAspect::Private::insertChild(int index, AbstractAspect *child)
{
    emitUpwards(&AbstractAspect::aspectAboutToBeAdded, m_owner, index);
    adoptChild(index, child);
    emitUpwards(qOverload<const AbstractAspect *, int>(&AbstractAspect::aspectAdded), m_owner,
                index);
    child->d->emitUpwards(qOverload<const AbstractAspect *>(&AbstractAspect::aspectAdded), child);
}

void AbstractAspect::Private::adoptChild(int index, AbstractAspect *child)
{
    m_children.insert(index, child);
    // The list has just grown past the limit, so all names are counted at once, the new child's
    // included. Below the limit countName() does nothing.
    if (m_children.size() == CountedChildren + 1)
        countAllNames();
    else
        countName(child->name(), 1);
    child->d->m_parent = m_owner;
}

int AbstractAspect::Private::removeChild(AbstractAspect *child)
{
    const int index = indexOfChild(child);
    emitUpwards(qOverload<const AbstractAspect *, int>(&AbstractAspect::aspectAboutToBeRemoved),
                m_owner, index);
    // Sent while the parent pointer is still set; later it would not reach the ancestors.
    child->d->emitUpwards(
        qOverload<const AbstractAspect *>(&AbstractAspect::aspectAboutToBeRemoved), child);
    const int occurrences = m_children.removeAll(child);
    m_lastNumbers.clear();
    // Back at the limit the count is emptied, because countAllNames() adds to what is there and
    // would count leftovers twice when the list grows again.
    if (!countsNames())
        m_childNames.clear();
    else if (occurrences > 0)
        countName(child->name(), -occurrences);
    QObject::disconnect(child, nullptr, m_owner, nullptr);
    child->d->m_parent = nullptr;
    emitUpwards(&AbstractAspect::aspectRemoved, m_owner, index);
    return index;
}

bool AbstractAspect::Private::countsNames() const
{
    return m_children.size() > CountedChildren;
}

void AbstractAspect::Private::countAllNames()
{
    for (const AbstractAspect *child : qAsConst(m_children))
        ++m_childNames[child->name()];
}

bool AbstractAspect::Private::nameTaken(const QString &name) const
{
    if (countsNames())
        return m_childNames.contains(name);
    return std::any_of(m_children.cbegin(), m_children.cend(),
                       [&name](const AbstractAspect *child) { return child->name() == name; });
}

void AbstractAspect::Private::countName(const QString &name, int change)
{
    // A name has become free, perhaps below a remembered number, so later searches must start from
    // the beginning.
    if (change < 0)
        m_lastNumbers.clear();
    if (!countsNames())
        return;
    int &count = m_childNames[name];
    count += change;
    // Names with no bearer are dropped, since nameTaken() only asks whether the entry exists.
    if (count <= 0)
        m_childNames.remove(name);
}

// Does not test whether the name is free; AbstractAspect::setName() does that first. The parent's
// count is updated before m_name is overwritten, as the old name is needed to take it out.
void AbstractAspect::Private::setName(const QString &value)
{
    emitUpwards(&AbstractAspect::aspectDescriptionAboutToChange, m_owner);
    if (m_parent) {
        m_parent->d->countName(m_name, -1);
        m_parent->d->countName(value, 1);
    }
    m_name = value;
    m_owner->announceDescriptionChange();
}

void AbstractAspect::Private::setComment(const QString &value)
{
    emitUpwards(&AbstractAspect::aspectDescriptionAboutToChange, m_owner);
    m_comment = value;
    m_owner->announceDescriptionChange();
}

void AbstractAspect::Private::setCaptionSpec(const QString &value)
{
    emitUpwards(&AbstractAspect::aspectDescriptionAboutToChange, m_owner);
    m_captionSpec = value;
    m_owner->announceDescriptionChange();
}

QString AbstractAspect::Private::caption() const
{
    static const QRegularExpression escape(QStringLiteral("%(.)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QString result = m_captionSpec;
    int pos = 0;
    for (QRegularExpressionMatch match = escape.match(result, pos); match.hasMatch();
         match = escape.match(result, pos)) {
        const int start = match.capturedStart();
        int length = match.capturedLength();
        QString replacement;
        switch (match.captured(1).at(0).unicode()) {
        case '%':
            replacement = QStringLiteral("%");
            break;
        case 'n':
            replacement = m_name;
            break;
        case 'c':
            replacement = m_comment;
            break;
        case 't':
            replacement = m_creationTime.toString();
            break;
        case 'C': {
            // "%C{text}" shows text only when there is a comment; an unclosed one runs to the end.
            int close = result.indexOf(QLatin1Char('}'), start);
            if (close < 0)
                close = result.size();
            // In "A%C{ - }%c" the escape starts at 1 and the brace closes at 7, so the text runs
            // from 4 for 3 characters and 7 characters are replaced.
            int textStart = start + 2;
            if (textStart < result.size() && result.at(textStart) == QLatin1Char('{'))
                ++textStart;
            length = qMin(close + 1, result.size()) - start;
            if (!m_comment.isEmpty())
                replacement = result.mid(textStart, close - textStart);
            break;
        }
        default:
            // Unknown escapes stay as they are.
            replacement = match.captured(0);
            break;
        }
        result.replace(start, length, replacement);
        // The search goes on behind the inserted text, so a "%c" inside a name, or inside the
        // braces of "%C{}", is not expanded.
        pos = start + replacement.length();
    }
    return result;
}

// Returns a free name unchanged. Otherwise it counts up from the digits at the end: a taken
// "Column 1" gives "Column 2", "Col9" gives "Col 10", and "1" gives "2".
QString AbstractAspect::Private::uniqueNameFor(const QString &current) const
{
    auto taken = [this](const QString &candidate) {
        return nameTaken(candidate);
    };
    if (!taken(current))
        return current;

    int digitsStart = current.size();
    while (digitsStart > 0 && current.at(digitsStart - 1).isDigit())
        --digitsStart;
    qulonglong number = 0;
    for (int i = digitsStart; i < current.size(); ++i)
        number = number * 10 + qulonglong(current.at(i).digitValue());

    QString base = current.left(digitsStart);
    if (!base.isEmpty() && base.at(base.size() - 1).category() != QChar::Separator_Space)
        base.append(QLatin1Char(' '));

    // Resumes where the last search for the same name ended, so adding thousands of children with
    // one name does not try every number each time.
    if (countsNames())
        number = qMax(number, m_lastNumbers.value(current));
    QString candidate;
    do {
        ++number;
        candidate = base + QString::number(number);
    } while (taken(candidate));
    // One less than the number found, as the caller may not use the name; asking again then offers
    // the same one.
    if (countsNames())
        m_lastNumbers.insert(current, number - 1);
    return candidate;
}
