#ifndef LINEDIALOG_H
#define LINEDIALOG_H

#include <QDialog>

class ArrowMarker;

/**
 * \brief The "Line options" dialog of one line marker of a 2D layer.
 *
 * It edits the marker it is given, which it does not own. Its openers make it delete itself
 * when closed and run it modally.
 */
class LineDialog : public QDialog
{
    Q_OBJECT

public:
    LineDialog(ArrowMarker *line, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    ArrowMarker *line() const { return m_line; }

private:
    ArrowMarker *m_line;
};

#endif // LINEDIALOG_H
