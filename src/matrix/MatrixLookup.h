#ifndef MATRIXLOOKUP_H
#define MATRIXLOOKUP_H

class Matrix;
class QString;

/**
 * \brief Finds the matrix windows of a project by name, for the plots that keep a matrix
 * by its name in their project text.
 */
class MatrixLookup
{
public:
    virtual ~MatrixLookup() = default;

    //! The matrix window named \a name, or the one that took another name in its place;
    //! null when there is none.
    virtual Matrix *matrix(const QString &name) const = 0;
};

#endif // MATRIXLOOKUP_H
