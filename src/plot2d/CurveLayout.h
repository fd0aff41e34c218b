#ifndef CURVELAYOUT_H
#define CURVELAYOUT_H

/**
 * \brief The look of one curve in twelve numbers, as dialogs, templates and project files
 * keep it.
 *
 * Colours are indexes into the colour table of ColorBox, symbols into that of SymbolBox and
 * fill patterns into that of PatternBox. A default layout is a thin black solid line without
 * symbol or fill.
 */
struct CurveLayout {
    int lineColor = 0;
    //! In pixels.
    int lineWidth = 1;
    //! 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
    int lineStyle = 0;
    //! 1 fills the area below the curve.
    int filledArea = 0;
    int areaColor = 0;
    int areaStyle = 0;
    int symbolColor = 0;
    //! -1 for a symbol that is not filled.
    int symbolFillColor = 0;
    int symbolPenWidth = 1;
    //! The width and height of the symbol, in pixels.
    int symbolSize = 7;
    //! 0 is no symbol.
    int symbolStyle = 0;
    //! 0 none, 1 lines, 2 sticks, 3 steps, 4 dots; 5 is a spline, meant for
    //! Graph::setCurveStyle.
    int connectType = 1;
};

#endif // CURVELAYOUT_H
