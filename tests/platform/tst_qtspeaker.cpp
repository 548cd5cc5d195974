#include <QFile>
#include <QTextToSpeech>
#include <QtTest>

#include "platform/QtSpeaker.h"

namespace {

// Whether a speech engine's plugin is loaded into this process.
bool speechEngineLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("texttospeech/");
}

}  // namespace

// The system speaker loads its engine at its first use, not when it is made.
class TestQtSpeaker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QTextToSpeech::availableEngines().isEmpty(),
                 "a speech engine (flite) is needed to see it load");
        QVERIFY(!speechEngineLoaded());
    }

    // A reminder due at start is the first use: it loads the engine and is spoken.
    void engineLoadsAtTheFirstReminder() {
        const std::unique_ptr<Speaker> speaker = makeSystemSpeaker();
        QVERIFY(!speechEngineLoaded());
        speaker->say(QStringLiteral("Time for lunch"));
        QVERIFY(speechEngineLoaded());
    }
};

QTEST_MAIN(TestQtSpeaker)
#include "tst_qtspeaker.moc"
