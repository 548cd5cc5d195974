/*
 * Tests two PolicyAddress helpers. searchableText gives the text the contains rule searches, or no
 * value for schemes the policy does not read. forLog percent-encodes characters that could break
 * or disguise a log row.
 */
#include <QtTest>

#include "policy/PolicyAddress.h"

// How the policy reads an address, and how a log row is written.
class TestPolicyAddress : public QObject {
    Q_OBJECT

private slots:
    void searchableText_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("searchable");
        QTest::addColumn<QString>("text");
        // http and https addresses are searched whole with their scheme's case kept, and text
        // typed without a scheme is taken as is. File addresses give only their path, with query
        // and fragment dropped.
        QTest::newRow("http, whole")
            << "http://a.example/p?q#f" << true << "http://a.example/p?q#f";
        QTest::newRow("HTTPS in capitals") << "HTTPS://a.example/" << true << "HTTPS://a.example/";
        QTest::newRow("typed without scheme") << "kids.example/a" << true << "kids.example/a";
        QTest::newRow("file, path only")
            << "file:///srv/ok/a.html?ok#ok" << true << "/srv/ok/a.html";
        QTest::newRow("local path") << "/srv/ok/a.html" << true << "/srv/ok/a.html";
        // Every other scheme gives no value, so its text can never match an entry.
        QTest::newRow("javascript") << "javascript:alert(1)" << false << "";
        QTest::newRow("chrome") << "chrome://gpu/" << false << "";
        QTest::newRow("view-source") << "view-source:http://a.example/" << false << "";
        QTest::newRow("data") << "data:text/html,x" << false << "";
        QTest::newRow("about") << "about:blank" << false << "";
        QTest::newRow("ftp") << "ftp://a.example/" << false << "";
    }

    void searchableText() {
        QFETCH(QString, address);
        QFETCH(bool, searchable);
        QFETCH(QString, text);
        // The result is an optional, and its text is compared only when present.
        const auto result = PolicyAddress::searchableText(address);
        QCOMPARE(result.has_value(), searchable);
        if (searchable) QCOMPARE(*result, text);
    }

    void forLog_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plain") << "http://a.example/%20x y"
                               << "http://a.example/%20x y";
        // Control characters become %XX forms of their UTF-8 bytes, while a blank and an already
        // encoded %20 stay as they are.
        QTest::newRow("line break and tab") << "a\nb\tc\r"
                                            << "a%0Ab%09c%0D";
        // Bidirectional controls and marks are encoded as well, so U+202E becomes %E2%80%AE, while
        // ordinary letters such as é pass unchanged.
        QTest::newRow("right-to-left override")
            << QString::fromUtf8("http://a/\u202Etxt.exe") << "http://a/%E2%80%AEtxt.exe";
        QTest::newRow("isolates and marks")
            << QString::fromUtf8("\u2066\u2069\u200F\u061C") << "%E2%81%A6%E2%81%A9%E2%80%8F%D8%9C";
        QTest::newRow("delete and C1") << QString::fromUtf8("a\x7f\u0085") << "a%7F%C2%85";
        QTest::newRow("other letters kept") << QString::fromUtf8("http://a/\u00e9\u4e2d")
                                            << QString::fromUtf8("http://a/\u00e9\u4e2d");
    }

    void forLog() {
        QFETCH(QString, text);
        QFETCH(QString, logged);
        QCOMPARE(PolicyAddress::forLog(text), logged);
    }
};

QTEST_GUILESS_MAIN(TestPolicyAddress)
#include "tst_policyaddress.moc"
