#ifndef SPECTROGRAM_H
#define SPECTROGRAM_H

#include <qwt_plot_spectrogram.h>

#include <memory>

class Matrix;
class MatrixData;
class QwtLinearColorMap;

/**
 * \brief A matrix window's values on a 2D layer as a colour image, as contour lines, or
 * both, with an optional colour bar on one axis.
 *
 * The item draws a copy of the cells (MatrixData) that changes only through updateData().
 * It keeps the map it was given last besides the one it draws, for the project text; both
 * change together through the three map operations, which also set the colour policy. The
 * matrix is not owned and must outlive the item.
 */
class Spectrogram : public QwtPlotSpectrogram
{
public:
    //! Where the drawn colours come from.
    enum ColorMapPolicy { GrayScale = 0, Default = 1, Custom = 2 };

    //! Without a matrix: no title and no data.
    Spectrogram();
    //! Titled after \a matrix, drawing a copy of its cells in the toolkit's blue-to-yellow
    //! map, with the policy Default, the colour scale on the right axis and the levels of
    //! setLevelsNumber(5).
    explicit Spectrogram(Matrix *matrix);
    ~Spectrogram() override;

    Matrix *matrix() const { return m_matrix; }
    //! The axis whose scale widget carries the colour bar.
    int colorScaleAxis() const { return m_colorScaleAxis; }
    ColorMapPolicy colorMapPolicy() const { return m_colorMapPolicy; }
    //! The map given last, the one written for the policy Custom.
    const QwtLinearColorMap &customColorMap() const { return *m_customColorMap; }
    //! The raster data drawn; null without a matrix.
    const MatrixData *matrixData() const;

    //! Blue to red through cyan, green and yellow at the quarters; owned by the caller.
    static QwtLinearColorMap *defaultColorMap();
    //! Black to white.
    void setGrayScale();
    void setDefaultColorMap();
    //! Takes a copy of \a map; the caller keeps \a map.
    void setCustomColorMap(const QwtLinearColorMap &map);

    //! Contour levels that cut the value range into \a levels equal bands: none for fewer
    //! than two.
    void setLevelsNumber(int levels);
    //! The number of bands the contour levels cut the range into: one more than the levels.
    int levels() const { return contourLevels().size() + 1; }

    // The colour bar, on the scale widget of the colour-scale axis: off, and width 0, outside
    // a plot.
    bool hasColorScale() const;
    int colorBarWidth() const;
    void setColorBarWidth(int width);
    //! Moves the colour bar to \a axis and switches it \a on. The item leaves that axis for
    //! the opposite one, which takes over the scale the item had; \a axis then shows the
    //! value range. Nothing outside a plot, or when the bar is there and on already.
    void showColorScale(int axis, bool on = true);

    //! Draws a fresh copy of the cells of \a matrix, keeping the number of levels and
    //! rescaling the colour scale; nothing for null or outside a plot.
    void updateData(Matrix *matrix);

    //! A new item on the same matrix with the same display modes, maps, axes, contour pen,
    //! levels and policy; its colour scale and visibility are left to the caller.
    Spectrogram *copy() const;

    //! The item's block of the project text, "<spectrogram>" to "</spectrogram>".
    QString saveToString() const;

protected:
    //! Gives each image pixel the colour of the cell under the point the maps place it at,
    //! so that row 0 is the bottom band whatever the toolkit samples.
    QImage renderImage(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &area,
                       const QSize &imageSize) const override;
    //! One sample per cell of \a area, so that contour lines run smoothly between the cells
    //! instead of tracing their edges; at most one per two pixels of \a rect.
    QSize contourRasterSize(const QRectF &area, const QRect &rect) const override;

private:
    //! Draws \a map, keeps a copy of it, and gives the colour bar one when the item has one.
    void applyColorMap(QwtLinearColorMap *map, ColorMapPolicy policy);
    //! Gives the colour bar a copy of the drawn map over the value range.
    void updateColorBarMap() const;
    QwtInterval valueRange() const;

    Matrix *m_matrix;
    int m_colorScaleAxis;
    ColorMapPolicy m_colorMapPolicy;
    std::unique_ptr<QwtLinearColorMap> m_customColorMap;
};

#endif // SPECTROGRAM_H
