#ifndef MATRIXMODEL_H
#define MATRIXMODEL_H

#include "widgets/PartGridModel.h"

namespace future {
class Matrix;
}

/**
 * \brief Presents a matrix part to item views: one item per cell, no hierarchy.
 *
 * Cells read in the matrix's numeric format, headers show each row's and column's number
 * with its coordinate, and an edit goes back through the matrix's view, which decides what
 * the text means and makes the undoable change. The part's own change signals become the
 * model signals that views follow.
 */
class MatrixModel : public PartGridModel
{
    Q_OBJECT

public:
    //! Does not own \a matrix, which must outlive the model.
    explicit MatrixModel(future::Matrix *matrix, QObject *parent = nullptr);

    //! The edit role gives the cell's exact value as text, so that editing never rounds it.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    //! Edit role only; false when the view does not take the text.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    int partRowCount() const override;
    int partColumnCount() const override;

private slots:
    void handleCoordinatesChanged();
    void handleFormatChanged();

private:
    //! "n (coordinate)" for the 0-based \a section.
    QString sectionText(int section, Qt::Orientation orientation) const;

    future::Matrix *m_matrix;
};

#endif // MATRIXMODEL_H
