#ifndef ASSOCIATIONMARK_H
#define ASSOCIATIONMARK_H

#include <QString>

/**
 * \brief The marks behind a column's name in the text of a plot association, such as
 * "Table1_A(X),Table1_B(Y)": the role the column plays in the curve or plot.
 *
 * Never instantiated; the dialogs that build and take apart such texts share these.
 */
class AssociationMark
{
public:
    static inline const QString x = QStringLiteral("(X)");
    static inline const QString y = QStringLiteral("(Y)");
    static inline const QString z = QStringLiteral("(Z)");
    static inline const QString xErr = QStringLiteral("(xErr)");
    static inline const QString yErr = QStringLiteral("(yErr)");
    //! The angle and the magnitude of a vector curve, in place of its end point's x and y.
    static inline const QString angle = QStringLiteral("(A)");
    static inline const QString magnitude = QStringLiteral("(M)");

    AssociationMark() = delete;
};

#endif // ASSOCIATIONMARK_H
