#ifndef PROJECTCONFIGPAGE_H
#define PROJECTCONFIGPAGE_H

#include "settings/ConfigPageWidget.h"

#include <memory>

namespace Ui {
class ProjectConfigPage;
}

/**
 * \brief The settings page of projects: which sub-windows are shown by default.
 *
 * The choice is kept in the shared aspect setting that every new project reads.
 */
class ProjectConfigPage : public ConfigPageWidget
{
    Q_OBJECT

public:
    ProjectConfigPage();
    ~ProjectConfigPage() override;

    //! The page's name in a settings dialog.
    static QString label();

public slots:
    void apply() override;

private:
    std::unique_ptr<Ui::ProjectConfigPage> ui;
};

#endif // PROJECTCONFIGPAGE_H
