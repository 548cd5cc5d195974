/*
 * Shows tips from the tip file. The constructor loads them once into the deck and shows a random
 * one, and Next Tip picks another at random. When the file cannot be read, the label shows how to
 * create it instead. The deck, seeded at construction, holds the tips and the current choice, and
 * the label only displays it.
 */
#include "dialogs/TipOfTheDayDialog.h"

#include "platform/Pictures.h"
#include "state/TipFile.h"
#include "ui_TipOfTheDayDialog.h"

QString TipOfTheDayDialog::missingFileInstructions() {
    return QStringLiteral("That the tip file was not found? ") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Create a text file named T34.txt using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ");
}

TipOfTheDayDialog::TipOfTheDayDialog(const AppServices& services, QWidget* parent, quint32 seed)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::TipOfTheDayDialog>()),
      m_services(services),
      m_deck(seed) {
    m_ui->setupUi(this);
    connect(m_ui->cmdNextTip, &QPushButton::clicked, this, &TipOfTheDayDialog::PickRandomTip);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    const AppSettings settings = m_services.settings();
    Pictures::applyWindowIcon(this, settings.iconFile());
    setWindowTitle(settings.companyCaption(QStringLiteral(" Tip of the Day")));
    // If loading fails, the deck is left without tips and the label keeps the instructions.
    if (!LoadTips()) m_ui->lblTipText->setText(missingFileInstructions());
}

TipOfTheDayDialog::~TipOfTheDayDialog() = default;

bool TipOfTheDayDialog::LoadTips() {
    const std::optional<QStringList> tips = TipFile::read(m_services.paths.tipFile());
    if (!tips) return false;
    m_deck.setTips(*tips);
    PickRandomTip();
    return true;
}

void TipOfTheDayDialog::PickRandomTip() {
    m_deck.pickRandom();
    DisplayCurrentTip();
}

void TipOfTheDayDialog::DisplayCurrentTip() {
    // Leaves the label as it is when the deck has no current tip.
    if (const std::optional<QString> tip = m_deck.currentTip()) m_ui->lblTipText->setText(*tip);
}
