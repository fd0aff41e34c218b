#ifndef PARTACTIONICONS_H
#define PARTACTIONICONS_H

#include <QIcon>
#include <QString>

/**
 * \brief The icons of the actions that worksheets and matrices make for themselves, and
 * those of new windows.
 *
 * Every new window makes its own actions and takes its icon; reading their pictures for each
 * of them was most of the cost of making a window, so each picture is read once. Static
 * members only.
 */
class PartActionIcons
{
public:
    //! The picture \a file when it is a resource path (":/..."), else the 16 and 32 pixel
    //! pictures of that name.
    static QIcon icon(const QString &file);

private:
    PartActionIcons() = delete;
};

#endif // PARTACTIONICONS_H
