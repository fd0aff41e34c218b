#ifndef TAKENCURVES_H
#define TAKENCURVES_H

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class Graph;
class QwtPlotItem;

/**
 * \brief Plot items taken out of their layers with the worksheet or matrix they show, kept
 * as they were so that they go back when it comes back.
 *
 * Each item keeps its look, its place among its layer's items, its legend lines and whether
 * it was a fit result; error bars find their master again by its columns. Items of layers
 * that are gone by then are dropped.
 */
class TakenCurves
{
public:
    TakenCurves();
    ~TakenCurves();
    TakenCurves(const TakenCurves &) = delete;
    TakenCurves &operator=(const TakenCurves &) = delete;

    bool isEmpty() const { return m_items.empty(); }
    //! Puts every item back at its place, the last taken first, so that each finds the items
    //! before it as it left them; then the layers redraw. Nothing is kept afterwards.
    void giveBack();

private:
    // The layer takes its items and puts them back: their places are its own.
    friend class Graph;

    //! A line of the legend, at its place among the legend's lines.
    struct LegendLine {
        int position;
        QString text;
    };
    struct Item {
        QPointer<Graph> layer;
        std::unique_ptr<QwtPlotItem> item;
        int index;
        int type;
        QList<LegendLine> legendLines;
        //! The legend's whole text, for a pie, whose legend went with it.
        QString pieLegend;
        bool fitResult = false;
        //! The columns of the master of error bars, by their full names.
        QString masterXColumn;
        QString masterYColumn;
        //! The colour bar a spectrogram showed, -1 for none.
        int colorScaleAxis = -1;
    };

    std::vector<Item> m_items;
};

#endif // TAKENCURVES_H
