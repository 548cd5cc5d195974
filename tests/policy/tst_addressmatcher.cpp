/*
 * Tests the allowed-list rules through their factory and static helpers with data tables. Under
 * the host rule an entry allows an address only through its host, port, path or local folder,
 * never through text elsewhere in the address. Under the contains rule an entry allows any address
 * whose searchable text holds it. allowingEntry gives the index of the first entry that allows,
 * counted over the list as given, and allows agrees with it on every row. EntryValidator judges
 * entries, and ignoredEntries reports invalid ones, which still keep their index.
 */
#include <QtTest>

#include "policy/AddressMatcher.h"
#include "policy/EntryValidator.h"
#include "policy/FamilySiteRule.h"
#include "policy/ShippedPages.h"

// How the allowed list decides addresses: the host rule, the substring rule, the family
// site, and which entries may stand in the list.
class TestAddressMatcher : public QObject {
    Q_OBJECT

private slots:
    void hostRule_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("address");
        // allowedBy is the expected index, in entries, of the first entry that allows the address.
        QTest::addColumn<int>("allowedBy");  // -1: refused
        const QStringList site{"example.org"};
        // The lambda only shortens the rows; it reads the address as UTF-8 so non-ASCII host names
        // survive.
        const auto row = [](const char* name, const QStringList& entries, const char* address,
                            int allowedBy) {
            QTest::newRow(name) << entries << QString::fromUtf8(address) << allowedBy;
        };
        row("the host itself", site, "https://example.org/", 0);
        row("a name under it", site, "http://www.example.org/a/b", 0);
        row("host in capitals", site, "https://WWW.EXAMPLE.ORG/", 0);
        // Hosts compare without regard to case and without a final dot, and an entry with no port
        // accepts any port.
        row("host with a final dot", site, "https://example.org./", 0);
        row("any port without one in the entry", site, "http://example.org:8080/", 0);
        row("typed without a scheme", site, "example.org/kids", 0);
        // From here the entry must equal the host or its final labels after a dot. The entry's
        // text in another host, in the query, path or fragment, as a user name, or under another
        // scheme is refused.
        row("a longer name ending alike", site, "https://notexample.org/", -1);
        row("the entry inside another host", site, "https://example.org.evil.test/", -1);
        row("the entry in the query", site, "https://evil.test/?q=example.org", -1);
        row("the entry in the path", site, "https://evil.test/example.org/", -1);
        row("the entry in the fragment", site, "https://evil.test/#example.org", -1);
        row("the entry as a user name", site, "https://example.org@evil.test/", -1);
        row("a file named like it", site, "file:///tmp/example.org/a.html", -1);
        row("javascript", site, "javascript:alert('example.org')", -1);
        row("data", site, "data:text/html,example.org", -1);
        row("ftp", site, "ftp://example.org/", -1);
        // A leading dot limits the entry to that host alone; names under it are refused.
        row("leading dot: the host", {".example.org"}, "https://example.org/x", 0);
        row("leading dot: not a name under it", {".example.org"}, "https://www.example.org/", -1);
        row("port given and met", {"example.org:8080"}, "http://example.org:8080/", 0);
        row("port given, none in the address", {"example.org:8080"}, "http://example.org/", -1);
        // A scheme's default port counts as given, so https without a port meets an entry with
        // :443.
        row("port 443 is https without one", {"example.org:443"}, "https://example.org/", 0);
        // A path in the entry matches that path or paths below it by whole segments and exact
        // case. A path using .. to leave it is refused.
        row("path: itself", {"example.org/kids"}, "https://example.org/kids", 0);
        row("path: below it", {"example.org/kids/"}, "https://example.org/kids/a?b", 0);
        row("path: a longer name", {"example.org/kids"}, "https://example.org/kidsbad", -1);
        row("path: elsewhere", {"example.org/kids"}, "https://example.org/adult", -1);
        row("path: climbing out", {"example.org/kids"}, "https://example.org/kids/../adult", -1);
        row("path: letter case counts", {"example.org/kids"}, "https://example.org/KIDS", -1);
        row("scheme in the entry ignored", {"https://example.org/"}, "http://example.org/", 0);
        // Unicode and punycode spellings of the same name match in either direction.
        row("international name, typed in Unicode", {"bücher.example"},
            "https://xn--bcher-kva.example/", 0);
        row("international name, typed in ASCII", {"xn--bcher-kva.example"},
            "https://www.bücher.example/", 0);
        row("IPv4 address", {"127.0.0.1"}, "http://127.0.0.1:8000/a", 0);
        row("IPv4 address, a longer one", {"127.0.0.1"}, "http://127.0.0.10/", -1);
        // IP addresses match only whole, never by trailing labels, so 0.0.1 does not allow
        // 10.0.0.1.
        row("IPv4 address, never as a name under another", {"0.0.1"}, "http://10.0.0.1/", -1);
        row("IPv6 address", {"[::1]"}, "http://[::1]:8000/", 0);
        row("IPv6 address, another one", {"[::1]"}, "http://[::2]/", -1);
        row("entry in capitals", {"EXAMPLE.ORG"}, "https://www.example.org/", 0);
        row("entry with a final dot", {"example.org."}, "https://example.org/", 0);
        row("a user name never counts", site, "https://evil.test@example.org/", 0);
        row("www. in the entry is a host", {"http://www.example.org/"}, "https://example.org/", -1);
        row("single-label name", {"intranet"}, "http://wiki.intranet/page", 0);
        // Local folders match file addresses below them by path segment; a web address with the
        // same path does not match.
        row("file folder", {"/srv/kiosk"}, "file:///srv/kiosk/a.html", 0);
        row("file folder as an address", {"file:///srv/kiosk/"}, "file:///srv/kiosk/a.html", 0);
        row("file folder: a longer name", {"/srv/kiosk"}, "file:///srv/kiosk2/a.html", -1);
        row("file folder: in the query", {"/srv/kiosk"}, "file:///srv/x.html?/srv/kiosk", -1);
        row("file folder: never a web address", {"/srv/kiosk"}, "http://a.test/srv/kiosk/", -1);
        // other.test does not allow the address and both later entries do, so the lowest allowing
        // index, 1, is named rather than 2.
        row("first allowing entry named", {"other.test", "example.org", "www.example.org"},
            "https://www.example.org/", 1);
        // com and the empty entry are invalid and are skipped but still counted, so example.org is
        // reported as index 2.
        row("invalid entries keep their place", {"com", "", "example.org"}, "https://example.org/",
            2);
        row("a public suffix allows nothing", {"com"}, "https://example.com/", -1);
        row("empty list", {}, "https://example.org/", -1);
    }

    // The program's own pages are files at known places; only those files count.
    void shippedPages_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("shipped");
        QTest::newRow("the start page") << "file:///opt/zelvo/pages/home.html" << true;
        QTest::newRow("the problem page, with a fragment")
            << "file:///opt/zelvo/pages/problem.html#net" << true;
        QTest::newRow("reached through ..") << "file:///opt/zelvo/x/../pages/home.html" << true;
        QTest::newRow("another page beside them") << "file:///opt/zelvo/pages/other.html" << false;
        QTest::newRow("the same path on a web site")
            << "http://evil.test/opt/zelvo/pages/home.html" << false;
    }

    void shippedPages() {
        QFETCH(QString, address);
        QFETCH(bool, shipped);
        // Only these two files count as shipped. Addresses are compared after .. is resolved and
        // the fragment is set aside, while a sibling file or the same path over http does not
        // match.
        const QStringList pages{"file:///opt/zelvo/pages/home.html",
                                "file:///opt/zelvo/pages/problem.html"};
        QCOMPARE(ShippedPages::contains(pages, address), shipped);
    }

    void hostRule() {
        QFETCH(QStringList, entries);
        QFETCH(QString, address);
        QFETCH(int, allowedBy);
        // The last argument is ignoreCase, off here; hosts still match in any case, as the
        // capitals rows show.
        const auto matcher = makeAddressMatcher(MatchRule::Host, entries, false);
        // value_or(-1) turns no allowing entry into -1 so it compares with the table.
        QCOMPARE(matcher->allowingEntry(address).value_or(-1), allowedBy);
        QCOMPARE(matcher->allows(address), allowedBy != -1);
    }

    void containsRule_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("allowedBy");
        const QStringList site{"example.org"};
        // Under the contains rule the entry is searched for in the whole address, query included,
        // with case counting unless ignoreCase is set.
        QTest::newRow("in the host") << site << false << "https://www.example.org/" << 0;
        QTest::newRow("in the query, as ever")
            << site << false << "https://evil.test/?q=example.org" << 0;
        QTest::newRow("exact case: capitals refused")
            << site << false << "https://EXAMPLE.ORG/" << -1;
        QTest::newRow("case ignored: capitals allowed")
            << site << true << "https://EXAMPLE.ORG/" << 0;
        // Unlike under the host rule, an empty entry stops the search, so example.org after it is
        // never tried.
        QTest::newRow("an empty entry ends the list")
            << QStringList{"other.test", "", "example.org"} << false << "https://example.org/"
            << -1;
        // "example" is a substring of the address, so the second entry allows it although it is no
        // complete host.
        QTest::newRow("second entry named")
            << QStringList{"other.test", "example"} << false << "https://example.org/" << 1;
        // For a file address only its path is searched, so text in the query does not count, and
        // javascript addresses are never searched.
        QTest::newRow("file: path only")
            << QStringList{"kiosk"} << false << "file:///srv/a.html?kiosk" << -1;
        QTest::newRow("javascript refused")
            << QStringList{"alert"} << false << "javascript:alert(1)" << -1;
    }

    void containsRule() {
        QFETCH(QStringList, entries);
        QFETCH(bool, ignoreCase);
        QFETCH(QString, address);
        QFETCH(int, allowedBy);
        const auto matcher = makeAddressMatcher(MatchRule::Contains, entries, ignoreCase);
        QCOMPARE(matcher->allowingEntry(address).value_or(-1), allowedBy);
    }

    void entryValidation_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("problem");  // a part of it; empty: valid
        // Valid entries include hosts, a leading dot, a port with a path, a scheme, names under
        // multi-label suffixes, single labels, IP addresses, Unicode names and local folders.
        for (const char* valid :
             {"example.org", "www.example.org", ".example.org", "example.org:8080/kids/",
              "https://example.org", "example.co.uk", "user.github.io", "localhost", "intranet",
              "127.0.0.1", "[::1]", "bücher.example", "/srv/kiosk", "file:///srv/kiosk"})
            QTest::newRow(valid) << QString::fromUtf8(valid) << QString();
        const auto invalid = [](const char* entry, const char* problem) {
            QTest::newRow(entry) << QString::fromUtf8(entry) << QString::fromUtf8(problem);
        };
        // Each invalid row expects the message to contain the given fragment. Blanks alone count
        // as empty, and a public suffix is refused whether bare, dotted or behind a scheme.
        invalid("", "empty");
        invalid("   ", "empty");
        invalid("com", "\"com\" is a public suffix");
        invalid("co.uk", "\"co.uk\" is a public suffix");
        invalid("github.io", "\"github.io\" is a public suffix");
        invalid(".com", "public suffix");
        invalid("https://org/", "public suffix");
        invalid("*.example.org", "Wildcards");
        invalid("example org", "blanks");
        invalid("file:///srv/my lessons/", "blanks");
        invalid("ftp://example.org", "Only web (http, https) and file addresses");
        invalid("example.org?q=1", "without ? or #");
        invalid("user@example.org", "user name");
        invalid("example.org:0", "Port 0");
        // A port above 65535 is reported as a host-name problem, unlike port 0, which has its own
        // message.
        invalid("example.org:99999", "not a host name");
        invalid("http://", "not a host name");
        // A file address that names a server is refused as not a local path.
        invalid("file://server/share", "local path");
    }

    void entryValidation() {
        QFETCH(QString, entry);
        QFETCH(QString, problem);
        // problem returns an empty string for a valid entry and a message otherwise; only a
        // fragment of the message is checked.
        const QString found = EntryValidator::problem(entry);
        if (problem.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found));
        } else {
            QVERIFY2(found.contains(problem), qPrintable(found));
        }
    }

    // Invalid entries take no part, and are named with their reason.
    void ignoredEntriesNamed() {
        // co.uk and "bad entry" are invalid, and each ignored record keeps its index in the given
        // list, so kids.test is still found at 3.
        const auto matcher = makeAddressMatcher(
            MatchRule::Host, {"example.org", "co.uk", "bad entry", "kids.test"}, false);
        const auto ignored = matcher->ignoredEntries();
        QCOMPARE(ignored.size(), 2);
        QCOMPARE(ignored.at(0).index, 1);
        QCOMPARE(ignored.at(0).text, QStringLiteral("co.uk"));
        QVERIFY(ignored.at(0).problem.contains(QStringLiteral("public suffix")));
        QCOMPARE(ignored.at(1).index, 2);
        QCOMPARE(matcher->allowingEntry(QStringLiteral("http://kids.test/")).value_or(-1), 3);
    }

    void familySite_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the domain") << "https://family.test/" << true;
        QTest::newRow("a name under it") << "https://www.family.test/a" << true;
        QTest::newRow("in capitals") << "https://WWW.FAMILY.TEST/" << true;
        QTest::newRow("in the query") << "https://evil.test/?family.test" << false;
        QTest::newRow("inside another host") << "https://family.test.evil.test/" << false;
        QTest::newRow("a longer name") << "https://myfamily.test/" << false;
        QTest::newRow("a file") << "file:///family.test/a.html" << false;
    }

    void familySite() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        // FamilySiteRule allows the domain and names under it in any case, by host only, and
        // refuses file addresses.
        QCOMPARE(FamilySiteRule::allows(address, QStringLiteral("family.test")), allowed);
    }
};

QTEST_GUILESS_MAIN(TestAddressMatcher)
#include "tst_addressmatcher.moc"
