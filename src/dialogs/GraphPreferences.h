#ifndef GRAPHPREFERENCES_H
#define GRAPHPREFERENCES_H

class Graph;

/**
 * \brief What gives a new layer the user's 2D graph defaults: the arrange-layers dialog hands
 * the layers it adds to its parent through this interface (the main window).
 */
class GraphPreferences
{
public:
    virtual ~GraphPreferences() = default;

    //! Applies the user's 2D graph defaults (axes, ticks, fonts, title, frame, margins,
    //! scaling) to \a layer.
    virtual void setPreferences(Graph *layer) = 0;
};

#endif // GRAPHPREFERENCES_H
