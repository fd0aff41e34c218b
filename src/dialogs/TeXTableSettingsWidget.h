#ifndef TEXTABLESETTINGSWIDGET_H
#define TEXTABLESETTINGSWIDGET_H

#include "table/TeXTableSettings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

/**
 * \brief The panel of the TeX export dialog on which the user chooses caption, column labels
 * and alignment of the exported table.
 */
class TeXTableSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TeXTableSettingsWidget(QWidget *parent = nullptr);

    TeXTableSettings settings() const;
    void setSettings(const TeXTableSettings &settings);

private:
    QCheckBox *m_caption;
    QCheckBox *m_labels;
    QComboBox *m_alignment;
};

#endif // TEXTABLESETTINGSWIDGET_H
