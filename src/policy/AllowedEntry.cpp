/*
 * Reads allowed-list entries into rules and matches addresses against them. read sorts an entry by
 * scheme into a local file path or a site, refusing bad text with a reason. AddressParts::of
 * splits an address once into host, port and path normalised the same way, and matches compares
 * the two.
 */
#include "policy/AllowedEntry.h"

#include <QDir>
#include <QRegularExpression>

namespace AllowedAddress {

QUrl fromText(const QString& address) {
    // fromUserInput adds a scheme to bare text; NormalizePathSegments resolves "." and "..", so
    // "/a/../b" is matched as "/b".
    return QUrl::fromUserInput(address).adjusted(QUrl::NormalizePathSegments);
}

QString webHost(const QUrl& url) {
    const QString scheme = url.scheme();
    // Any scheme but http and https gives an empty host, which makes AddressParts not web and
    // readSite refuse the entry.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
    QString host = url.host(QUrl::EncodeUnicode).toLower();
    // A final dot names the same host: "example.org." becomes "example.org".
    if (host.endsWith(QLatin1Char('.'))) host.chop(1);
    return host;
}

bool hostWithin(const QString& host, const QString& domain) {
    if (host.size() == domain.size()) return host == domain;
    return host.size() > domain.size() && host.endsWith(domain) &&
           host.at(host.size() - domain.size() - 1) == QLatin1Char('.');
}

}  // namespace AllowedAddress

namespace {

using Reading = EntryReading;

Reading problem(const QString& text) {
    return {std::nullopt, text};
}

// `path` is `prefix` or lies below it; an empty prefix holds everything.
bool pathUnder(const QString& path, const QString& prefix) {
    if (prefix.isEmpty() || path == prefix) return true;
    // The prefix must end at a "/" boundary: "/docs" holds "/docs/a" but not "/docsx". Here the
    // path is longer than the prefix, so path.at is in range.
    return path.startsWith(prefix) && path.at(prefix.size()) == QLatin1Char('/');
}

Reading readFilePath(const QString& path) {
    if (!path.startsWith(QLatin1Char('/')))
        return problem(
            QStringLiteral("A file entry names a local path, such as /srv/pages or "
                           "file:///srv/pages."));
    AllowedEntry entry;
    entry.kind = AllowedEntry::Kind::FilePath;
    entry.subdomains = false;
    // cleanPath drops doubled and final slashes: "/srv//pages/" becomes "/srv/pages"; the root
    // becomes empty, allowing every local file.
    entry.pathPrefix = QDir::cleanPath(path);
    if (entry.pathPrefix == QLatin1String("/")) entry.pathPrefix.clear();
    return {entry, {}};
}

bool looksLikeIpAddress(const QString& host) {
    static const QRegularExpression ipv4(QStringLiteral("^[0-9]+(\\.[0-9]+){3}$"));
    // A colon only appears in an IPv6 host; four dotted digit groups count as IPv4 without
    // checking each group's range.
    return host.contains(QLatin1Char(':')) || ipv4.match(host).hasMatch();
}

Reading readSite(QString rest) {
    AllowedEntry entry;
    // A leading dot turns off names under the host and is removed before parsing.
    if (rest.startsWith(QLatin1Char('.'))) {
        entry.subdomains = false;
        rest.remove(0, 1);
    }
    if (rest.contains(QLatin1Char('*')))
        return problem(
            QStringLiteral("Wildcards are not used: an entry already allows the "
                           "names under its host (a leading dot allows the host "
                           "alone)."));
    if (rest.contains(QLatin1Char('?')) || rest.contains(QLatin1Char('#')))
        return problem(QStringLiteral("An entry holds a host and a path, without ? or #."));
    const QUrl url(QStringLiteral("http://") + rest, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return problem(QStringLiteral("This is not a host name or a web address."));
    if (!url.userInfo().isEmpty())
        return problem(QStringLiteral("An entry holds no user name or password."));
    // QUrl gives -1 when no port is written, so 0 only comes from an explicit ":0".
    if (url.port() == 0) return problem(QStringLiteral("Port 0 is not a port."));
    entry.host = AllowedAddress::webHost(url);
    if (entry.host.isEmpty() || entry.host.startsWith(QLatin1Char('.')))
        return problem(QStringLiteral("This is not a host name or a web address."));
    entry.ipAddress = looksLikeIpAddress(entry.host);
    if (entry.ipAddress) entry.subdomains = false;
    entry.port = url.port();
    // Final slashes are chopped, so "example.org/docs/" keeps "/docs" and "example.org/" keeps
    // everything.
    entry.pathPrefix = url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded);
    while (entry.pathPrefix.endsWith(QLatin1Char('/'))) entry.pathPrefix.chop(1);
    return {entry, {}};
}

}  // namespace

EntryReading AllowedEntry::read(const QString& text) {
    if (text.trimmed().isEmpty()) return problem(QStringLiteral("The entry is empty."));
    // Any whitespace or control character refuses the entry, not only leading or trailing ones.
    static const QRegularExpression blank(QStringLiteral("[\\s\\x00-\\x1f\\x7f]"));
    if (text.contains(blank)) return problem(QStringLiteral("An entry holds no blanks."));
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    // Without a scheme the captured name is empty and its length zero, so `rest` is the whole
    // text.
    const QRegularExpressionMatch match = scheme.match(text);
    const QString name = match.captured(1).toLower();
    const QString rest = text.mid(match.capturedLength());
    if (name == QLatin1String("file")) {
        const QUrl url(text);
        return url.host().isEmpty() ? readFilePath(url.path()) : readFilePath(QString());
    }
    if (match.hasMatch() && name != QLatin1String("http") && name != QLatin1String("https"))
        return problem(QStringLiteral("Only web (http, https) and file addresses can be allowed."));
    // A rest beginning with "/" is read as a local path, as for "/srv/pages".
    if (rest.startsWith(QLatin1Char('/'))) return readFilePath(rest);
    return readSite(rest);
}

AddressParts AddressParts::of(const QUrl& url) {
    AddressParts parts;
    parts.file = url.scheme() == QLatin1String("file");
    if (parts.file) {
        // File paths are compared decoded, as readFilePath stores them; web paths stay encoded.
        parts.path = url.path(QUrl::FullyDecoded);
        return parts;
    }
    parts.host = AllowedAddress::webHost(url);
    parts.web = !parts.host.isEmpty();
    parts.ipAddress = parts.web && looksLikeIpAddress(parts.host);
    parts.port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    parts.path = url.path(QUrl::FullyEncoded);
    return parts;
}

bool AllowedEntry::matches(const AddressParts& address) const {
    if (kind == Kind::FilePath) return address.file && pathUnder(address.path, pathPrefix);
    if (!address.web) return false;
    // An IP address is no name under another: "0.0.1" must not allow "10.0.0.1".
    const bool nameUnder = subdomains && !address.ipAddress;
    if (nameUnder ? !AllowedAddress::hostWithin(address.host, host) : address.host != host)
        return false;
    if (port != -1 && address.port != port) return false;
    return pathUnder(address.path, pathPrefix);
}
