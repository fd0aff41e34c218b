/*
 * Lets QPrinter print a PDF into a temporary folder and delivers the result under the wanted name.
 * finish() needs the painter to have ended: it hands a PDF straight to replaceWith(), and sends
 * the other formats through convert() first, which runs Ghostscript and blocks until it is done. A
 * step that fails returns false and leaves its reason in m_error, which convert() reaches through
 * its error pointer.
 */
#include "widgets/VectorPrinter.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>

namespace {

const QString pdfName = QStringLiteral("pages.pdf");
const QString convertedName = QStringLiteral("converted");
// A large page of many curves takes Ghostscript a few seconds; one that takes longer hangs.
constexpr int conversionTimeout = 120000;

} // namespace

VectorPrinter::Format VectorPrinter::format(const QString &fileName)
{
    // Tested first, so plot.eps.pdf counts as EPS and not as PDF.
    if (fileName.contains(QLatin1String(".eps")))
        return EncapsulatedPostScript;
    if (fileName.endsWith(QLatin1String(".pdf")))
        return Pdf;
    return PostScript;
}

VectorPrinter::VectorPrinter(const QString &fileName)
    : m_fileName(fileName), m_printer(QPrinter::ScreenResolution)
{
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    // Without a folder the printer has nowhere to write, and its painter does not begin.
    if (m_folder.isValid())
        m_printer.setOutputFileName(m_folder.filePath(pdfName));
}

bool VectorPrinter::finish()
{
    const QString pdf = m_folder.filePath(pdfName);
    if (!m_folder.isValid() || !QFile::exists(pdf)) {
        m_error = tr("The printer wrote no pages.");
        return false;
    }
    const Format wanted = format(m_fileName);
    if (wanted == Pdf)
        return replaceWith(pdf);
    const QString converted = m_folder.filePath(convertedName);
    // A failed conversion ends here with its own message, before the target is touched.
    return convert(pdf, converted, wanted, &m_error) && replaceWith(converted);
}

bool VectorPrinter::convert(const QString &pdf, const QString &target, Format format,
                            QString *error)
{
    const QString device =
        format == EncapsulatedPostScript ? QStringLiteral("eps2write") : QStringLiteral("ps2write");
    QProcess gs;
    // Messages from both output streams end up in one text, which is quoted below if the
    // conversion fails.
    gs.setProcessChannelMode(QProcess::MergedChannels);
    // The file names are arguments of their own, never read by a shell.
    gs.start(QStringLiteral("gs"),
             {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
              QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=") + device,
              QStringLiteral("-sOutputFile=") + target, QStringLiteral("-f"), pdf});
    if (!gs.waitForStarted()) {
        *error = tr("Ghostscript (gs), which writes PostScript, could not be started: %1")
                     .arg(gs.errorString());
        return false;
    }
    if (!gs.waitForFinished(conversionTimeout)) {
        gs.kill();
        // Gives the killed process time to go before its QProcess is destroyed.
        gs.waitForFinished();
        *error = tr("Ghostscript (gs) did not finish the conversion.");
        return false;
    }
    const QString output = QString::fromLocal8Bit(gs.readAll()).trimmed();
    // The exit code is meaningful only after a normal exit, and the file check catches a run that
    // reports success but wrote nothing.
    if (gs.exitStatus() != QProcess::NormalExit || gs.exitCode() != 0 || !QFile::exists(target)) {
        *error = tr("Ghostscript (gs) could not convert the pages: %1").arg(output);
        return false;
    }
    return true;
}

bool VectorPrinter::replaceWith(const QString &source)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        m_error = from.errorString();
        return false;
    }
    QSaveFile to(m_fileName);
    if (!to.open(QIODevice::WriteOnly)) {
        m_error = to.errorString();
        return false;
    }
    const QByteArray bytes = from.readAll();
    // A short write skips commit(), and QSaveFile then drops its temporary file, so an existing
    // target keeps its old content.
    if (to.write(bytes) != bytes.size() || !to.commit()) {
        m_error = to.errorString();
        return false;
    }
    return true;
}
