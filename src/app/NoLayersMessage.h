#ifndef NOLAYERSMESSAGE_H
#define NOLAYERSMESSAGE_H

class MultiLayer;
class QWidget;

/**
 * \brief The warning of the graph commands that need a layer and find the graph window empty.
 */
class NoLayersMessage
{
public:
    //! True, after telling the user to add a layer first, when \a graph has no layers.
    static bool shownFor(QWidget *parent, const MultiLayer &graph);
};

#endif // NOLAYERSMESSAGE_H
