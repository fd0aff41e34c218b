#include "app/ApplicationWindow.h"

#include "app/PlotExporter.h"
#include "core/Project.h"
#include "matrix/ImageFileSize.h"
#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/WaitCursor.h"
#include "widgets/Workspace.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>

#include <new>

// All formats together first, then one of each, in the reader's order; the filter ends with
// ";;".
QString ApplicationWindow::imageFilesFilter()
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    QString all;
    QString each;
    for (const QByteArray &format : formats) {
        const QString pattern = QStringLiteral(" *.") + QString::fromLatin1(format);
        all += pattern + QLatin1Char(' ');
        each += pattern + QStringLiteral(";;");
    }
    return tr("Images") + QStringLiteral(" (") + all + QStringLiteral(");;") + each;
}

void ApplicationWindow::print()
{
    if (MyWidget *window = m_workspace->activeProjectWindow())
        print(window);
}

void ApplicationWindow::print(QWidget *window)
{
    m_plotExporter->print(window);
}

void ApplicationWindow::printWindow()
{
    if (const auto *row = dynamic_cast<WindowListItem *>(m_windowListView->currentItem()))
        print(row->window());
}

void ApplicationWindow::printAllPlots()
{
    m_plotExporter->printAll(windowsList());
}

void ApplicationWindow::loadImage()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Load image from file"), m_settings.imagesDirPath, imageFilesFilter());
    if (fileName.isEmpty())
        return;
    loadImage(fileName);
    m_settings.imagesDirPath = QFileInfo(fileName).absolutePath();
}

MultiLayer *ApplicationWindow::loadImage(const QString &fileName)
{
    // A graph window around a picture that cannot be shown would be an empty frame.
    if (QImageReader(fileName).read().isNull()) {
        MessageBoxHook::show(QMessageBox::Warning, this, tr("Error"),
                             tr("Could not read the image file <p><b> %1 </b>").arg(fileName));
        return nullptr;
    }
    WaitCursor wait;
    auto *plot = new MultiLayer(QString());
    plot->setAttribute(Qt::WA_DeleteOnClose);
    initMultilayerPlot(plot, makeUniqueWindowName(tr("Graph")));
    plot->setWindowLabel(fileName);
    plot->setCaptionPolicy(MyWidget::Both);
    setListViewLabel(plot->name(), fileName);
    plot->setNormal();
    Graph *layer = plot->addLayer(0, 0, plot->width(), plot->height());
    layer->setTitle(QString());
    layer->enableAxes(QVector<bool>(4, false));
    layer->removeLegend();
    layer->setIgnoreResizeEvents(false);
    layer->addImage(fileName);
    return plot;
}

Matrix *ApplicationWindow::importImage()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Import image from file"), m_settings.imagesDirPath, imageFilesFilter());
    if (fileName.isEmpty())
        return nullptr;
    m_settings.imagesDirPath = QFileInfo(fileName).absolutePath();
    return importImage(fileName);
}

Matrix *ApplicationWindow::importImage(const QString &fileName)
{
    // The header tells the size: an image that no matrix could hold, or that its file cannot
    // hold, is refused before its pixels take any memory or time. A format that does not
    // tell is read, and the matrix checks its size then.
    QImageReader reader(fileName);
    const QString refusal = ImageFileSize::refusal(reader, fileName);
    if (!refusal.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("Error importing image"), refusal);
        return nullptr;
    }
    Matrix *matrix = nullptr;
    try {
        const QImage image = reader.read();
        matrix = image.isNull() ? nullptr : Matrix::fromImage(image, scriptingEnv());
    } catch (const std::bad_alloc &) {
        // Told as any image that could not be read: nothing of it is left.
    }
    if (!matrix) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("Error importing image"),
                             tr("Import of image '%1' failed").arg(fileName));
        return nullptr;
    }
    matrix->setName(makeUniqueWindowName(tr("Matrix")));
    project()->addChild(matrix->matrix());
    return matrix;
}

void ApplicationWindow::showUndoRedoHistory()
{
    QUndoStack *stack = project()->undoStack();
    if (!stack)
        return;
    QDialog dialog;
    dialog.setWindowTitle(tr("Undo/Redo History"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QUndoView(stack, &dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    const int index = stack->index();
    if (dialog.exec() != QDialog::Accepted)
        stack->setIndex(index);
}
