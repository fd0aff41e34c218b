#ifndef CONTOURPAGE_H
#define CONTOURPAGE_H

#include <QWidget>

class ColorButton;
class ColorMapEditor;
class PenStyleBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class Spectrogram;

/**
 * \brief The colour map and contour page of the plot details dialog: whether a spectrogram
 * draws its image and its contour lines, its colour map (grey scale, the default map or one
 * of the user's), the number of contour levels and their pen, and the colour bar beside the
 * plot.
 *
 * The page takes effect with Apply.
 */
class ContourPage : public QWidget
{
    Q_OBJECT

public:
    explicit ContourPage(QWidget *parent = nullptr);

    void load(const Spectrogram *spectrogram);
    void apply(Spectrogram *spectrogram);

private slots:
    //! The map editor shows for the custom map alone.
    void showColorMapEditor();
    //! The pen group shows unless the lines take their colours from the map.
    void showDefaultContourLinesBox();
    void pickContourLinesColor();

private:
    QGroupBox *m_image;
    QRadioButton *m_grayScale;
    QRadioButton *m_defaultMap;
    QRadioButton *m_customMap;
    ColorMapEditor *m_editor;
    QGroupBox *m_contours;
    QSpinBox *m_levels;
    QRadioButton *m_colorMapPen;
    QRadioButton *m_defaultPen;
    QGroupBox *m_pen;
    ColorButton *m_penColor;
    QSpinBox *m_penWidth;
    PenStyleBox *m_penStyle;
    QGroupBox *m_colorBar;
    QComboBox *m_colorBarAxis;
    QSpinBox *m_colorBarWidth;
};

#endif // CONTOURPAGE_H
