#ifndef COLORMAPCOPY_H
#define COLORMAPCOPY_H

class QColor;
class QwtLinearColorMap;

// The toolkit's colour maps cannot be copied, and whatever takes a map takes it for good; a
// copy is rebuilt from the colours, the inner stops and the mode.

//! A new map with the colours, stops, mode and format of \a map, owned by the caller.
QwtLinearColorMap *copyColorMap(const QwtLinearColorMap &map);
//! The colour of \a map at \a position, stops being placed between 0 and 1.
QColor colorMapColor(const QwtLinearColorMap &map, double position);

#endif // COLORMAPCOPY_H
