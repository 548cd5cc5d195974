#pragma once

#include <QString>

#include "policy/AllowedEntry.h"

// Tells whether an allowed-list entry can serve as a host rule, and why not.
//
// Beyond the grammar, a site entry must name a site, not a public suffix: "com", "co.uk"
// or "github.io" would allow every site registered under them. Public suffixes come from
// the system's list (Debian's publicsuffix package) through libpsl, without the list's
// implicit "*" rule, so single-label names such as "intranet" stay valid, as do IP
// addresses.
namespace EntryValidator {

// The entry as a rule; its problem in words when it cannot be one.
EntryReading read(const QString& text);
// An empty text when `text` is a valid entry, else the reason, in words.
QString problem(const QString& text);

}  // namespace EntryValidator
