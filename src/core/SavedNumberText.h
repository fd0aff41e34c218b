#ifndef SAVEDNUMBERTEXT_H
#define SAVEDNUMBERTEXT_H

class QString;

/**
 * \brief The text in which projects keep a number: seventeen significant digits in scientific
 * form, the very characters of QString::number(value, 'e', 16).
 *
 * Saving a large worksheet or matrix is mostly formatting its numbers, and the toolkit's
 * formatting costs several times the standard library's. The standard library writes them
 * wherever the two agree; the toolkit writes the rest (a value halfway between two texts,
 * infinities and NaN), so that saved files stay the same byte for byte.
 */
class SavedNumberText
{
public:
    //! Appends the text of \a value to \a text.
    static void append(QString *text, double value);

private:
    SavedNumberText() = delete;
};

#endif // SAVEDNUMBERTEXT_H
