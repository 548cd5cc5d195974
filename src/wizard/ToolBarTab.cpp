/*
 * Drives the toolbar-button page as a thin view over ToolbarEntry: typing, buttons, list
 * selection, field keys and file searches become entry steps through run, and applyView then
 * copies the entry's View onto every control (enabled and bold states, texts, list lines,
 * tooltips, preview and focus). loadButtons must run first, as it creates the entry; until then
 * run and the searches do nothing. The event filter hands field keys and keys on the add button to
 * the entry before Qt's own handling sees them.
 */
#include "wizard/ToolBarTab.h"

#include <QKeyEvent>
#include <QPixmap>
#include <functional>
#include <type_traits>

#include "editors/ToolbarEntry.h"
#include "platform/Pictures.h"
#include "services/DialogService.h"
#include "ui_ToolBarTab.h"
#include "widgets/DialogKeys.h"

namespace {

using Field = ToolbarEntry::Field;
using Control = ToolbarEntry::Control;

void applyState(QWidget* widget, const ToolbarEntry::ControlState& state) {
    widget->setEnabled(state.enabled);
    QFont font = widget->font();
    font.setBold(state.bold);
    widget->setFont(font);
}

void applyField(QLineEdit* field, const ToolbarEntry::ControlState& state) {
    applyState(field, state);
    // Only a changed text is set, so typing keeps its caret.
    if (field->text() != state.text) field->setText(state.text);
}

QStringList lines(const QListWidget* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    return names;
}

}  // namespace

ToolBarTab::ToolBarTab(const AppServices& services, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ToolBarTab>()), m_services(services) {
    m_ui->setupUi(this);
    // Holds the highest usable slot for the editor; never shown.
    m_ui->MaxButtons->hide();
    m_ui->CapacityNote->hide();
    // The designed tooltip is kept so applyView can restore it when the entry gives none.
    m_designedListToolTip = m_ui->IconList->toolTip();
    for (QWidget* watched :
         {static_cast<QWidget*>(m_ui->IconName), static_cast<QWidget*>(m_ui->IconPath),
          static_cast<QWidget*>(m_ui->IconCommandLine), static_cast<QWidget*>(m_ui->AddToToolBar)})
        watched->installEventFilter(this);

    const auto typed = [this](QLineEdit* edit, Field field) {
        // textEdited fires only for user edits, so applyView's setText does not feed text back
        // into the entry.
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            if (m_entry) m_entry->setText(field, text);
        });
    };
    typed(m_ui->IconName, Field::Name);
    typed(m_ui->IconPath, Field::PicturePath);
    typed(m_ui->IconCommandLine, Field::CommandLine);

    // Each button maps to one entry step; run refreshes the controls and shows any returned
    // message.
    connect(m_ui->AddNewIcon, &QPushButton::clicked, this, [this] { run(&ToolbarEntry::addNew); });
    connect(m_ui->CancelNewButton, &QPushButton::clicked, this,
            [this] { run([](ToolbarEntry& e) { e.cancel(); }); });
    connect(m_ui->AddToToolBar, &QPushButton::clicked, this,
            [this] { run(&ToolbarEntry::addToToolBar); });
    connect(m_ui->DeleteFromToolbar1, &QPushButton::clicked, this,
            [this] { run(&ToolbarEntry::deleteSelected); });
    connect(m_ui->SearchPath, &QPushButton::clicked, this, &ToolBarTab::searchPicture);
    connect(m_ui->CommandLineSearch, &QPushButton::clicked, this, &ToolBarTab::searchCommandLine);
    // A click and a move with the arrow keys both select a line; the entry's list click gives
    // the same result when run twice. The focus entering the list selects nothing.
    const auto listClick = [this] {
        const int row = DialogKeys::selectedRow(m_ui->IconList);
        // No selected row, as in an empty or just-cleared list, runs no step.
        if (row < 0) return;
        run([row](ToolbarEntry& e) { e.listClick(row); });
    };
    DialogKeys::chooseCurrentLineFirst(m_ui->IconList);
    connect(m_ui->IconList, &QListWidget::itemClicked, this, listClick);
    connect(m_ui->IconList, &QListWidget::itemSelectionChanged, this, listClick);
    connect(m_ui->CloseMe, &QPushButton::clicked, this, &ToolBarTab::closeRequested);
}

ToolBarTab::~ToolBarTab() = default;

void ToolBarTab::loadButtons() {
    // Each load builds a new entry from the store, replacing any earlier one with its state.
    m_entry = std::make_unique<ToolbarEntry>(*m_services.store);
    m_ui->MaxButtons->setText(QString::number(m_entry->toolbarSlots().maxButtons()));
    m_ui->CapacityNote->setText(m_entry->view().capacityNote);
    // The capacity note is shown only when the entry gives one.
    m_ui->CapacityNote->setVisible(!m_entry->view().capacityNote.isEmpty());
    applyView();
}

template <typename Action>
void ToolBarTab::run(Action action) {
    // Before loadButtons there is no entry, so every action is ignored.
    if (!m_entry) return;
    QString message;
    // Chosen at compile time: steps whose result converts to QString supply a message, the others
    // run only for their effect.
    if constexpr (std::is_invocable_r_v<QString, Action, ToolbarEntry&>)
        message = std::invoke(action, *m_entry);
    else
        std::invoke(action, *m_entry);
    // The controls change before the message box, as the entry's step has already run.
    applyView();
    if (!message.isEmpty()) m_services.dialogs->message(window(), message);
}

void ToolBarTab::applyView() {
    const ToolbarEntry::View& view = m_entry->view();
    applyField(m_ui->IconName, view.iconName);
    applyField(m_ui->IconPath, view.iconPath);
    applyField(m_ui->IconCommandLine, view.iconCommandLine);
    applyState(m_ui->SearchPath, view.searchPath);
    applyState(m_ui->CommandLineSearch, view.commandLineSearch);
    applyState(m_ui->AddNewIcon, view.addNewIcon);
    applyState(m_ui->CancelNewButton, view.cancelNewButton);
    applyState(m_ui->AddToToolBar, view.addToToolBar);
    applyState(m_ui->DeleteFromToolbar1, view.deleteFromToolbar);
    // The list is rebuilt only when its names differ, and under a signal blocker, so the rebuild
    // does not fire itemSelectionChanged into listClick.
    if (lines(m_ui->IconList) != view.listNames) {
        const QSignalBlocker blocker(m_ui->IconList);
        m_ui->IconList->clear();
        m_ui->IconList->addItems(view.listNames);
    }
    // An empty entry tooltip restores the designed one on the list; the preview takes the entry's
    // text as it is, empty included.
    const QString tip = view.listToolTip.isEmpty() ? m_designedListToolTip : view.listToolTip;
    m_ui->IconList->setToolTip(tip);
    m_ui->IconPic->setToolTip(view.listToolTip);
    showPreview(view.previewPath);

    // Control::None leaves the focus where it is.
    QWidget* focus = nullptr;
    switch (view.focus) {
        case Control::None:
            break;
        case Control::IconName:
            focus = m_ui->IconName;
            break;
        case Control::IconPath:
            focus = m_ui->IconPath;
            break;
        case Control::SearchPath:
            focus = m_ui->SearchPath;
            break;
        case Control::IconCommandLine:
            focus = m_ui->IconCommandLine;
            break;
        case Control::CommandLineSearch:
            focus = m_ui->CommandLineSearch;
            break;
        case Control::IconList:
            focus = m_ui->IconList;
            break;
        case Control::AddNewIcon:
            focus = m_ui->AddNewIcon;
            break;
        case Control::CancelNewButton:
            focus = m_ui->CancelNewButton;
            break;
        case Control::AddToToolBar:
            focus = m_ui->AddToToolBar;
            break;
        case Control::DeleteFromToolbar:
            focus = m_ui->DeleteFromToolbar1;
            break;
    }
    if (!focus) return;
    focus->setFocus();
    // Selecting the whole prompt makes the first typed character replace it.
    if (auto* field = qobject_cast<QLineEdit*>(focus); field && view.selectAll) field->selectAll();
}

// A picture that cannot be loaded leaves the preview as it was.
void ToolBarTab::showPreview(const QString& path) {
    // A path already shown is skipped, so the refresh after every step does not reload the file.
    // The path is recorded before loading, so a failed load is not tried again until the path
    // changes.
    if (path == m_previewShown) return;
    m_previewShown = path;
    if (path.isEmpty()) {
        m_ui->IconPic->clear();
        return;
    }
    const QImage picture = Pictures::load(path);
    if (!picture.isNull()) m_ui->IconPic->setPixmap(QPixmap::fromImage(picture));
}

void ToolBarTab::searchPicture() {
    // The enabled check matters because a double-click in the path field also calls this, even
    // while the search button is disabled.
    if (!m_entry || !m_entry->view().searchPath.enabled) return;
    const QString file = m_services.dialogs->openFileName(
        window(), {}, ToolbarEntry::kPictureFilter, m_services.paths.directory());
    // run invokes the lambda before this function returns, while file still exists.
    run([&file](ToolbarEntry& e) { return e.searchPicture(file); });
}

void ToolBarTab::searchCommandLine() {
    if (!m_entry || !m_entry->view().commandLineSearch.enabled) return;
    const QString file = m_services.dialogs->openFileName(
        window(), {}, ToolbarEntry::kCommandLineFilter, m_services.paths.directory());
    run([&file](ToolbarEntry& e) { return e.searchCommandLine(file); });
}

// Enter, Tab and Escape in a field go to the entry once per key press, before the focus
// handling sees Tab and before the dialog sees Enter (its default button) or Escape (close).
bool ToolBarTab::fieldKey(QObject* watched, int key) {
    ToolbarEntry::Key pressed;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pressed = ToolbarEntry::Key::Enter;
            break;
        case Qt::Key_Tab:
            pressed = ToolbarEntry::Key::Tab;
            break;
        case Qt::Key_Escape:
            pressed = ToolbarEntry::Key::Escape;
            break;
        default:
            return false;
    }
    // Only the three fields and the add button are watched, and the add button is handled before
    // this is reached, so any other object here is the command-line field.
    const Field field = watched == m_ui->IconName   ? Field::Name
                        : watched == m_ui->IconPath ? Field::PicturePath
                                                    : Field::CommandLine;
    run([field, pressed](ToolbarEntry& e) { return e.key(field, pressed); });
    // Returning true stops the key reaching the field, the focus chain and the dialog.
    return true;
}

bool ToolBarTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->AddToToolBar) {
        // Enter and Space press the button (the add); any other character cancels the entry.
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            run([](ToolbarEntry& e) { e.cancel(); });
            return true;
        }
        const bool presses = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             key->key() == Qt::Key_Space;
        // Enter and Space are left to the button, as are keys with no text (Shift, arrows) and
        // non-printing characters. Example: typing "x" runs typedCharOnAddButton and is consumed.
        if (presses || key->text().isEmpty() || !key->text().at(0).isPrint()) return false;
        run([](ToolbarEntry& e) { e.typedCharOnAddButton(); });
        return true;
    }
    // In the fields every key press goes to fieldKey, which consumes only Enter, Tab and Escape.
    if (event->type() == QEvent::KeyPress)
        return fieldKey(watched, static_cast<QKeyEvent*>(event)->key());
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double-click opens the matching search; it is not consumed, so the field still sees
        // it.
        if (watched == m_ui->IconPath) searchPicture();
        if (watched == m_ui->IconCommandLine) searchCommandLine();
    }
    return false;
}
