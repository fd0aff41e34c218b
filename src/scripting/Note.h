#ifndef NOTE_H
#define NOTE_H

#include "widgets/MyWidget.h"

class ScriptEdit;
class ScriptingEnv;

/**
 * \brief The project window for free text and scripts: one script editor filling a window.
 *
 * A note writes and reads its own section of the project file, and may be marked to run its
 * whole text each time the project is opened. Printing and the text files go through the
 * editor.
 */
class Note : public MyWidget
{
    Q_OBJECT

public:
    Note(ScriptingEnv *env, const QString &label, QWidget *parent = nullptr,
         const QString &name = QString(), Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    //! The "<note>" section, with \a geometryInfo as its geometry line.
    QString saveToString(const QString &geometryInfo) const override;
    //! Reads the section's lines after the geometry and label lines, up to "</note>".
    void restore(const QStringList &lines) override;
    ScriptEdit *textWidget() const;
    bool autoexec() const;
    //! A note run when its project is opened shows a light yellow background.
    void setAutoexec(bool autoexec);
    void modifiedNote();
    //! The editor's plain text.
    QString text() const;
    //! Replaces the editor's text by \a text, taken as plain text.
    void setText(const QString &text);
    void print() override;
    void exportPDF(const QString &fileName) override;
    QString exportASCII(const QString &fileName = QString());
    QString importASCII(const QString &fileName = QString());
    void execute();
    void executeAll();
    void evaluate();

private:
    ScriptEdit *m_editor;
    bool m_autoexec = false;
};

#endif // NOTE_H
