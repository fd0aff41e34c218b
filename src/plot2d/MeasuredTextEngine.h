#ifndef MEASUREDTEXTENGINE_H
#define MEASUREDTEXTENGINE_H

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>

#include <qwt_text_engine.h>

/**
 * \brief The engine of plain texts in plots: measures as the toolkit's plain engine does and
 * keeps what it measured, so that a text measured again in the same font costs a look-up.
 *
 * Laying out a new layer measures every axis label and title many times over, through label
 * caches that each new scale drawing and each new scale division start empty: shaping the same
 * few numbers again cost more than half of making a graph window. Drawing is the plain
 * engine's.
 */
class MeasuredTextEngine : public QwtPlainTextEngine
{
public:
    //! Makes this engine the one of plain texts, before any text exists: the toolkit deletes
    //! the engine it replaces. Once is enough; later calls do nothing.
    static void install();

    double heightForWidth(const QFont &font, int flags, const QString &text,
                          double width) const override;
    QSizeF textSize(const QFont &font, int flags, const QString &text) const override;
    void textMargins(const QFont &font, const QString &text, double &left, double &right,
                     double &top, double &bottom) const override;

private:
    //! What a measure depends on: the width is -1 for the size of the text on one line.
    struct Key {
        QFont font;
        int flags;
        QString text;
        double width;
        bool operator==(const Key &other) const
        {
            return flags == other.flags && width == other.width && text == other.text
                   && font == other.font;
        }
    };
    friend uint qHash(const Key &key, uint seed) { return qHash(key.text, seed) ^ uint(key.flags); }

    struct Margins {
        double top;
        double bottom;
    };

    //! The measures kept, emptied when they grow past what a few projects' axes need.
    template <typename Value>
    static void keep(QHash<Key, Value> &cache, const Key &key, const Value &value);

    mutable QHash<Key, QSizeF> m_sizes;
    mutable QHash<Key, double> m_heights;
    mutable QHash<Key, Margins> m_margins;
};

#endif // MEASUREDTEXTENGINE_H
