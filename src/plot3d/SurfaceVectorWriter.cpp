#include "plot3d/SurfaceVectorWriter.h"

#include "plot3d/RangedSurfacePlot.h"

#include <QFile>
#include <QFileInfo>

#include <qwt3d_label.h>

#include <gl2ps.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

// gl2ps records into a buffer that must hold the whole drawing; it starts at the first size
// and doubles whenever the drawing overflows it, up to the last.
constexpr qint64 firstBufferSize = 4 * 1024 * 1024;
constexpr qint64 lastBufferSize = 1024 * 1024 * 1024;

// Options: the mesh lines are moved a little towards the viewer, so that they are not sorted
// behind the patches they lie on; primitives hidden behind others are left out.
constexpr GLint options = GL2PS_SIMPLE_LINE_OFFSET | GL2PS_SILENT | GL2PS_DRAW_BACKGROUND
                          | GL2PS_OCCLUSION_CULL | GL2PS_BEST_ROOT;

//! Numbers in the file are written with a decimal point whatever the user's locale.
class CNumericLocale
{
public:
    CNumericLocale() : m_before(std::setlocale(LC_NUMERIC, nullptr))
    {
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, m_before.c_str()); }
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
    std::string m_before;
};

//! The plot's texts go to gl2ps as text, and its data is drawn for the recording to see it,
//! while the recording lasts.
class RecordingDrawing
{
public:
    explicit RecordingDrawing(RangedSurfacePlot &plot) : m_plot(plot)
    {
        Qwt3D::Label::useDeviceFonts(true);
        m_plot.setDrawsDataDirectly(true);
    }
    ~RecordingDrawing()
    {
        Qwt3D::Label::useDeviceFonts(false);
        m_plot.setDrawsDataDirectly(false);
    }
    RecordingDrawing(const RecordingDrawing &) = delete;
    RecordingDrawing &operator=(const RecordingDrawing &) = delete;

private:
    RangedSurfacePlot &m_plot;
};

} // namespace

SurfaceVectorWriter::SurfaceVectorWriter(RangedSurfacePlot &plot) : m_plot(plot)
{ }

int SurfaceVectorWriter::formatOf(const QString &name)
{
    if (name == QLatin1String("PS"))
        return GL2PS_PS;
    if (name == QLatin1String("EPS"))
        return GL2PS_EPS;
    if (name == QLatin1String("PDF"))
        return GL2PS_PDF;
    return -1;
}

bool SurfaceVectorWriter::write(const QString &fileName, int format) const
{
    FILE *file = std::fopen(QFile::encodeName(fileName).constData(), "wb");
    if (!file)
        return false;
    const bool recorded = record(file, QFileInfo(fileName).fileName(), format);
    // A file that was not closed in full is no file either; the user's file it replaced is
    // gone already.
    if (std::fclose(file) == 0 && recorded)
        return true;
    QFile::remove(fileName);
    return false;
}

QByteArray SurfaceVectorWriter::titleOf(const QString &name)
{
    // gl2ps writes the title as it is into the file's header: characters that would end the
    // header's string or line are left out.
    QByteArray title;
    for (const QChar c : name) {
        if (c.unicode() >= ' ' && c.unicode() < 127 && c != '(' && c != ')' && c != '\\')
            title += char(c.unicode());
    }
    return title;
}

bool SurfaceVectorWriter::record(FILE *file, const QString &name, int format) const
{
    const QByteArray title = titleOf(name);
    const CNumericLocale numbers;
    const RecordingDrawing drawing(m_plot);
    m_plot.makeCurrent();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint state = GL2PS_OVERFLOW;
    for (qint64 bufferSize = firstBufferSize;
         state == GL2PS_OVERFLOW && bufferSize <= lastBufferSize; bufferSize *= 2) {
        // gl2ps writes nothing of a drawing that overflowed its buffer.
        if (gl2psBeginPage(title.constData(), "Kelvaro", viewport, format, GL2PS_BSP_SORT, options,
                           GL_RGBA, 0, nullptr, 0, 0, 0, GLint(bufferSize), file, title.constData())
            != GL2PS_SUCCESS) {
            break;
        }
        m_plot.updateGL();
        m_plot.makeCurrent();
        state = gl2psEndPage();
    }
    return state == GL2PS_SUCCESS && std::ferror(file) == 0;
}
