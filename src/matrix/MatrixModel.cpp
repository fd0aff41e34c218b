/*
 * Answers item views straight from the matrix part and keeps no cell values of its own. Reads go
 * to the part, while an edit goes as text to the part's view, which decides whether to take it.
 * The constructor ties the part's signals to the model, so that cells and headers are announced
 * again when the format or the coordinates change.
 */
#include "matrix/MatrixModel.h"

#include "matrix/MatrixView.h"
#include "matrix/future_Matrix.h"

#include <QBrush>
#include <QColor>
#include <QLocale>
#include <QStringBuilder>

#include <cmath>

MatrixModel::MatrixModel(future::Matrix *matrix, QObject *parent)
    : PartGridModel(parent), m_matrix(matrix)
{
    using M = future::Matrix;
    connect(matrix, &M::columnsAboutToBeInserted, this, &MatrixModel::beginColumnInsertion);
    followStructure(matrix);
    connect(matrix, &M::coordinatesChanged, this, &MatrixModel::handleCoordinatesChanged);
    connect(matrix, &M::formatChanged, this, &MatrixModel::handleFormatChanged);
}

int MatrixModel::partRowCount() const
{
    return m_matrix->rowCount();
}

int MatrixModel::partColumnCount() const
{
    return m_matrix->columnCount();
}

QVariant MatrixModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_matrix->text(index.row(), index.column());
    case Qt::EditRole: {
        // The shortest text that reads back as the same double, in the locale that the
        // view reads edits in; group separators would only be in the way while typing.
        QLocale locale;
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        // In a locale with a decimal point, a cell holding 0.125 is edited as 0.125 even when the
        // display rounds it to fewer digits.
        return locale.toString(m_matrix->cell(index.row(), index.column()), 'g',
                               QLocale::FloatingPointShortest);
    }
    case Qt::BackgroundRole:
        return QBrush(QColor(255, 255, 119));
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    default:
        return QVariant();
    }
}

bool MatrixModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The view checks the position and parses the text, so no edit is taken while the part has no
    // view.
    MatrixView *view = m_matrix->view();
    if (!index.isValid() || role != Qt::EditRole || !view)
        return false;
    return view->setText(index.row(), index.column(), value.toString());
}

QString MatrixModel::sectionText(int section, Qt::Orientation orientation) const
{
    double coordinate = 0.0;
    if (orientation == Qt::Horizontal) {
        const int columns = m_matrix->columnCount();
        const double start = m_matrix->xStart();
        // The step spans the gaps between columns, one fewer than the columns, so that the last
        // header shows the end of the range. Five columns from 0 to 10 give a step of 2.5, and
        // section 4 shows 10. A single column has no gap and shows the start.
        const double step = columns > 1 ? (m_matrix->xEnd() - start) / (columns - 1) : 0.0;
        coordinate = start + section * step;
    } else {
        const int rows = m_matrix->rowCount();
        const double start = m_matrix->yStart();
        const double range = m_matrix->yEnd() - start;
        const double step = rows > 1 ? range / (rows - 1) : 0.0;
        // Ends that differ only by rounding noise show one y for every row.
        coordinate = std::fabs(range) < 1e-10 ? start : start + section * step;
    }
    // Joined in one block rather than filled into a pattern: a header measures a few hundred
    // of these.
    return QString(
        QString::number(section + 1) % QLatin1String(" (")
        % QLocale().toString(coordinate, m_matrix->numericFormat(), m_matrix->displayedDigits())
        % QLatin1Char(')'));
}

QVariant MatrixModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    return sectionText(section, orientation);
}

Qt::ItemFlags MatrixModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void MatrixModel::handleCoordinatesChanged()
{
    // A matrix without rows or columns has no sections to announce.
    if (m_matrix->columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_matrix->columnCount() - 1);
    if (m_matrix->rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, m_matrix->rowCount() - 1);
}

void MatrixModel::handleFormatChanged()
{
    // Headers write their coordinates in the same format and digits as the cells, so both are
    // announced.
    handleCoordinatesChanged();
    // The corners are inclusive, so an empty matrix, whose last index would be -1, has no range to
    // announce.
    if (m_matrix->rowCount() > 0 && m_matrix->columnCount() > 0)
        announceCellsChanged(0, 0, m_matrix->rowCount() - 1, m_matrix->columnCount() - 1);
}
