/*
 * Searches take plain text matches in indexIn() and drop those whose neighbouring characters make
 * them part of a longer name; contains() and replaced() build on it. runs() and leadingRun() split
 * texts by the same character test.
 */
#include "core/WholeName.h"

#include <algorithm>

namespace {

// Positions outside the text count as no name character, so a name at either edge can match.
bool nameCharacterAt(const QString &text, int position)
{
    return position >= 0 && position < text.size() && WholeName::isNameCharacter(text.at(position));
}

} // namespace

int WholeName::indexIn(const QString &text, const QString &name, Kind kind, int from)
{
    if (name.isEmpty())
        return -1;
    // For the worksheet name Table1 in "Table10_A,Table1_A", the match at 0 fails on the "0" after
    // it and the one at 10 passes.
    for (int found = text.indexOf(name, from); found >= 0; found = text.indexOf(name, found + 1)) {
        const int after = found + name.size();
        const bool alone = !nameCharacterAt(text, after);
        const bool tablePart = after < text.size() && text.at(after) == QLatin1Char('_');
        const bool ends = kind == Whole       ? alone
                          : kind == TablePart ? tablePart
                                              : alone || tablePart;
        if (ends && !nameCharacterAt(text, found - 1))
            return found;
    }
    return -1;
}

bool WholeName::contains(const QString &text, const QString &name, Kind kind)
{
    return indexIn(text, name, kind) >= 0;
}

QString WholeName::replaced(QString text, const QString &oldName, const QString &newName, Kind kind)
{
    // Goes on behind the inserted name: replacing T by "T 2" would otherwise find its own T again
    // without end.
    for (int found = indexIn(text, oldName, kind); found >= 0;
         found = indexIn(text, oldName, kind, found + newName.size()))
        text.replace(found, oldName.size(), newName);
    return text;
}

QStringList WholeName::runs(const QString &text)
{
    QStringList found;
    int start = -1;
    // Runs one step past the end, where no name character is found, to close a run that reaches
    // it.
    for (int i = 0; i <= text.size(); ++i) {
        const bool inName = nameCharacterAt(text, i);
        if (inName && start < 0) {
            start = i;
        } else if (!inName && start >= 0) {
            found << text.mid(start, i - start);
            start = -1;
        }
    }
    return found;
}

QString WholeName::leadingRun(const QString &name)
{
    const QChar *end =
        std::find_if_not(name.cbegin(), name.cend(), [](QChar c) { return isNameCharacter(c); });
    return end == name.cend() ? name : name.left(int(end - name.cbegin()));
}
