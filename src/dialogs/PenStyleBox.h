#ifndef PENSTYLEBOX_H
#define PENSTYLEBOX_H

#include <QComboBox>

/**
 * \brief A combo box of the five line styles, solid, dash, dot, dash-dot and dash-dot-dot,
 * drawn as text patterns, as the plot details pages offer them for lines and borders.
 */
class PenStyleBox : public QComboBox
{
    Q_OBJECT

public:
    //! \a dash is the text of the dash entry, which the pages write differently.
    explicit PenStyleBox(const QString &dash = QStringLiteral("_ _ _"), QWidget *parent = nullptr);

    //! Selects the entry of \a style; a pen without line or with a dash of its own leaves the
    //! entry as it is.
    void setPenStyle(Qt::PenStyle style);
    //! The style of the entry, as Graph::getPenStyle() reads its index.
    Qt::PenStyle penStyle() const;
};

#endif // PENSTYLEBOX_H
