#pragma once

#include "editors/RecordSource.h"

// The outcomes the record sources share.
namespace RecordOutcomes {

inline RecordOutcome notRun() {
    return {};
}

// Success and the trapped failures both end with the list reloaded; a failure says why.
inline RecordOutcome afterChange(const QString& error) {
    RecordOutcome outcome;
    outcome.status = error.isEmpty() ? RecordOutcome::Status::Done : RecordOutcome::Status::Failed;
    if (!error.isEmpty()) outcome.messages << error;
    outcome.reload = true;
    return outcome;
}

// A record found for the form's fields.
inline RecordOutcome found(const QStringList& fields) {
    RecordOutcome outcome;
    outcome.status = RecordOutcome::Status::Done;
    outcome.fields = fields;
    return outcome;
}

}  // namespace RecordOutcomes
