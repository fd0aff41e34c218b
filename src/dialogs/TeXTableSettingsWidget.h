#ifndef TEXTABLESETTINGSWIDGET_H
#define TEXTABLESETTINGSWIDGET_H

#include "table/TeXTableSettings.h"

#include <QWidget>

class QCheckBox;
class QRadioButton;

/**
 * \brief The panel of the TeX export dialog on which the user chooses caption, column labels
 * and alignment of the exported table. It starts from the default options each time.
 */
class TeXTableSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TeXTableSettingsWidget(QWidget *parent = nullptr);

    //! The options the panel shows now.
    TeXTableSettings settings() const;

private:
    QCheckBox *m_caption;
    QCheckBox *m_labels;
    QRadioButton *m_left;
    QRadioButton *m_right;
};

#endif // TEXTABLESETTINGSWIDGET_H
