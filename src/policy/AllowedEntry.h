#pragma once

#include <QString>
#include <QUrl>
#include <optional>

struct EntryReading;

// The parts of an address that entries are matched on, taken once per decision.
struct AddressParts {
    bool web = false;   // http or https
    bool file = false;  // file
    QString host;       // as entries hold it: lower case, punycode, without a final dot
    bool ipAddress = false;
    int port = -1;  // the default port of the scheme when the address names none
    QString path;   // web: encoded; file: decoded

    static AddressParts of(const QUrl& url);
};

// One entry of the allowed list read as a rule, once, when the list loads.
//
// A site entry is `[http[s]://][.]host[:port][/path]`:
// - the host allows itself and every name under it ("example.org" allows
//   "www.example.org"); a leading dot allows the host alone;
// - a port, when given, must be the address's (80 and 443 stand for no port);
// - a path allows that path and everything below it, at a "/" boundary.
// A file entry is a local path, written as a path or as a file:// address; it allows the
// local files at that path and below it.
struct AllowedEntry {
    enum class Kind { Site, FilePath };

    Kind kind = Kind::Site;
    QString host;  // lower case, in its ASCII (punycode) form, without a final dot
    bool subdomains = true;
    bool ipAddress = false;
    int port = -1;  // -1: any port
    // Site: the encoded path without its final "/"; file: the local path. Empty: everything.
    QString pathPrefix;

    // Reads an entry's grammar only; public suffixes are the validator's concern.
    static EntryReading read(const QString& text);
    bool matches(const AddressParts& address) const;
};

// An entry as a rule, or the reason it cannot be one.
struct EntryReading {
    std::optional<AllowedEntry> entry;
    QString problem;
};

namespace AllowedAddress {
// The address as a URL: the engine's canonical address, or text typed in the address box.
QUrl fromText(const QString& address);
// The host of an http(s) address as entries hold it (lower case, punycode, no final dot);
// empty for every other address.
QString webHost(const QUrl& url);
// `host` is `domain` itself or a name under it.
bool hostWithin(const QString& host, const QString& domain);
}  // namespace AllowedAddress
