/*
 * Runs code from a text editor and writes the results back into the same text. runCode() and
 * executeAll() hand the text to the script object; during the run its error and print signals
 * reach insertErrorMsg() and scriptPrint(), which write at m_outputCursor, a position kept apart
 * from the user's cursor. Afterwards runCode() colours the lines green or red, and the next edit
 * of a line takes its colour away. The flag m_changingFormat keeps the editor's own format changes
 * out of that edit handler. A language change replaces the script, which may be null, so its users
 * test it first.
 */
#include "scripting/ScriptEdit.h"

#include "scripting/Note.h"
#include "scripting/Script.h"
#include "scripting/ScriptingChangeEvent.h"
#include "scripting/ScriptingEnv.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextStream>

#include <memory>

namespace {

//! Takes the block's own background away: it shows the editor's palette again, whatever
//! colour the palette has now or gets later (an auto-executed note is yellow).
void clearBackground(QTextCursor cursor)
{
    QTextBlockFormat format = cursor.blockFormat();
    if (!format.hasProperty(QTextFormat::BackgroundBrush))
        return;
    // The whole format is written back because merging could not remove a property.
    format.clearBackground();
    cursor.setBlockFormat(format);
}

QTextBlockFormat backgroundFormat(const QColor &colour)
{
    QTextBlockFormat format;
    format.setBackground(colour);
    return format;
}

//! Values as text; numbers with 15 significant digits, so that 0.1+0.2 reads 0.3.
QString valueText(const QVariant &value)
{
    if (value.type() == QVariant::Double || value.userType() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

} // namespace

ScriptEdit::ScriptEdit(ScriptingEnv *env, QWidget *parent, const QString &name)
    : QTextEdit(parent),
      scripted(env),
      m_successBlockFormat(backgroundFormat(QColor(128, 255, 128))),
      m_failureBlockFormat(backgroundFormat(QColor(255, 128, 128)))
{
    // Comes before createScript(), which gives this name to the script.
    setObjectName(name);
    createScript();

    setLineWrapMode(QTextEdit::NoWrap);
    setAutoFormatting(QTextEdit::AutoNone);
    setAcceptRichText(false);
    // The whole document, not only the current format: a text set later keeps the family too.
    QFont monospace = document()->defaultFont();
    monospace.setFamily(QStringLiteral("Monospace"));
    monospace.setStyleHint(QFont::TypeWriter);
    document()->setDefaultFont(monospace);
    setFontFamily(monospace.family());

    // A cursor of its own on the same document; Qt moves it along when text before it changes.
    m_outputCursor = textCursor();

    const auto makeAction = [this](const QString &text, const QString &shortcut, auto slot) {
        auto *action = new QAction(text, this);
        if (!shortcut.isEmpty()) {
            action->setShortcut(QKeySequence(shortcut));
            // The commands also act from the keyboard while the editor has the focus.
            action->setShortcutContext(Qt::WidgetShortcut);
            addAction(action);
        }
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_executeAction = makeAction(tr("E&xecute"), tr("Ctrl+J"), &ScriptEdit::execute);
    m_executeAllAction =
        makeAction(tr("Execute &All"), tr("Ctrl+Shift+J"), &ScriptEdit::executeAll);
    m_evaluateAction =
        makeAction(tr("&Evaluate Expression"), tr("Ctrl+Return"), &ScriptEdit::evaluate);
    m_printAction = makeAction(tr("&Print"), QString(), &ScriptEdit::print);
    m_importAction = makeAction(tr("&Import"), QString(), [this]() { importASCII(); });
    m_exportAction = makeAction(tr("&Export"), QString(), [this]() { exportASCII(); });

    m_functionsMenu = new QMenu(this);
    connect(document(), &QTextDocument::contentsChange, this, &ScriptEdit::handleContentsChange);
}

ScriptEdit::~ScriptEdit()
{
    // The Script base sets no QObject parent, and its destructor returns the reference on the
    // environment.
    delete m_script;
}

void ScriptEdit::createScript()
{
    ScriptingEnv *env = scriptingEnv();
    m_script = env ? env->newScript(QString(), this, objectName()) : nullptr;
    if (!m_script)
        return;
    connect(m_script, &Script::error, this, &ScriptEdit::insertErrorMsg);
    connect(m_script, &Script::print, this, &ScriptEdit::scriptPrint);
}

void ScriptEdit::customEvent(QEvent *event)
{
    if (event->type() != ScriptingChangeEvent::EventType)
        return;
    // The base class takes the event first, so that createScript() then finds the environment now
    // in force. No code is lost with the old script, since each run takes it from the text again.
    scriptingChangeEvent(static_cast<ScriptingChangeEvent *>(event));
    delete m_script;
    createScript();
}

void ScriptEdit::keyPressEvent(QKeyEvent *event)
{
    // The base class inserts the line break first; updateIndentation() relies on the cursor
    // already standing in the new line.
    QTextEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return)
        updateIndentation();
}

// Runs the selection or, without one, the cursor's line. The order matters: the block numbers and
// the output position are taken before the run, the colours and the value come after it, when
// m_errorReported tells how it went.
void ScriptEdit::runCode(bool evaluating)
{
    if (!m_script)
        return;
    QTextCursor code = textCursor();
    if (!code.hasSelection()) {
        code.movePosition(QTextCursor::StartOfBlock);
        code.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    const QTextBlock first = document()->findBlock(code.selectionStart());
    // Block numbers count from 0, lines from 1: code starting in the third line of an editor named
    // "note1" runs as "<note1:3>".
    const int line = first.isValid() ? first.blockNumber() + 1 : document()->blockCount() + 1;
    m_script->setName(QStringLiteral("<%1:%2>").arg(objectName()).arg(line));
    m_script->setCode(code.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    // Taken before the run: the output goes below the code and must not be coloured with it.
    const int firstBlock = first.blockNumber();
    const int lastBlock = document()->findBlock(code.selectionEnd()).blockNumber();
    m_outputCursor.setPosition(code.selectionEnd());
    m_outputCursor.movePosition(QTextCursor::EndOfBlock);

    // scriptPrint() compares with this block during the run; -1 means that nothing runs.
    m_runCursorBlock = cursorBlock();
    QVariant value;
    if (evaluating)
        value = m_script->eval();
    else
        m_script->exec();
    m_runCursorBlock = -1;

    // Without the flag, handleContentsChange() would remove the colour as soon as it is set.
    m_changingFormat = true;
    QTextCursor blocks(document()->findBlockByNumber(firstBlock));
    blocks.setPosition(document()->findBlockByNumber(lastBlock).position(),
                       QTextCursor::KeepAnchor);
    // insertErrorMsg() sets the flag while the script runs. Merging changes the background alone
    // and keeps the other block properties.
    blocks.mergeBlockFormat(m_errorReported ? m_failureBlockFormat : m_successBlockFormat);
    if (evaluating)
        insertValue(value);
    m_changingFormat = false;
    m_errorReported = false;
}

void ScriptEdit::insertValue(const QVariant &value)
{
    // A value without text form, or none at all, writes nothing. A text of two lines, a and b,
    // becomes "#> a" and "#> b"; an empty text leaves just a new line.
    if (value.isValid() && !value.isNull() && value.canConvert<QString>()) {
        const QString text = valueText(value).replace(QLatin1Char('\n'), QStringLiteral("\n#> "));
        QTextCursor &output = outputPosition();
        output.insertText(QStringLiteral("\n"));
        // The new line would carry the colour of the code above it.
        clearBackground(output);
        if (!text.isEmpty())
            output.insertText(QStringLiteral("#> ") + text + QLatin1Char('\n'));
    }
    // After a failure the cursor still selects the error message, so it stays highlighted;
    // otherwise the user's cursor moves behind the output.
    setTextCursor(m_outputCursor);
}

void ScriptEdit::execute()
{
    runCode(false);
}

void ScriptEdit::evaluate()
{
    runCode(true);
}

void ScriptEdit::executeAll()
{
    if (!m_script)
        return;
    m_script->setName(QStringLiteral("<%1>").arg(objectName()));
    m_script->setCode(toPlainText());
    m_outputCursor.movePosition(QTextCursor::End);
    m_runCursorBlock = cursorBlock();
    m_script->exec();
    m_runCursorBlock = -1;
    // No lines are coloured here, but an error left standing would turn the next runCode() red.
    m_errorReported = false;
}

QTextCursor &ScriptEdit::outputPosition()
{
    // Inserting into a selection would replace the message it shows.
    if (m_outputCursor.hasSelection())
        m_outputCursor.setPosition(m_outputCursor.selectionEnd());
    return m_outputCursor;
}

void ScriptEdit::insertErrorMsg(const QString &message)
{
    // The newline put in front makes the replacement reach the first line too: each line of the
    // message, not just the later ones, gets "#> ".
    QString text = QLatin1Char('\n') + message;
    text.replace(QLatin1Char('\n'), QStringLiteral("\n#> "));
    QTextCursor &output = outputPosition();
    const int start = output.position();
    output.insertText(text);
    // The anchor stays behind the message and the position returns to its start, so the selection
    // covers it. As output is m_outputCursor itself, outputPosition() has to undo this selection
    // before the next insertion.
    output.setPosition(start, QTextCursor::KeepAnchor);
    setTextCursor(output);
    m_errorReported = true;
}

int ScriptEdit::cursorBlock() const
{
    const QTextCursor cursor = textCursor();
    return document()->findBlock(cursor.selectionEnd()).blockNumber();
}

void ScriptEdit::scriptPrint(const QString &text)
{
    QTextCursor &output = outputPosition();
    // The editor's cursor follows output inserted at its end; during a run the line counts
    // where it stood when the run began, so that further output continues the first.
    const int block = m_runCursorBlock >= 0 ? m_runCursorBlock : cursorBlock();
    // With code in block 2, the first print stands in block 2 and starts a new line; the next
    // finds the cursor in block 3 and continues there, so "a" and "b" print as "ab".
    if (output.blockNumber() == block)
        output.insertText(QStringLiteral("\n"));
    output.insertText(text);
}

// Takes the result colour off the line where a change begins, so that green or red does not
// outlast the code it was given for. Clearing is itself a change of the document, and the flag
// stops it from calling back in here.
void ScriptEdit::handleContentsChange(int position, int, int)
{
    if (m_changingFormat)
        return;
    m_changingFormat = true;
    clearBackground(QTextCursor(document()->findBlock(position)));
    m_changingFormat = false;
}

void ScriptEdit::updateIndentation()
{
    QTextCursor cursor = textCursor();
    const QTextBlock previous = cursor.block().previous();
    if (!previous.isValid())
        return;
    const QString text = previous.text();
    int indentation = 0;
    while (indentation < text.size() && text.at(indentation).isSpace())
        ++indentation;
    if (indentation == 0)
        return;
    cursor.movePosition(QTextCursor::StartOfBlock);
    // Copies the blanks as they are, tabs included, rather than counting columns. Return in the
    // middle of a line moves the rest behind the indentation.
    cursor.insertText(text.left(indentation));
}

void ScriptEdit::insertFunction(const QString &function)
{
    QTextCursor cursor = textCursor();
    const QString argument = cursor.selectedText();
    // Selected text is replaced by the call around it: with "x+1" selected, sin gives "sin(x+1)".
    // Without a selection the cursor steps back between the brackets.
    cursor.insertText(function + QLatin1Char('(') + argument + QLatin1Char(')'));
    if (argument.isEmpty())
        cursor.movePosition(QTextCursor::Left);
    setTextCursor(cursor);
}

void ScriptEdit::insertFunction(QAction *action)
{
    if (!action || !scriptingEnv())
        return;
    const QStringList functions = scriptingEnv()->mathFunctions();
    const int index = action->data().toInt();
    // The index was stored when the menu was filled; the list is read anew, so it may be shorter
    // by now.
    if (index >= 0 && index < functions.size())
        insertFunction(functions.at(index));
}

void ScriptEdit::setContext(QObject *context)
{
    if (m_script)
        m_script->setContext(context);
}

void ScriptEdit::fillFunctionsMenu()
{
    // Submenus are not owned by their actions, so clear() alone would keep them.
    qDeleteAll(m_functionsMenu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
    m_functionsMenu->clear();
    m_functionsMenu->setTearOffEnabled(true);
    const QStringList functions = scriptingEnv() ? scriptingEnv()->mathFunctions() : QStringList();
    const auto initial = [&functions](int i) {
        return i >= 0 && i < functions.size() && !functions.at(i).isEmpty() ? functions.at(i).at(0)
                                                                            : QChar();
    };
    QMenu *submenu = nullptr;
    for (int i = 0; i < functions.size(); ++i) {
        const QChar c = initial(i);
        QMenu *target = m_functionsMenu;
        // An initial shared with a neighbour gets a submenu: abs and acos go under "a", a lone
        // beta stays in the main menu. Only neighbours are compared, so functions with the same
        // initial need to stand together.
        if ((i > 0 && initial(i - 1) == c) || (i + 1 < functions.size() && initial(i + 1) == c)) {
            if (!submenu || submenu->title() != QString(c))
                submenu = m_functionsMenu->addMenu(QString(c));
            target = submenu;
        }
        QAction *action = target->addAction(functions.at(i));
        action->setData(i);
        action->setWhatsThis(scriptingEnv()->mathFunctionDoc(functions.at(i)));
        // Each action reaches the editor itself: a torn-off submenu tells no parent menu.
        connect(action, &QAction::triggered, this, [this, action]() { insertFunction(action); });
    }
    m_functionsMenu->setTitle(tr("&Functions"));
}

void ScriptEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The caller owns the standard menu, so it is deleted here; the editor's own actions and its
    // functions menu survive it.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->addAction(m_printAction);
    menu->addAction(m_importAction);
    menu->addAction(m_exportAction);
    menu->addSeparator();
    menu->addAction(m_executeAction);
    menu->addAction(m_executeAllAction);
    menu->addAction(m_evaluateAction);

    if (auto *note = qobject_cast<Note *>(parent())) {
        QAction *autoexec = menu->addAction(tr("Auto&exec"));
        autoexec->setCheckable(true);
        // Set before the connection is made, so that opening the menu does not call setAutoexec().
        autoexec->setChecked(note->autoexec());
        connect(autoexec, &QAction::toggled, note, &Note::setAutoexec);
    }

    fillFunctionsMenu();
    menu->addMenu(m_functionsMenu);
    menu->exec(event->globalPos());
}

QString ScriptEdit::fileFilters() const
{
    // Joined without a separator, so a filter that is not empty has to end in ";;" itself.
    const QString languageFilter = scriptingEnv() ? scriptingEnv()->fileFilter() : QString();
    return tr("Text") + QStringLiteral(" (*.txt *.TXT);;") + languageFilter + tr("All Files")
           + QStringLiteral(" (*)");
}

QString ScriptEdit::importASCII(const QString &fileName)
{
    QString name = fileName;
    if (name.isEmpty())
        name = QFileDialog::getOpenFileName(this, tr("Import Text From File"), objectName(),
                                            fileFilters());
    if (name.isEmpty())
        return QString();

    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::critical(this, tr("Error Opening File"),
                              tr("Could not open file \"%1\" for reading.").arg(name));
        return QString();
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString text;
    // Each line gets a newline, so a file whose last line has none gains one.
    while (!stream.atEnd())
        text += stream.readLine() + QLatin1Char('\n');
    insertPlainText(text);
    return name;
}

QString ScriptEdit::exportASCII(const QString &fileName)
{
    QString name = fileName;
    if (name.isEmpty()) {
        QFileDialog dialog(this, tr("Save Text to File"), objectName(), fileFilters());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontResolveSymlinks);
        // The suffix is added inside the dialog, so that the question whether to replace an
        // existing file is asked about the file really written.
        const auto suffixFor = [](const QString &filter) {
            if (filter.contains(QLatin1String(".txt")))
                return QStringLiteral("txt");
            if (filter.contains(QLatin1String(".py")))
                return QStringLiteral("py");
            return QString();
        };
        // The signal reports only later changes of the filter, so the first one is set by hand.
        // With the text filter, "data" becomes "data.txt".
        dialog.setDefaultSuffix(suffixFor(dialog.selectedNameFilter()));
        connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog, suffixFor](const QString &filter) {
                    dialog.setDefaultSuffix(suffixFor(filter));
                });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        name = dialog.selectedFiles().constFirst();
    }

    // The text goes into a new file that takes the old one's place only once it is whole: a
    // disk that fills up, or a folder that takes no new file, leaves the old file as it was.
    QSaveFile file(name);
    const QByteArray bytes = toPlainText().toUtf8();
    // The steps run in this order and stop at the first failure; fewer bytes written than asked
    // for count as one too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        QMessageBox::critical(
            nullptr, tr("File Save Error"),
            tr("Could not write to file: <br><h4> %1 </h4><p>Please verify that you "
               "have the right to write to this location!")
                .arg(name));
        return QString();
    }
    return name;
}

void ScriptEdit::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setColorMode(QPrinter::GrayScale);
    QPrintDialog dialog(&printer);
    if (dialog.exec() == QDialog::Accepted)
        document()->print(&printer);
}

void ScriptEdit::exportPDF(const QString &fileName)
{
    // Without a name the printer would fall back to the system's default printer.
    if (fileName.isEmpty())
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setColorMode(QPrinter::GrayScale);
    printer.setCreator(QStringLiteral("Kelvaro"));
    // The output format and file name make the printer write a file, with no dialog.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    document()->print(&printer);
}
