#ifndef COLORMAPEDITOR_H
#define COLORMAPEDITOR_H

#include <QWidget>

#include <memory>

class QCheckBox;
class QColor;
class QEvent;
class QPushButton;
class QTableWidget;
class QwtLinearColorMap;

/**
 * \brief Edits the linear colour map of a spectrogram as a table of levels and colours.
 *
 * Each row is one colour stop: its level in data units and its colour. The first and last rows
 * stand for the ends of the data range and stay fixed; rows between them can be inserted,
 * deleted and given another level or colour.
 */
class ColorMapEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ColorMapEditor(QWidget *parent = nullptr);
    ~ColorMapEditor() override;

    //! The data range the stops are laid onto; set it before the map.
    void setRange(double min, double max);
    //! Shows a copy of \a map; the caller keeps \a map.
    void setColorMap(const QwtLinearColorMap &map);
    //! A copy of the map as edited so far, owned by the caller.
    QwtLinearColorMap *colorMap() const;

protected slots:
    void updateColorMap();
    //! Checks the level typed into \a row and puts the former one back when it is refused.
    void validateLevel(int row, int column);
    void enableButtons(int row, int column, int previousRow = 0, int previousColumn = 0);
    void showColorDialog(int row, int column);
    //! Inserts a stop halfway between the current row's level and the one above.
    void insertLevel();
    void deleteLevel();
    void setScaledColors(bool scale = true);
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    double rangeWidth() const;
    double level(int row) const;
    QColor color(int row) const;
    void setRow(int row, double level, const QColor &color);
    void setColorCell(int row, const QColor &color);

    QTableWidget *table;
    QPushButton *insertButton;
    QPushButton *deleteButton;
    QCheckBox *scaleColorsBox;
    std::unique_ptr<QwtLinearColorMap> editedMap;
    double rangeMin = 0.0;
    double rangeMax = 1.0;
};

#endif // COLORMAPEDITOR_H
