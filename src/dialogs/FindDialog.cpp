/*
 * Lays out a search form and hands the text and the checked options to the parent, which must be a
 * WindowFinder for a search to run or a start path to appear. The Find button follows the text and
 * is off while it is empty. accept() both searches and keeps the list of earlier texts; it does
 * not call QDialog::accept(), so a search does not close the dialog.
 */
#include "dialogs/FindDialog.h"

#include "dialogs/NamedButton.h"
#include "dialogs/WindowFinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QCheckBox *checkBox(const QString &text, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setChecked(checked);
    return box;
}

} // namespace

FindDialog::FindDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_findButton(namedButton(tr("&Find"), "buttonFind", this)),
      m_startPath(new QLabel(this)),
      m_textBox(new QComboBox(this)),
      m_windowNames(checkBox(tr("&Window Names"), true, this)),
      m_labels(checkBox(tr("Window &Labels"), false, this)),
      m_folderNames(checkBox(tr("Folder &Names"), false, this)),
      m_caseSensitive(checkBox(tr("Case &Sensitive"), false, this)),
      m_partialMatch(checkBox(tr("&Partial Match Allowed"), true, this)),
      m_subfolders(checkBox(tr("&Include Subfolders"), true, this))
{
    setWindowTitle(tr("Kelvaro") + QStringLiteral(" - ") + tr("Find"));
    setSizeGripEnabled(true);

    m_startPath->setObjectName(QStringLiteral("startPath"));
    m_startPath->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_startPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_textBox->setObjectName(QStringLiteral("searchText"));
    m_textBox->setEditable(true);
    // accept() puts a new text at the top itself, once, comparing exactly: the box's own
    // insertion on Return would compare ignoring case and could replace the text typed by an
    // older one.
    m_textBox->setInsertPolicy(QComboBox::NoInsert);
    // With ten texts held, inserting an eleventh at the top makes the box drop its last entry, the
    // oldest.
    m_textBox->setMaxCount(10);
    m_textBox->setMaxVisibleItems(10);
    m_textBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *upper = new QGridLayout;
    upper->addWidget(new QLabel(tr("Start From"), this), 0, 0);
    upper->addWidget(m_startPath, 0, 1, 1, 4);
    upper->addWidget(new QLabel(tr("Find"), this), 1, 0);
    upper->addWidget(m_textBox, 1, 1, 1, 4);

    auto *searchIn = new QGroupBox(tr("Search in"), this);
    auto *searchInLayout = new QVBoxLayout(searchIn);
    searchInLayout->addWidget(m_windowNames);
    searchInLayout->addWidget(m_labels);
    searchInLayout->addWidget(m_folderNames);

    QPushButton *updateButton =
        namedButton(tr("&Update Start Path"), "buttonUpdateStartPath", this);
    QPushButton *closeButton = namedButton(tr("&Close"), "buttonClose", this);
    // Return in the text box presses this button, as long as it is enabled.
    m_findButton->setDefault(true);

    auto *lower = new QGridLayout;
    lower->addWidget(searchIn, 0, 0, 3, 1);
    lower->addWidget(m_caseSensitive, 0, 1);
    lower->addWidget(m_partialMatch, 1, 1);
    lower->addWidget(m_subfolders, 2, 1);
    lower->addWidget(m_findButton, 0, 2);
    lower->addWidget(updateButton, 1, 2);
    lower->addWidget(closeButton, 2, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(lower);

    // An empty text would match every window under partial matching: there is nothing to find.
    m_findButton->setEnabled(false);
    // The signal comes for typed text and for a text picked from the list, so the button is right
    // after either.
    connect(m_textBox, &QComboBox::editTextChanged, this,
            [this](const QString &text) { m_findButton->setEnabled(!text.isEmpty()); });
    connect(m_findButton, &QPushButton::clicked, this, &FindDialog::accept);
    connect(updateButton, &QPushButton::clicked, this, &FindDialog::setStartPath);
    connect(closeButton, &QPushButton::clicked, this, &FindDialog::reject);

    // Fills the label once; a later change of the current folder shows when the user presses the
    // update button.
    setStartPath();
}

void FindDialog::setStartPath()
{
    // Under another kind of parent, or none, the cast gives null and the label keeps its text.
    if (const auto *finder = dynamic_cast<const WindowFinder *>(parentWidget()))
        m_startPath->setText(finder->currentFolderPath());
}

void FindDialog::accept()
{
    const QString text = m_textBox->currentText();
    auto *finder = dynamic_cast<WindowFinder *>(parentWidget());
    // The slot does not depend on the button's state, so the empty text is tested here again.
    if (text.isEmpty() || !finder)
        return;
    finder->find(text, m_windowNames->isChecked(), m_labels->isChecked(),
                 m_folderNames->isChecked(), m_caseSensitive->isChecked(),
                 m_partialMatch->isChecked(), m_subfolders->isChecked());
    // "Graph1" and "graph1" count as two texts. One already listed keeps its place in the list.
    if (m_textBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        m_textBox->insertItem(0, text);
        // Inserting above the current entry shifts its index; choosing row 0 keeps the text just
        // searched for in the box.
        m_textBox->setCurrentIndex(0);
    }
}
