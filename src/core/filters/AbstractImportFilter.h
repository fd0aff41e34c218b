#ifndef ABSTRACTIMPORTFILTER_H
#define ABSTRACTIMPORTFILTER_H

#include <QObject>
#include <QStringList>

class AbstractAspect;
class QIODevice;

/**
 * \brief Turns the contents of a file into a new aspect.
 *
 * Each kind of file the program reads has one filter, which names itself and the file name
 * extensions it is offered for, so that file dialogs and drops can choose among them.
 */
class AbstractImportFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    //! Reads the open \a input; the caller owns the new aspect. Null when nothing was read.
    virtual AbstractAspect *importAspect(QIODevice *input) = 0;
    //! The extensions, without the dot, of the files the filter is meant for.
    virtual QStringList fileExtensions() const = 0;
    //! The kind of file, as the user sees it.
    virtual QString name() const = 0;
};

#endif // ABSTRACTIMPORTFILTER_H
