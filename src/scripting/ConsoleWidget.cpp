/*
 * Builds a dock window around one Console in a grid without margins and hands the console out to
 * callers. The console's own command signal is wired back to its result slot.
 */
#include "scripting/ConsoleWidget.h"

#include "scripting/Console.h"

#include <QGridLayout>
#include <QIcon>

//! The dock's widgets, which the dock itself owns.
struct ConsoleWidget::Form {
    QWidget *dockWidgetContents;
    QGridLayout *gridLayout;
    Console *console;
};

ConsoleWidget::ConsoleWidget(QWidget *parent)
    : QDockWidget(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ConsoleWidget"));
    resize(400, 300);
    // Parented to the dock, which deletes it along with the layout and console below it; Form
    // holds bare pointers and frees nothing.
    m_form->dockWidgetContents = new QWidget(this);
    m_form->dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    m_form->gridLayout = new QGridLayout(m_form->dockWidgetContents);
    m_form->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_form->console = new Console(m_form->dockWidgetContents);
    m_form->console->setObjectName(QStringLiteral("console"));
    m_form->gridLayout->addWidget(m_form->console, 0, 0, 1, 1);
    setWidget(m_form->dockWidgetContents);
    setWindowTitle(tr("Scripting Console"));

    setWindowIcon(QIcon());
    m_form->gridLayout->setSpacing(0);
    m_form->gridLayout->setContentsMargins(0, 0, 0, 0);
    // Besides echoing the text, this unlocks the console, which takes no keys between a command
    // and its result.
    connect(m_form->console, &Console::command, m_form->console, &Console::result);
}

ConsoleWidget::~ConsoleWidget() = default;

Console *ConsoleWidget::console() const
{
    return m_form->console;
}
