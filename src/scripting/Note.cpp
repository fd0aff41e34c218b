/*
 * Wraps one script editor as a project window and stores it in the project file. Running, printing
 * and text files are passed on to the editor, and its text changes come back through
 * modifiedNote() as the window's change signal. saveToString() and restore() are counterparts: the
 * text lies between two marker lines, and text lines that look like an end marker get a backslash
 * on writing that is removed on reading. restore() expects the lines in the order saveToString()
 * writes them.
 */
#include "scripting/Note.h"

#include "scripting/ScriptEdit.h"

#include <QDateTime>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <QStringList>
#include <QVBoxLayout>

namespace {

const QLatin1String contentStart("<content>");
const QLatin1String contentEnd("</content>");

//! A text line that reads as one of the section's end lines, behind any number of
//! backslashes: saving adds one backslash and reading takes one away, so such a line cannot
//! end the section early, while every other line is stored exactly as it is.
const QRegularExpression &endLineLookalike()
{
    static const QRegularExpression pattern(QStringLiteral("^\\\\*</(note|content)>$"));
    return pattern;
}

QString escapedContent(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // A line that already has one backslash gets a second, so that reading can take off
        // exactly one and give back the original.
        if (endLineLookalike().match(line).hasMatch())
            line.prepend(QLatin1Char('\\'));
    }
    return lines.join(QLatin1Char('\n'));
}

QString unescapedLine(const QString &line)
{
    // A bare end line matches the pattern too, so the backslash is tested first; otherwise its
    // first real character would be cut off.
    if (line.startsWith(QLatin1Char('\\')) && endLineLookalike().match(line).hasMatch())
        return line.mid(1);
    return line;
}

} // namespace

Note::Note(ScriptingEnv *env, const QString &label, QWidget *parent, const QString &name,
           Qt::WindowFlags flags)
    : MyWidget(label, parent, name, flags)
{
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    setBirthDate(locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                 + locale.toString(now.time(), QLocale::ShortFormat));

    m_editor = new ScriptEdit(env, this, objectName());
    m_editor->setContext(this);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("hlayout1"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_editor);

    setGeometry(0, 0, 500, 200);
    connect(m_editor, &QTextEdit::textChanged, this, &Note::modifiedNote);
}

QString Note::saveToString(const QString &geometryInfo) const
{
    QString s = QStringLiteral("<note>\n");
    s += name() + QLatin1Char('\t') + birthDate() + QLatin1Char('\n');
    s += geometryInfo;
    s += QStringLiteral("WindowLabel\t") + windowLabel() + QLatin1Char('\t')
         + QString::number(captionPolicy()) + QLatin1Char('\n');
    s += QStringLiteral("AutoExec\t") + (m_autoexec ? QLatin1Char('1') : QLatin1Char('0'))
         + QLatin1Char('\n');
    // Trimming comes before escaping, since it can turn an indented end tag on the first line into
    // a real end line. It also keeps the text from growing: restore() ends each line with a
    // newline, so "a" comes back as "a" plus a newline and is saved as "a" again.
    s += contentStart + QLatin1Char('\n') + escapedContent(m_editor->toPlainText().trimmed())
         + QLatin1Char('\n') + contentEnd;
    s += QStringLiteral("\n</note>\n");
    return s;
}

void Note::restore(const QStringList &lines)
{
    auto line = lines.cbegin();
    if (line != lines.cend()) {
        const QStringList fields = line->split(QLatin1Char('\t'));
        if (fields.constFirst() == QLatin1String("AutoExec")) {
            setAutoexec(fields.value(1) == QLatin1String("1"));
            ++line;
        }
    }
    // Both this line and the AutoExec line may be absent; a section without an end marker is read
    // to its last line.
    if (line != lines.cend() && *line == contentStart)
        ++line;
    QString text;
    for (; line != lines.cend() && *line != contentEnd; ++line)
        text += unescapedLine(*line) + QLatin1Char('\n');
    // Inserts at the cursor and replaces nothing but a selection, so a note that already has text
    // keeps it.
    m_editor->insertPlainText(text);
}

ScriptEdit *Note::textWidget() const
{
    return m_editor;
}

bool Note::autoexec() const
{
    return m_autoexec;
}

void Note::setAutoexec(bool autoexec)
{
    m_autoexec = autoexec;
    if (autoexec) {
        // A text editor paints its text area with the Base role.
        QPalette palette = m_editor->palette();
        palette.setColor(QPalette::Base, QColor(255, 239, 185));
        m_editor->setPalette(palette);
    } else {
        // A default palette gives the editor back the colours it inherits.
        m_editor->setPalette(QPalette());
    }
}

void Note::modifiedNote()
{
    emit modifiedWindow(this);
}

QString Note::text() const
{
    return m_editor->toPlainText();
}

void Note::setText(const QString &text)
{
    m_editor->setPlainText(text);
}

void Note::print()
{
    m_editor->print();
}

void Note::exportPDF(const QString &fileName)
{
    m_editor->exportPDF(fileName);
}

QString Note::exportASCII(const QString &fileName)
{
    return m_editor->exportASCII(fileName);
}

QString Note::importASCII(const QString &fileName)
{
    return m_editor->importASCII(fileName);
}

void Note::execute()
{
    m_editor->execute();
}

void Note::executeAll()
{
    m_editor->executeAll();
}

void Note::evaluate()
{
    m_editor->evaluate();
}
