#ifndef ABOUT_H
#define ABOUT_H

#include <QDialog>

/**
 * \brief Tells the program's name and version.
 *
 * The main window shows it modally, without a parent, from its About command.
 */
class About : public QDialog
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr);
};

#endif // ABOUT_H
