#ifndef PARTSECTION_H
#define PARTSECTION_H

#include <QString>

class AbstractAspect;
class QIODevice;

/**
 * \brief Writes the section of the project text that carries a part's XML: the opening tag,
 * the length of the XML in UTF-16 code units, the XML, the window's geometry line, an empty
 * line and the closing tag.
 *
 * The reader takes exactly that many characters as the part's XML, so the XML is written
 * without a declaration of its own. Static members only.
 */
class PartSection
{
public:
    //! The section of \a aspect under \a tag ("table" for "<table>"), built in memory;
    //! \a geometry ends with its own line feed.
    static QString toString(const QString &tag, const AbstractAspect &aspect,
                            const QString &geometry);
    //! Writes the same section to \a device in UTF-8 without byte-order mark. The XML goes
    //! through a temporary file, so that a large part is never held in memory as a whole;
    //! without one it is built in memory. False when the temporary file could not be
    //! written or read back; errors of \a device are left to its owner.
    static bool write(QIODevice *device, const QString &tag, const AbstractAspect &aspect,
                      const QString &geometry);

private:
    PartSection() = delete;
};

#endif // PARTSECTION_H
