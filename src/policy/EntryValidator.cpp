/*
 * Reads an allowed-list entry through AllowedEntry::read, then refuses a site entry whose host is
 * a public suffix, looked up in a libpsl context loaded on first use. read carries either the
 * entry or its problem, and problem returns only that problem's text.
 */
#include "policy/EntryValidator.h"

#include <libpsl.h>

#include <cstdio>
#include <memory>

namespace {

struct PslDeleter {
    void operator()(psl_ctx_t* context) const { psl_free(context); }
};

// The list is read once per process and only read afterwards.
const psl_ctx_t* publicSuffixes() {
    // A function-local static, so the lambda runs on the first call only and C++ makes that start
    // thread-safe; a null context is kept too, so a failed load is reported once and never
    // retried.
    static const std::unique_ptr<psl_ctx_t, PslDeleter> context = [] {
        // psl_latest falls back to the library's built-in list when the file is missing.
        psl_ctx_t* loaded = psl_latest(ZELVO_PUBLIC_SUFFIX_LIST);
        if (!loaded)
            std::fprintf(stderr,
                         "No public suffix list in %s: entries are not checked for "
                         "public suffixes.\n",
                         ZELVO_PUBLIC_SUFFIX_LIST);
        return std::unique_ptr<psl_ctx_t, PslDeleter>(loaded);
    }();
    return context.get();
}

bool isPublicSuffix(const QString& host) {
    const psl_ctx_t* context = publicSuffixes();
    // With no context loaded, no host counts as a public suffix, so every site entry passes this
    // check.
    return context && psl_is_public_suffix2(context, host.toUtf8().constData(),
                                            PSL_TYPE_ANY | PSL_TYPE_NO_STAR_RULE);
}

}  // namespace

namespace EntryValidator {

EntryReading read(const QString& text) {
    EntryReading reading = AllowedEntry::read(text);
    // Entries that failed to read, file-path entries and IP addresses come back unchanged; only a
    // site's host name is looked up.
    if (!reading.entry || reading.entry->kind != AllowedEntry::Kind::Site ||
        reading.entry->ipAddress || !isPublicSuffix(reading.entry->host))
        return reading;
    // The entry is dropped and the message names the host twice, e.g. host "co.uk" gives a text
    // ending "such as example.co.uk.".
    return {std::nullopt,
            QStringLiteral("\"%1\" is a public suffix, under which anyone can register a "
                           "site: enter the site's own domain, such as example.%1.")
                .arg(reading.entry->host)};
}

QString problem(const QString& text) {
    return read(text).problem;
}

}  // namespace EntryValidator
