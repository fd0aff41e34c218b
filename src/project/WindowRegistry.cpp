/*
 * Answers which windows a project has and which names they may bear, by walking the folder tree
 * anew for each question. windowsList gathers the windows, and the lookup by name, the test for a
 * used name, the numbering of new names and the class test build on it, so a change to its order
 * or completeness reaches them too. The lists of hidden and outside windows are kept apart from
 * the tree and are joined in only where no visited folder accounts for a window.
 */
#include "project/WindowRegistry.h"

#include "table/Table.h"
#include "widgets/Folder.h"
#include "widgets/MyWidget.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>

namespace {

using FolderSet = QVarLengthArray<const Folder *, 64>;

// Depth first, with a folder's own windows ahead of those of its subfolders; visited collects the
// folder addresses that windowsList later compares against.
void collectWindows(const Folder *folder, QList<MyWidget *> &windows, FolderSet &visited)
{
    visited.append(folder);
    windows += folder->windowsList();
    for (const Folder *subfolder : folder->folders())
        collectWindows(subfolder, windows, visited);
}

} // namespace

WindowRegistry::WindowRegistry(const QString &rootName)
    : m_projectFolder(std::make_unique<Folder>(nullptr, rootName)),
      m_currentFolder(m_projectFolder.get())
{ }

// Defined here because deleting the root folder needs the complete Folder type, which the header
// only declares.
WindowRegistry::~WindowRegistry() = default;

Folder *WindowRegistry::projectFolder() const
{
    return m_projectFolder.get();
}

Folder *WindowRegistry::currentFolder() const
{
    return m_currentFolder;
}

void WindowRegistry::setCurrentFolder(Folder *folder)
{
    m_currentFolder = folder;
}

QList<MyWidget *> WindowRegistry::windowsList() const
{
    QList<MyWidget *> windows;
    FolderSet visited;
    collectWindows(m_projectFolder.get(), windows, visited);
    // A window's folder lists it, so only a hidden window whose folder is outside the tree can
    // be missing; its folder is compared, never read, since it may be gone.
    const int filed = windows.size();
    for (const QList<MyWidget *> *unfiled : {&m_hiddenWindows, &m_outsideWindows}) {
        for (MyWidget *window : *unfiled) {
            // The second search starts at the windows added by this loop, which is enough to keep
            // a window that is in both lists from being added twice.
            const bool listed =
                std::find(visited.cbegin(), visited.cend(), window->folder()) != visited.cend()
                || std::find(windows.cbegin() + filed, windows.cend(), window) != windows.cend();
            if (!listed)
                windows.append(window);
        }
    }
    return windows;
}

MyWidget *WindowRegistry::window(const QString &name) const
{
    const QList<MyWidget *> windows = windowsList();
    const auto found = std::find_if(windows.cbegin(), windows.cend(),
                                    [&name](const MyWidget *w) { return w->name() == name; });
    return found == windows.cend() ? nullptr : *found;
}

bool WindowRegistry::alreadyUsedName(const QString &name) const
{
    return window(name) != nullptr;
}

QString WindowRegistry::makeUniqueWindowName(const QString &base, bool increment) const
{
    // Every candidate begins with the base, so only the names that do can be taken.
    QStringList based;
    for (const MyWidget *w : windowsList()) {
        QString name = w->name();
        if (name.startsWith(base))
            based.append(std::move(name));
    }
    // With Table1 and Table3 present the count is 2, so the first try is Table3; it is taken, and
    // the loop goes on to Table4. A name such as Tablet counts as well, which can only raise the
    // starting number.
    int number = increment ? based.size() + 1 : based.size();
    QString name = number > 0 ? base + QString::number(number) : base;
    while (based.contains(name))
        name = base + QString::number(++number);
    return name;
}

bool WindowRegistry::hasWindowOf(const char *className) const
{
    const QList<MyWidget *> windows = windowsList();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [className](const MyWidget *w) { return w->inherits(className); });
}

bool WindowRegistry::isHidden(const QWidget *window) const
{
    // Compared by address only: the caller may ask about any widget.
    const auto isWindow = [window](const MyWidget *listed) {
        return listed == window;
    };
    return std::any_of(m_hiddenWindows.cbegin(), m_hiddenWindows.cend(), isWindow)
           || std::any_of(m_outsideWindows.cbegin(), m_outsideWindows.cend(), isWindow);
}

void WindowRegistry::addHidden(MyWidget *window)
{
    if (!m_hiddenWindows.contains(window))
        m_hiddenWindows.append(window);
}

void WindowRegistry::removeHidden(MyWidget *window)
{
    m_hiddenWindows.removeAll(window);
    m_outsideWindows.removeAll(window);
}

void WindowRegistry::addOutside(MyWidget *window)
{
    if (!m_outsideWindows.contains(window))
        m_outsideWindows.append(window);
}

QString WindowRegistry::renameRefusal(const MyWidget *window, const QString &text,
                                      QString *newName) const
{
    const QString chooseAnother = QStringLiteral("<p>") + tr("Please choose another name!");
    QString name = text;
    // Done before the checks, since isWindowName turns down an underscore and the search for a
    // duplicate must use the name that will be handed back: a_b is tested as a-b.
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    if (name.isEmpty())
        return tr("Please enter a valid name!");
    if (!isWindowName(name))
        return tr("The name you chose is not valid: only letters and digits are allowed!")
               + chooseAnother;
    if (alreadyUsedName(name))
        return tr("Name <b>%1</b> already exists!").arg(name) + chooseAnother
               + QStringLiteral("<p>")
               + tr(
                   "Warning: for internal consistency reasons the underscore character is replaced with a minus sign.");
    const auto *table = qobject_cast<const Table *>(window);
    if (table && table->colNames().contains(name))
        return tr("The table name must be different from the names of its columns!")
               + chooseAnother;
    *newName = name;
    // Only this path writes newName; after a refusal the caller's string is as it was.
    return QString();
}

namespace {

// Letters of every script are word characters, and so are the marks that combine with them.
// The underscore is one too, but it separates a table's name from its column's.
const QRegularExpression &nonWord()
{
    // Built once and shared; without the Unicode option \w would match only ASCII letters, digits
    // and the underscore.
    static const QRegularExpression characters(QStringLiteral("[^\\w\\p{M}-]|_"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    return characters;
}

} // namespace

bool WindowRegistry::isWindowName(const QString &name)
{
    return !name.isEmpty() && !name.contains(nonWord());
}

QString WindowRegistry::windowNameFrom(const QString &text)
{
    // Splitting my_data set-2 gives my, data and set-2, joined to myDataSet-2. Text with no usable
    // character gives no words, and value(0) then yields an empty name.
    const QStringList words = text.split(nonWord(), Qt::SkipEmptyParts);
    QString name = words.value(0);
    for (int word = 1; word < words.size(); ++word)
        name += words.at(word).left(1).toUpper() + words.at(word).mid(1);
    return name;
}
