#ifndef VECTORPRINTER_H
#define VECTORPRINTER_H

#include <QCoreApplication>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

/**
 * \brief A printer whose pages become a PDF, PostScript or EPS file, the format chosen by the
 * file's name, and which puts the file in place only once it is whole.
 *
 * The toolkit's printer writes PDF alone: PostScript and EPS are made from its PDF by
 * Ghostscript ("gs"), run without a shell. Everything is written into temporary files first,
 * so an export that fails leaves a file of that name as it was.
 */
class VectorPrinter
{
    Q_DECLARE_TR_FUNCTIONS(VectorPrinter)

public:
    enum Format { Pdf, PostScript, EncapsulatedPostScript };

    //! EPS for a name that holds ".eps" anywhere, PDF for one that ends with ".pdf", and
    //! PostScript for any other, as the printer names its output.
    static Format format(const QString &fileName);

    //! A printer in screen resolution mode that prints into a temporary PDF file; the pages
    //! go to \a fileName on finish().
    explicit VectorPrinter(const QString &fileName);

    QPrinter &printer() { return m_printer; }

    //! Once the painter on printer() has ended: converts the pages to the file's format and
    //! puts the file in place. False, with errorString() telling why, when it could not.
    bool finish();
    QString errorString() const { return m_error; }

    //! Turns the PDF file \a pdf into a PostScript or EPS file \a target with Ghostscript;
    //! false, with \a error telling why, when Ghostscript is missing or fails.
    static bool convert(const QString &pdf, const QString &target, Format format, QString *error);

private:
    //! Puts the bytes of \a source under \a target, replacing what was there only when all
    //! of them were written.
    bool replaceWith(const QString &source);

    QString m_fileName;
    QTemporaryDir m_folder;
    QPrinter m_printer;
    QString m_error;
};

#endif // VECTORPRINTER_H
