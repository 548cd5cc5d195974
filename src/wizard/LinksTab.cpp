#include "wizard/LinksTab.h"

#include <QKeyEvent>

#include "ui_LinksTab.h"
#include "widgets/RecordEditorForm.h"

LinksTab::LinksTab(const AppServices& services, QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::LinksTab>()),
      m_services(services),
      m_records(services.paths.database()) {
    m_ui->setupUi(this);
    RecordEditorForm::Options options;
    options.focusFieldOnEdit = true;
    m_form = new RecordEditorForm({m_ui->NewRec,
                                   m_ui->AddRec,
                                   m_ui->DeleteRec,
                                   m_ui->CancelAddNew,
                                   m_ui->SaveEdit,
                                   m_ui->BackToReg,
                                   m_ui->LinkList,
                                   {m_ui->LinkName, m_ui->URL}},
                                  m_records, *m_services.dialogs, this, options);
    m_ui->LinkName->installEventFilter(this);
    m_ui->URL->installEventFilter(this);
    connect(m_ui->Command9, &QPushButton::clicked, this, &LinksTab::closeRequested);
}

LinksTab::~LinksTab() = default;

const RecordEditor& LinksTab::editor() const {
    return m_form->editor();
}

void LinksTab::loadQuickLinkList() {
    m_form->load();
}

// Enter and Tab move from the name to the address and from the address to Add To List. With
// Add To List off (browsing, editing) the address moves on to the next usable control in the
// tab order, as Tab does elsewhere: Save Edited Record while editing, New Record while
// browsing. Either way the key goes no further, so Enter never presses the wizard's default
// button.
void LinksTab::moveFocusOnFrom(QObject* field) {
    if (field == m_ui->LinkName) {
        m_ui->URL->setFocus(Qt::TabFocusReason);
    } else if (m_ui->AddRec->isEnabled()) {
        m_ui->AddRec->setFocus(Qt::TabFocusReason);
    } else {
        focusNextChild();
    }
}

bool LinksTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            moveFocusOnFrom(watched);
            return true;
        default:
            return false;
    }
}
