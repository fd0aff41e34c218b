#ifndef APPLICATION_H
#define APPLICATION_H

#include <QApplication>

/**
 * \brief The program's application object: the toolkit's, with every event delivery guarded.
 *
 * An exception that escapes an event handler or a slot anywhere in the program is reported in
 * a critical message box instead of ending the process; the event then counts as not handled
 * and the program goes on with the state the handler left.
 */
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;
};

#endif // APPLICATION_H
