#ifndef MULTILAYER_H
#define MULTILAYER_H

#include "plot2d/TextLook.h"
#include "widgets/MyWidget.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QList>
#include <QPointer>
#include <QSize>

#include <functional>

class ApplicationWindow;
class Column;
class Graph;
class LayerButton;
class PictureExporter;
class QPaintDevice;
class QPainter;
class QHBoxLayout;
class QResizeEvent;
class SelectionMoveResizer;

/**
 * \brief The graph window: one or more 2D layers on a plain canvas, below a row of numbered
 * buttons of which the checked one marks the active layer.
 *
 * The window arranges its layers in a grid of rows and columns with gaps, margins and
 * alignment, giving every layer's plot canvas the same size; it rescales them when its canvas
 * is resized, lets the user pick, frame, resize and add text-only layers, and passes its
 * layers' requests on as its own signals. Layers are children of the canvas, their geometry
 * in canvas coordinates.
 *
 * Alignment codes: horizontal 0 centre, 1 left, 2 right; vertical 0 centre, 1 top, 2 bottom.
 */
class MultiLayer : public MyWidget
{
    Q_OBJECT

public:
    //! A window without \a name is called "multilayer plot".
    explicit MultiLayer(const QString &label, QWidget *parent = nullptr,
                        const QString &name = QString(), Qt::WindowFlags flags = {});

    //! The layer numbered \a number, counting from 1; the caller keeps it within layers().
    Graph *layerAt(int number) const;
    //! The layers in order.
    QList<Graph *> layerList() const { return m_layers; }
    //! Makes this empty window a copy of \a source, hidden meanwhile: its size, gaps, margins,
    //! alignment and layers. The grid, the layer canvas size and the default layer size stay
    //! this window's own.
    void copy(ApplicationWindow *app, const MultiLayer *source);
    //! The button half of adding a layer: a new checked button at the end of the row.
    LayerButton *newLayerButton();

    //! Moves and sizes every layer that follows resizes by \a newSize / \a oldSize. An old
    //! size without width or height moves nothing, as no factor comes from it.
    void rescaleLayers(const QSize &newSize, const QSize &oldSize, bool scaleFonts);
    void canvasResized(QResizeEvent *event);
    //! The layers of a window rebuilt from its text, hidden meanwhile, stand where they stood
    //! when it was written: the next resize of the canvas scales them from the canvas that the
    //! window's frame gives at its present size, or, when the text gave no size (\a sized
    //! false, a window written maximized), from the rectangle they take with the margins.
    void keepRestoredLayers(bool sized);

    // The window's text in projects and templates (MultiLayerProjectText.cpp).

    //! The "<multiLayer>" section: name, columns, rows and birth date, \a geometry (a whole
    //! line), the label, margins, gaps, layer canvas size and alignment, and each layer's
    //! section.
    QString saveToString(const QString &geometry) const override;
    //! The template body: rows before columns, no label, the layers without their curves.
    QString saveAsTemplate(const QString &geometry) const override;

    // The window as a picture (MultiLayerExport.cpp): all layers on the canvas, each at its
    // place, later ones over earlier ones, on the window's background. Its size is the
    // canvas's.

    //! Paints \a rect of the canvas, by default the whole canvas, into \a size, by default
    //! the canvas's size, or fitted into it with \a keepAspect.
    void exportPainter(QPainter &painter, bool keepAspect = false, const QRect &rect = QRect(),
                       const QSize &size = QSize()) const;
    //! exportPainter() of a painter on \a device, with the device's size.
    void exportPainter(QPaintDevice &device, bool keepAspect = false,
                       const QRect &rect = QRect()) const;

public slots:
    //! A layer at (\a x, \a y); both sizes 0 take the default layer size. The new layer is
    //! active; the window is not marked as changed.
    Graph *addLayer(int x = 0, int y = 0, int width = 0, int height = 0);
    void setLayersNumber(int n);
    bool isEmpty() const;
    //! Removes the active layer, which must exist.
    void removeLayer();
    //! Removes the active layer, asking first whether to arrange the others again.
    void confirmRemoveLayer();

    //! Stores the look of text layers and lets the next left press on the canvas add one.
    void addTextLayer(int frameStyle, const QFont &font, const QColor &textColor,
                      const QColor &backgroundColor);
    //! A layer of one text marker at the canvas position \a pos.
    void addTextLayer(const QPoint &pos);

    Graph *activeGraph() const { return m_activeGraph; }
    void setActiveGraph(Graph *layer);
    void activateGraph(LayerButton *button);

    //! Moves and sizes the active layer, which must exist.
    void setGraphGeometry(int x, int y, int width, int height);

    //! Rows and columns for the current number of layers.
    void findBestLayout(int &rows, int &cols) const;
    //! One layout pass; returns the layer canvas size it used, computed from the window's
    //! canvas unless \a userSize, when the stored one is used. A pass from the window's canvas
    //! leaves the fonts as they are.
    QSize arrangeLayers(bool userSize);
    //! The whole layout: passes until two agree; \a fit chooses rows and columns first,
    //! \a userSize keeps the stored layer canvas size and fits the window around the layers.
    void arrangeLayers(bool fit, bool userSize);
    //! The same, where with \a scaleFonts a layer that scales its fonts with its size does so
    //! also in a pass from the window's canvas: the user's own layouts give the fonts back with
    //! a size.
    void arrangeLayers(bool fit, bool userSize, bool scaleFonts);
    //! Sizes the canvas to the window, leaving the height of the button row.
    void adjustSize();

    int getRows() const { return m_rows; }
    void setRows(int rows) { m_rows = rows; }
    int getCols() const { return m_cols; }
    void setCols(int cols) { m_cols = cols; }

    int colsSpacing() const { return m_colsSpace; }
    int rowsSpacing() const { return m_rowsSpace; }
    void setSpacing(int rowsGap, int colsGap);

    int leftMargin() const { return m_leftMargin; }
    int rightMargin() const { return m_rightMargin; }
    int topMargin() const { return m_topMargin; }
    int bottomMargin() const { return m_bottomMargin; }
    void setMargins(int left, int right, int top, int bottom);

    QSize layerCanvasSize() const { return QSize(m_layerCanvasWidth, m_layerCanvasHeight); }
    void setLayerCanvasSize(int width, int height);

    int horizontalAlignement() const { return m_hAlign; }
    int verticalAlignement() const { return m_vAlign; }
    void setAlignement(int horizontal, int vertical);
    //! Applies the margins, gaps, layer canvas size and alignment lines of the project text
    //! and the template, in that order, taking each line's numbers by position after its
    //! name; a number missing or not a number reads as 0.
    void restoreLayout(const QStringList &lines);

    int layers() const { return m_layerCount; }

    //! Printing scales the layers to the paper, else prints them at their size, centred.
    bool scaleLayersOnPrint() const { return m_scaleLayersOnPrint; }
    void setScaleLayersOnPrint(bool on) { m_scaleLayersOnPrint = on; }
    //! Printing draws crop marks around the layers.
    bool printCropmarksEnabled() const { return m_printCropmarks; }
    void printCropmarks(bool on) { m_printCropmarks = on; }

    void setFonts(const QFont &titleFont, const QFont &scaleFont, const QFont &numbersFont,
                  const QFont &legendFont);

    // The exports answer false, after a message naming the file, when it could not be
    // written; a file of that name is then left as it was.
    //! \a format as PictureExporter::exportImage() takes it.
    bool exportImage(const QString &fileName, int quality = -1,
                     const QByteArray &format = QByteArray());
    //! The image of exportImage() on the clipboard.
    void copyAllLayers();
    //! Titled with the window's name.
    bool exportSVG(const QString &fileName);
    //! PDF, PostScript or EPS by the name (VectorPrinter::format()), named after the window.
    //! \a res does not change the file: the printer draws at the screen's resolution, which
    //! the layers' fonts are measured in.
    bool exportVector(const QString &fileName, int res = 0, bool color = true,
                      bool keepAspect = true, QPageSize::PageSizeId pageSize = QPageSize::Custom,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait);
    //! exportVector() with its defaults.
    void exportPDF(const QString &fileName) override;
    //! One of the exports, chosen by the name as PictureExporter::exportToFile() does.
    bool exportToFile(const QString &fileName);
    //! Asks for a printer, in landscape for a canvas at least as wide as high, and prints
    //! all layers on one page.
    void print() override;
    //! All layers on the page of \a painter's device: stretched to the paper within 1 cm
    //! borders when scaleLayersOnPrint(), else at their size in the middle of the page; with
    //! printCropmarksEnabled() crop marks around them. Nothing for a null painter.
    void printAllLayers(QPainter *painter);
    //! The active layer prints itself with the window's print flags; nothing without one.
    void printActiveLayer();
    //! Passes the layer's requests and changes on as the window's signals.
    void connectLayer(Graph *layer);

signals:
    void showTextDialog();
    void showPlotDialog(int curveKey);
    void showAxisDialog(int alignment);
    void showScaleDialog(int alignment);
    void showGraphContextMenu();
    void showLayerButtonContextMenu();
    void showCurveContextMenu(int curveKey);
    void showWindowContextMenu();
    void showCurvesDialog();
    void drawTextOff();
    void drawLineEnded(bool ended);
    void showXAxisTitleDialog();
    void showYAxisTitleDialog();
    void showTopAxisTitleDialog();
    void showRightAxisTitleDialog();
    void showMarkerPopupMenu();
    void modifiedPlot();
    void cursorInfo(const QString &text);
    void showImageDialog();
    void showLineDialog();
    void viewTitleDialog();
    void createTable(const QString &caption, const QString &legend, const QList<Column *> &columns);
    void showGeometryDialog();
    void pasteMarker();
    void createIntensityTable(const QString &imageFileName);
    //! A layer with zooming or a tool on is going away.
    void setPointerCursor();
    //! The worksheets, columns and matrices that the items of the layers name may have
    //! changed: a layer's items changed (Graph::curveNamesChanged()) or a layer went.
    void curveNamesChanged();

protected:
    //! Watches the canvas for resizes and for the press that adds a text layer.
    bool eventFilter(QObject *object, QEvent *event) override;
    //! Picks the layer under a press on the canvas background; Shift frames several.
    void mousePressEvent(QMouseEvent *event) override;
    //! Alt widens, Ctrl heightens, Shift grows the layer under the wheel in both directions.
    void wheelEvent(QWheelEvent *event) override;
    //! F12 activates the next layer, F10 the previous one, F11 asks for the window's menu.
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    //! Tab goes to the active layer, which steps through its markers.
    bool focusNextPrevChild(bool next) override;

private:
    //! arrangeLayers(bool), where with \a scaleFonts the fonts follow the layers.
    QSize layOutPass(bool userSize, bool scaleFonts);
    //! The last layer, in list order, for which \a hit holds.
    Graph *topLayer(const std::function<bool(const Graph *)> &hit) const;
    void setLayerGeometry(Graph *layer, const QRect &geometry) const;
    //! Deletes the layer selection frame, if there is one.
    void deleteLayerFrame();
    //! A layer selection frame around \a layer.
    void frameLayer(Graph *layer);
    //! Activates the layer \a step places after the active one, wrapping around the list.
    void activateNeighbour(int step);
    void discardButton(LayerButton *button);
    //! Takes \a layer out of the list and closes it, which deletes it.
    void closeLayer(Graph *layer);
    //! Checks exactly the button of the active layer.
    void checkActiveButton();
    //! The margins, gaps, layer canvas size and alignment lines of both texts.
    QString layoutLines() const;
    PictureExporter exporter();

    int m_savedCanvasWidth = -1;
    int m_savedCanvasHeight = -1;
    Graph *m_activeGraph = nullptr;
    int m_layerCount = 0;
    int m_cols = 1;
    int m_rows = 1;
    int m_defaultLayerWidth = 500;
    int m_defaultLayerHeight = 400;
    int m_colsSpace = 5;
    int m_rowsSpace = 5;
    int m_leftMargin = 5;
    int m_rightMargin = 5;
    int m_topMargin = 5;
    int m_bottomMargin = 5;
    int m_layerCanvasWidth = 400;
    int m_layerCanvasHeight = 300;
    int m_hAlign = 0;
    int m_vAlign = 0;
    bool m_addTextMode = false;
    //! Set while the window lays itself out for layers that already stand in the new size.
    bool m_settlingLayers = false;
    bool m_scaleLayersOnPrint = true;
    bool m_printCropmarks = false;
    TextLook m_textLayerLook{0, QFont(), QColor(), QColor()};
    QList<LayerButton *> m_buttons;
    QList<Graph *> m_layers;
    QHBoxLayout *m_buttonRow;
    QWidget *m_canvas;
    QPointer<SelectionMoveResizer> m_layerFrame;
};

#endif // MULTILAYER_H
