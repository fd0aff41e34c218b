#ifndef LAYERDIALOG_H
#define LAYERDIALOG_H

#include <QDialog>
#include <QPointer>

class MultiLayer;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;

/**
 * \brief The "Arrange Layers" dialog of a graph window: the number of layers, their grid of
 * columns and rows or an automatic layout, the layer canvas size, gaps, margins and alignment.
 *
 * Applying lays the window's layers out again. Layers it adds get the user's graph defaults
 * from the parent when that keeps them (a GraphPreferences, the main window). It edits the
 * window it is given, which it does not own.
 */
class LayerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LayerDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    //! Shows the layout of \a window, which Apply and OK then change.
    void setMultiLayer(MultiLayer *window);

protected slots:
    //! Applies the form, then closes, even when applying stopped at an input error.
    void accept() override;
    //! Applies the form to the window: first the number of layers, after asking before any
    //! is deleted, then, unless the grid holds more columns or rows than layers, the layout.
    void update();
    //! The grid and the layer canvas size are set by hand only without automatic layout.
    void enableLayoutOptions(bool on);

private:
    //! The layers numbered \a from to the last get the parent's graph defaults.
    void applyPreferencesFrom(int from) const;

    QPointer<MultiLayer> m_window;
    QSpinBox *m_layersBox;
    QCheckBox *m_autoLayoutBox;
    QComboBox *m_alignHorBox;
    QComboBox *m_alignVertBox;
    QGroupBox *m_gridGroup;
    QSpinBox *m_columnsBox;
    QSpinBox *m_rowsBox;
    QGroupBox *m_canvasSizeGroup;
    QSpinBox *m_widthBox;
    QSpinBox *m_heightBox;
    QSpinBox *m_colsGapBox;
    QSpinBox *m_rowsGapBox;
    QSpinBox *m_leftMarginBox;
    QSpinBox *m_rightMarginBox;
    QSpinBox *m_topMarginBox;
    QSpinBox *m_bottomMarginBox;
};

#endif // LAYERDIALOG_H
