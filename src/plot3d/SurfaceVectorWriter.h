#ifndef SURFACEVECTORWRITER_H
#define SURFACEVECTORWRITER_H

#include <QByteArray>
#include <QString>

#include <cstdio>

class RangedSurfacePlot;

/**
 * \brief Writes the view of a surface plot as a PostScript, EPS or PDF file through gl2ps.
 *
 * The page is upright and as large as the view; patches are sorted by a BSP tree, so that
 * none is drawn over one in front of it; the mesh lines are drawn just in front of the
 * patches they lie on; texts are written as text of the file's format.
 */
class SurfaceVectorWriter
{
public:
    explicit SurfaceVectorWriter(RangedSurfacePlot &plot);

    //! The gl2ps format written for the upper-case format name \a name ("PS", "EPS" or
    //! "PDF"); -1 for every other name.
    static int formatOf(const QString &name);

    //! Writes the view to \a fileName in the gl2ps format \a format. Returns false, and leaves
    //! no file, when the file cannot be written or the drawing cannot be recorded.
    bool write(const QString &fileName, int format) const;

private:
    //! The title written into a file named \a name.
    static QByteArray titleOf(const QString &name);
    //! Records the view into the open \a file named \a name; false when that failed.
    bool record(std::FILE *file, const QString &name, int format) const;

    RangedSurfacePlot &m_plot;
};

#endif // SURFACEVECTORWRITER_H
