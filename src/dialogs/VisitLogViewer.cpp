/*
 * Shows the visit log read-only through a model loaded from the database. The constructor wires
 * the buttons, the menu actions and a double-click filter, then loads the list in natural order
 * and writes the count line. Sorting reloads only the model in the chosen order. The font actions
 * and double-click change only the list's font.
 */
#include "dialogs/VisitLogViewer.h"

#include <QAction>
#include <QEvent>

#include "dialogs/VisitLogModel.h"
#include "platform/Pictures.h"
#include "services/FormOpener.h"
#include "ui_VisitLogViewer.h"

namespace {

// The list's design height: 3180 twips at 15 twips per pixel.
constexpr int kListHeight = 3180 / 15;

}  // namespace

VisitLogViewer::VisitLogViewer(const AppServices& services, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::VisitLogViewer>()) {
    m_ui->setupUi(this);
    // The dialog is the model's Qt parent and deletes it, so m_model stays a plain pointer.
    m_model = new VisitLogModel(services.paths.database(), this);
    m_ui->Visitations->setModel(m_model);
    // Fixed at 212 pixels, so the list keeps its design height whatever it holds.
    m_ui->Visitations->setFixedHeight(kListHeight);

    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The administrator's log opens through the program's forms; without them it cannot.
    m_ui->cmdAdminLog->setVisible(services.forms != nullptr);
    connect(m_ui->cmdAdminLog, &QPushButton::clicked, this, [this, forms = services.forms] {
        if (forms) forms->openAdminLog(this, false);
    });
    // On the whole list, not only on a line.
    m_ui->Visitations->viewport()->installEventFilter(this);
    connect(m_ui->Ascend, &QAction::triggered, this,
            [this] { sort(VisitLogReader::Order::Ascending); });
    connect(m_ui->Descend, &QAction::triggered, this,
            [this] { sort(VisitLogReader::Order::Descending); });
    connect(m_ui->Size8, &QAction::triggered, this, [this] { setFontSize(8); });
    connect(m_ui->Size10, &QAction::triggered, this, [this] { setFontSize(10); });
    connect(m_ui->Size12, &QAction::triggered, this, [this] { setFontSize(12); });

    showIconAndTitle(services);
    loadVisitList();
}

VisitLogViewer::~VisitLogViewer() = default;

bool VisitLogViewer::eventFilter(QObject* watched, QEvent* event) {
    // Any double-click on the viewport toggles bold; the event is then handed to the base filter
    // rather than consumed here.
    if (watched == m_ui->Visitations->viewport() && event->type() == QEvent::MouseButtonDblClick)
        toggleBold();
    return QDialog::eventFilter(watched, event);
}

QString VisitLogViewer::countLine(int visits) {
    // One and zero have their own wording; any other count, such as 5, gives "a record of 5
    // visits".
    if (visits == 1) return QStringLiteral("The log file has a record of only 1 visit.");
    if (visits == 0) return QStringLiteral("The log file has no record of any web browsing.");
    return QStringLiteral("The log file has a record of %1 visits.").arg(visits);
}

QString VisitLogViewer::unreadableLine() {
    return QStringLiteral("The log file could not be read.");
}

void VisitLogViewer::showIconAndTitle(const AppServices& services) {
    const AppSettings settings = services.settings();
    Pictures::applyWindowIcon(this, settings.iconFile());
    setWindowTitle(settings.companyCaption(QStringLiteral(" Log File")));
}

void VisitLogViewer::loadVisitList() {
    const bool read = m_model->load(VisitLogReader::Order::Natural);
    m_ui->Label1->setText(read ? countLine(m_model->snapshotCount()) : unreadableLine());
}

void VisitLogViewer::sort(VisitLogReader::Order order) {
    // Only the model reloads; the count line keeps what the first load wrote.
    m_model->load(order);
}

void VisitLogViewer::setFontSize(int points) {
    QFont font = m_ui->Visitations->font();
    font.setPointSize(points);
    m_ui->Visitations->setFont(font);
}

void VisitLogViewer::toggleBold() {
    QFont font = m_ui->Visitations->font();
    const bool bold = !font.bold();
    font.setBold(bold);
    // Bold goes with 16 points and plain with 8, so turning bold off returns to 8 whatever size a
    // menu set before.
    font.setPointSize(bold ? 16 : 8);
    m_ui->Visitations->setFont(font);
}
