#ifndef ABOUT_H
#define ABOUT_H

#include <QDialog>

#include <memory>

class Ui_About;

/**
 * \brief Tells the program's name, version and release date, its author and its credits.
 *
 * The main window shows it modally, without a parent, from its About command. The dialog keeps
 * the size of its form within narrow bounds, so that the texts always sit as laid out.
 */
class About : public QDialog
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr);
    ~About() override;

private:
    std::unique_ptr<Ui_About> m_ui;
};

#endif // ABOUT_H
