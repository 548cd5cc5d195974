/*
 * Builds the allowed-domain dialog around DomainRecords, which holds the list, its lock and the
 * match rule, and a RecordEditorForm that drives the list and the record buttons. Each time the
 * form shows lines, judgeListedRows marks the rows the rule cannot use and builds a new RuleTester
 * from the shown texts; the test box reruns its verdict on every keystroke. Menu actions sort the
 * list or set the font size, and the event filter turns Ctrl+A in the text box into the ascending
 * sort.
 */
#include "dialogs/DomainListEditor.h"

#include <QAction>
#include <QKeyEvent>

#include "dialogs/AllowSiteProposal.h"
#include "policy/RuleTester.h"
#include "services/DialogService.h"
#include "services/DomainEditorHost.h"
#include "state/FixedAddresses.h"
#include "state/SettingsStore.h"
#include "ui_DomainListEditor.h"
#include "widgets/DialogKeys.h"
#include "widgets/RecordEditorForm.h"

namespace {

const QString kHint = QStringLiteral("Double Click selected record for edit mode.");

QString lockedTip() {
    return QStringLiteral("The system settings file sets the allowed domains.");
}

}  // namespace

DomainListEditor::DomainListEditor(const AppServices& services, DomainEditorHost& host,
                                   QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::DomainListEditor>()),
      m_services(services),
      m_records(
          services.paths.database(), services.store->lockedDomains(),
          [&host] { return host.startPageText(); },
          AllowSiteProposal::ruleIn(services.settings())) {
    m_ui->setupUi(this);
    // The font-size commands change the fonts only; the text box keeps its designed height.
    m_ui->URL->setFixedHeight(m_ui->URL->sizeHint().height());
    // The explanation is shown under the Host rule only.
    m_ui->RuleExplanation->setVisible(m_records.rule() == MatchRule::Host);
    connect(m_ui->RuleTest, &QLineEdit::textChanged, this, &DomainListEditor::testRule);
    m_form = new RecordEditorForm({m_ui->NewRec,
                                   m_ui->AddRec,
                                   m_ui->DeleteRec,
                                   m_ui->CancelAddNew,
                                   m_ui->SaveEdit,
                                   m_ui->BackToReg,
                                   m_ui->LinkList,
                                   {m_ui->URL}},
                                  m_records, *m_services.dialogs, this, {});
    // For a locked list only the tips are set here.
    if (!m_records.editable()) {
        for (QWidget* w :
             {static_cast<QWidget*>(m_ui->NewRec), static_cast<QWidget*>(m_ui->DeleteRec),
              static_cast<QWidget*>(m_ui->URL)})
            w->setToolTip(lockedTip());
    }

    // Connected before load() below, so the first listing already marks rows and sets the count
    // line.
    connect(m_form, &RecordEditorForm::linesShown, this, &DomainListEditor::judgeListedRows);
    connect(m_form, &RecordEditorForm::listed, this,
            [this](int count) { m_ui->Label1->setText(countLine(count)); });
    connect(m_ui->Example, &QPushButton::clicked, this,
            [this] { m_services.dialogs->message(this, exampleText()); });
    connect(m_ui->Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->Ascend, &QAction::triggered, this,
            [this] { sort(LinksDatabase::SortOrder::Ascending); });
    connect(m_ui->Descend, &QAction::triggered, this,
            [this] { sort(LinksDatabase::SortOrder::Descending); });
    connect(m_ui->Size8, &QAction::triggered, this, [this] { setFontSize(8); });
    connect(m_ui->Size10, &QAction::triggered, this, [this] { setFontSize(10); });
    connect(m_ui->Size12, &QAction::triggered, this, [this] { setFontSize(12); });

    DialogKeys::clearDefaultButtons(this);
    DialogKeys::keepOpenOnEscape(this);
    // Needed for the Ctrl+A handling in eventFilter.
    m_ui->URL->installEventFilter(this);
    // Called last, once every connection is in place.
    m_form->load();
}

DomainListEditor::~DomainListEditor() = default;

// Rows the rule in force cannot use are marked, with the reason as their tip; the tester
// then reads the list as shown.
void DomainListEditor::judgeListedRows() {
    // Every shown row goes to the tester, the marked ones too, along with the two vendor
    // addresses.
    QStringList texts;
    for (int i = 0; i < m_ui->LinkList->count(); ++i) {
        QListWidgetItem* item = m_ui->LinkList->item(i);
        texts << item->text();
        const QString problem = RuleTester::entryProblem(m_records.rule(), item->text());
        if (problem.isEmpty()) continue;
        item->setForeground(Qt::red);
        item->setToolTip(QStringLiteral("Ignored: ") + problem);
    }
    m_tester = std::make_unique<RuleTester>(
        m_records.rule(), texts,
        QStringList{m_services.paths.vendorHome(), m_services.paths.vendorProblemPage()});
    // Gives a verdict with the new tester on whatever text is already in the test box.
    testRule();
}

void DomainListEditor::testRule() {
    // m_tester is null until the first listing, so text typed before that gets no verdict.
    if (m_tester) m_ui->RuleTestResult->setText(m_tester->verdict(m_ui->RuleTest->text()));
}

bool DomainListEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->URL && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Ctrl, so Ctrl+Shift+A is not caught; returning true keeps
        // the box from selecting its text.
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            m_ui->Ascend->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

const RecordEditor& DomainListEditor::editor() const {
    return m_form->editor();
}

QString DomainListEditor::countLine(int rows) {
    // One row gives "Only 1"; two or more give the count; zero or a negative count falls through
    // to "No domains on file."
    if (rows == 1) return kHint + QStringLiteral(" (Only 1 domain listed.)");
    if (rows >= 2) return kHint + QStringLiteral(" (%1 domains listed.)").arg(rows);
    return kHint + QStringLiteral(" No domains on file.");
}

QString DomainListEditor::exampleText() {
    return QStringLiteral(
               "If you wanted to allow visitation to www.example.com, the valid entry would be "
               "EXAMPLE.COM.  Notice that just the ROOT domain may be entered. If the user "
               "entered \"http://www.example.com/news/today/\", the address would be accepted.  "
               "The restriction function LOOKS for example.com within the address for "
               "validation.  \"Http:// \", \"FTP://\" and other prefix entries will cripple the "
               "entry.  On-Line help is available at ") +
           FixedAddresses::vendorHelp() + QLatin1Char('.');
}

void DomainListEditor::sort(LinksDatabase::SortOrder order) {
    const auto lines = m_records.sorted(order);
    // With no sorted lines, a descending request reloads the form and an ascending one leaves the
    // list as it is.
    if (!lines) {
        if (order != LinksDatabase::SortOrder::Ascending) m_form->load();
        return;
    }
    m_form->showLines(*lines);
}

void DomainListEditor::setFontSize(int points) {
    // Only the text box and the list change; the box's height was fixed in the constructor, so a
    // larger font does not make it grow.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->URL), static_cast<QWidget*>(m_ui->LinkList)}) {
        QFont font = widget->font();
        font.setPointSize(points);
        widget->setFont(font);
    }
}
