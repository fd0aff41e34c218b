#ifndef CURVESRETURNCMD_H
#define CURVESRETURNCMD_H

#include <QBrush>
#include <QList>
#include <QPen>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

class DataCurve;
class Graph;
class Table;

/**
 * \brief Brings worksheet curves back into their layers when undone, as they were when the
 * command was made.
 *
 * Curves go with the worksheet they show, and a worksheet's removal gives back only the
 * worksheet. Pushed in one macro before the removals, this command is undone after the
 * worksheets are back, so the curves find their columns again. Redoing does nothing: removing
 * the worksheets again takes the curves with them.
 */
class CurvesReturnCmd : public QUndoCommand
{
public:
    explicit CurvesReturnCmd(QUndoCommand *parent = nullptr);

    //! Remembers \a curve of \a layer, which returns as a fit result when \a fitResult.
    void add(Graph *layer, const DataCurve *curve, bool fitResult);
    bool isEmpty() const { return m_curves.isEmpty(); }

    void undo() override;

private:
    struct Curve {
        QPointer<Graph> layer;
        Table *table;
        QString xColumnName;
        QString title;
        int startRow;
        int endRow;
        int type;
        QPen pen;
        QBrush brush;
        bool fitResult;
    };

    QList<Curve> m_curves;
};

#endif // CURVESRETURNCMD_H
