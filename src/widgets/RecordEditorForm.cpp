/*
 * Wires a list and its buttons to handlers that run a command on the RecordSource, change the
 * RecordEditor's mode, push that mode to the widgets through RecordEditorBinder, and then let
 * finish() show the source's messages and reload when asked. The form keeps references to the
 * source and dialog service, so both must outlive it. Its QObject parent is `owner`.
 */
#include "widgets/RecordEditorForm.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

#include "services/DialogService.h"
#include "widgets/DialogKeys.h"

RecordEditorForm::RecordEditorForm(const RecordEditorBinder::Widgets& widgets,
                                   const RecordSource& source, DialogService& dialogs,
                                   QWidget* owner, Options options)
    : QObject(owner),
      m_widgets(widgets),
      m_source(source),
      m_dialogs(dialogs),
      m_owner(owner),
      m_options(options) {
    // Applied before any handler is connected, so the widgets start out matching the editor's
    // initial mode.
    applyStates();
    DialogKeys::chooseCurrentLineFirst(m_widgets.list);
    connect(m_widgets.list, &QListWidget::itemSelectionChanged, this, &RecordEditorForm::show);
    connect(m_widgets.list, &QListWidget::itemDoubleClicked, this, &RecordEditorForm::editSelected);
    connect(m_widgets.newRec, &QAbstractButton::clicked, this, &RecordEditorForm::newRecord);
    connect(m_widgets.addRec, &QAbstractButton::clicked, this, &RecordEditorForm::addRecord);
    connect(m_widgets.cancelAddNew, &QAbstractButton::clicked, this,
            &RecordEditorForm::cancelAddNew);
    connect(m_widgets.saveEdit, &QAbstractButton::clicked, this, &RecordEditorForm::saveEdit);
    connect(m_widgets.backToReg, &QAbstractButton::clicked, this, &RecordEditorForm::stopEditing);
    connect(m_widgets.deleteRec, &QAbstractButton::clicked, this,
            &RecordEditorForm::deleteSelected);
}

QString RecordEditorForm::selectedText() const {
    const int row = DialogKeys::selectedRow(m_widgets.list);
    // No selection gives an empty string, which commands then pass on to the source as they are.
    return row < 0 ? QString() : m_widgets.list->item(row)->text();
}

QStringList RecordEditorForm::fieldTexts() const {
    QStringList texts;
    for (const QLineEdit* field : m_widgets.fields) texts << field->text();
    return texts;
}

void RecordEditorForm::setFields(const QStringList& texts) {
    // Missing texts read as empty through value(i), so setFields({}) empties every field; extra
    // texts are ignored.
    for (int i = 0; i < m_widgets.fields.size(); ++i) m_widgets.fields[i]->setText(texts.value(i));
}

void RecordEditorForm::applyStates() {
    RecordEditorBinder::apply(m_widgets, m_editor, m_source.editable());
}

void RecordEditorForm::finish(const RecordOutcome& outcome) {
    for (const QString& message : outcome.messages) m_dialogs.message(m_owner->window(), message);
    if (outcome.reload) load();
}

void RecordEditorForm::showLines(const QStringList& lines) {
    {
        // Blocks itemSelectionChanged while the list is refilled, so show() does not run for the
        // lines being replaced; the signals return before the fields are emptied.
        const QSignalBlocker blocker(m_widgets.list);
        m_widgets.list->clear();
        m_widgets.list->addItems(lines);
    }
    setFields({});
    emit linesShown();
}

void RecordEditorForm::load() {
    const RecordListing listing = m_source.load();
    // Without lines the list keeps what it showed, but the message and the listed count are still
    // reported.
    if (listing.lines) {
        showLines(*listing.lines);
        m_editor.listReloaded();
        applyStates();
    }
    if (!listing.message.isEmpty()) m_dialogs.message(m_owner->window(), listing.message);
    emit listed(listing.count);
}

// A line selected by a click or the arrow keys; in every mode, so while editing it replaces
// what was typed.
void RecordEditorForm::show() {
    // Selection changes include losing the selection; nothing is shown then.
    if (DialogKeys::selectedRow(m_widgets.list) < 0) return;
    const RecordOutcome outcome = m_source.show(selectedText());
    if (outcome.ok()) setFields(outcome.fields);
    finish(outcome);
}

void RecordEditorForm::newRecord() {
    setFields({});
    m_editor.startAdding();
    applyStates();
    // Assumes the form has at least one field.
    m_widgets.fields.first()->setFocus();
}

void RecordEditorForm::addRecord() {
    const RecordOutcome outcome = m_source.add(fieldTexts());
    // NotRun does nothing at all; Refused shows only its messages and keeps the fields and mode.
    // Success empties the fields and ends adding; another failure may switch off the control it
    // names.
    if (outcome.status == RecordOutcome::Status::NotRun) return;
    if (outcome.status == RecordOutcome::Status::Refused) {
        finish(outcome);
        return;
    }
    if (outcome.ok()) {
        setFields({});
        m_editor.finishAdding();
    } else if (outcome.disables) {
        m_editor.set(*outcome.disables, false);
    }
    applyStates();
    finish(outcome);
}

void RecordEditorForm::cancelAddNew() {
    m_editor.cancelAdding();
    applyStates();
    setFields({});
}

void RecordEditorForm::editSelected() {
    const QString selected = selectedText();
    if (selected.isEmpty() || !m_source.editable()) return;
    // Editing mode is entered before beginEdit runs, so it is kept even when the source fails to
    // return the record.
    m_editor.startEditing();
    applyStates();
    const RecordOutcome outcome = m_source.beginEdit(selected);
    if (outcome.ok()) {
        setFields(outcome.fields);
        if (m_options.focusFieldOnEdit) m_widgets.fields.first()->setFocus();
    }
    finish(outcome);
}

void RecordEditorForm::saveEdit() {
    const RecordOutcome outcome = m_source.saveEdit(selectedText(), fieldTexts());
    // Any outcome other than Refused, failures included, ends editing mode.
    if (outcome.status != RecordOutcome::Status::Refused) {
        m_editor.finishEditing();
        applyStates();
    }
    finish(outcome);
}

void RecordEditorForm::stopEditing() {
    m_editor.stopEditing();
    applyStates();
    setFields({});
}

void RecordEditorForm::deleteSelected() {
    // Deleting changes no mode; the list is reloaded only if the outcome asks for it.
    finish(m_source.remove(selectedText()));
}
