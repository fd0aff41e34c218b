/*
 * Answers questions about the height, size and margins of plain text from three caches and asks
 * Qwt's plain engine only on a miss. The measuring methods build a key, look it up, and hand a new
 * result to keep. Parts of the key that a measure does not depend on get fixed values, so that
 * equal questions meet in one entry.
 */
#include "plot2d/MeasuredTextEngine.h"

#include <qwt_text.h>

namespace {

constexpr int KeptMeasures = 4096;

} // namespace

void MeasuredTextEngine::install()
{
    // The toolkit deletes the engine it replaces, which texts made before would still use:
    // this runs as the plots' code is loaded, before any text is made.
    static const bool installed = [] {
        QwtText::setTextEngine(QwtText::PlainText, new MeasuredTextEngine);
        return true;
    }();
    Q_UNUSED(installed);
}

template <typename Value>
void MeasuredTextEngine::keep(QHash<Key, Value> &cache, const Key &key, const Value &value)
{
    // The cache is emptied whole at 4096 entries, before the insert, so the new entry stays and
    // iterators found earlier no longer hold.
    if (cache.size() >= KeptMeasures)
        cache.clear();
    cache.insert(key, value);
}

double MeasuredTextEngine::heightForWidth(const QFont &font, int flags, const QString &text,
                                          double width) const
{
    const Key key{font, flags, text, width};
    const auto kept = m_heights.constFind(key);
    if (kept != m_heights.cend())
        return *kept;
    const double height = QwtPlainTextEngine::heightForWidth(font, flags, text, width);
    keep(m_heights, key, height);
    return height;
}

QSizeF MeasuredTextEngine::textSize(const QFont &font, int flags, const QString &text) const
{
    const Key key{font, flags, text, -1.0};
    const auto kept = m_sizes.constFind(key);
    if (kept != m_sizes.cend())
        return *kept;
    const QSizeF size = QwtPlainTextEngine::textSize(font, flags, text);
    keep(m_sizes, key, size);
    return size;
}

void MeasuredTextEngine::textMargins(const QFont &font, const QString &text, double &left,
                                     double &right, double &top, double &bottom) const
{
    // The plain engine's margins depend on the font alone.
    const Key key{font, 0, QString(), -1.0};
    auto kept = m_margins.constFind(key);
    if (kept == m_margins.cend()) {
        Margins margins{};
        // left and right only give the plain engine somewhere to write; both are set to 0 below,
        // on a hit too.
        QwtPlainTextEngine::textMargins(font, text, left, right, margins.top, margins.bottom);
        keep(m_margins, key, margins);
        kept = m_margins.constFind(key);
    }
    left = right = 0.0;
    top = kept->top;
    bottom = kept->bottom;
}
