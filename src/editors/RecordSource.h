#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "editors/RecordEditor.h"

// What one command of a record editor did to its records, and what the form does next.
struct RecordOutcome {
    enum class Status {
        Done,
        NotRun,   // its condition was not met (an empty selection or field): nothing happens
        Refused,  // the texts cannot be stored: the messages say why, and the form stays as it is
        Failed,
    };
    Status status = Status::NotRun;
    // Shown in turn, verbatim, each in a message box with an OK button.
    QStringList messages;
    bool reload = false;  // the list is loaded again next
    // A control that a failure switches off before the reload.
    std::optional<RecordEditor::Control> disables;
    // show and beginEdit: the texts for the form's fields, in their order.
    QStringList fields;

    bool ok() const { return status == Status::Done; }
};

// The lines of a record editor's list.
struct RecordListing {
    std::optional<QStringList> lines;  // nothing: the list stays as it was
    int count = 0;                     // the records on file, for a count line
    QString message;                   // shown once the list is filled, when not empty
};

// The records one record-editor form shows and changes: the quick links, the allowed
// domains. Each command is one self-contained database call; texts are stored as typed.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual RecordListing load() const = 0;
    // The line a click or an arrow key selected.
    virtual RecordOutcome show(const QString& selected) const = 0;
    // A double click: the record to edit.
    virtual RecordOutcome beginEdit(const QString& selected) const = 0;
    virtual RecordOutcome add(const QStringList& fields) const = 0;
    virtual RecordOutcome saveEdit(const QString& selected, const QStringList& fields) const = 0;
    virtual RecordOutcome remove(const QString& selected) const = 0;
    // False for records the form shows but never changes.
    virtual bool editable() const { return true; }
};
