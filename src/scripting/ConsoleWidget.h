#ifndef CONSOLEWIDGET_H
#define CONSOLEWIDGET_H

#include <QDockWidget>

#include <memory>

class Console;

/**
 * \brief The dock window "Scripting Console" that holds the main window's console.
 *
 * For now every command entered comes straight back as its result.
 */
class ConsoleWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit ConsoleWidget(QWidget *parent = nullptr);
    ~ConsoleWidget() override;

    Console *console() const;

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};

#endif // CONSOLEWIDGET_H
