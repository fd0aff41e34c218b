#ifndef VECTORPAGE_H
#define VECTORPAGE_H

#include <QStringList>
#include <QWidget>

class ColorBox;
class Graph;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class VectorCurve;

/**
 * \brief The "Vector" page of the plot details dialog: the colour, width and arrow heads of a
 * vector curve, and the columns that give the vectors' ends, as end points or as angles and
 * magnitudes with the vector's position on its point.
 *
 * The end columns are offered from the project's columns of the curve's worksheet. The page
 * takes effect with Apply.
 */
class VectorPage : public QWidget
{
    Q_OBJECT

public:
    explicit VectorPage(QWidget *parent = nullptr);

    //! The project's columns by their full names, "table_column".
    void setColumnNames(const QStringList &names) { m_columnNames = names; }
    //! Shows \a vectors, whose tree node reads \a nodeText.
    void load(const VectorCurve *vectors, const QString &nodeText);
    QString endXColumn() const;
    QString endYColumn() const;
    //! Restyles the vectors at \a index of \a layer.
    void apply(Graph *layer, int index) const;
    //! \a nodeText of vectors of \a type with the end columns of the page.
    QString nodeText(const QString &nodeText, int type) const;

public slots:
    //! The end point rows for angles and magnitudes, with the position row, or for end X and
    //! end Y without it.
    void customVectorsPage(bool angleMagnitude);

private slots:
    //! Offers the columns of the worksheet that \a nodeText names, and selects the ends it
    //! names.
    void updateEndPointColumns(const QString &nodeText);

private:
    QStringList m_columnNames;
    ColorBox *m_color;
    QSpinBox *m_width;
    QSpinBox *m_headLength;
    QSpinBox *m_headAngle;
    QCheckBox *m_filled;
    QGroupBox *m_endPoint;
    QLabel *m_endXLabel;
    QComboBox *m_endX;
    QLabel *m_endYLabel;
    QComboBox *m_endY;
    QLabel *m_positionLabel;
    QComboBox *m_position;
};

#endif // VECTORPAGE_H
