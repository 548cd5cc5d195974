#pragma once

#include <QWebEngineProfile>
#include <QtTest>
#include <memory>

#include "LocalHttpServer.h"
#include "TestEnvironment.h"
#include "TestHost.h"
#include "platform/QtWebComponent.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"

// Browser windows on the real engine, offscreen, in a private environment with an empty
// database and pages from a server on 127.0.0.1. A test class derives from it, calls
// createProfile() from initTestCase(), and begin() and end() from init() and cleanup().
class EngineWindowFixture {
public:
    // A page of the local server with `body` as its content.
    static QString page(const QString& body) {
        return QStringLiteral("<!DOCTYPE html><html><body>") + body +
               QStringLiteral("</body></html>");
    }

protected:
    static constexpr int kTimeout = 20000;
    static inline const QString kAttempt = QStringLiteral(" RESTRICTION ATTEMPT");

    // One profile for the whole test class, owned by `owner`.
    void createProfile(QObject* owner) {
        m_profile = QtWebComponent::createProfile(QString(), owner);
    }
    void begin() {
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->isListening());
        m_env = std::make_unique<TestEnvironment>();
        QVERIFY(LinksDatabase::createEmpty(db()).isEmpty());
    }
    void end() {
        m_host.reset();
        m_env.reset();
        m_server.reset();
    }

    QString db() const { return m_env->paths().database(); }

    // A new window whose home page is `home`; the windows of one test share their host.
    BrowserWindow* openAt(const QString& home, ProfileKind kind = ProfileKind::ZD) {
        m_env->settings->write(SettingsKeys::kHome, SettingsKeys::kFirstKey, home);
        if (!m_host)
            m_host = std::make_unique<TestHost>(m_env->context(QtWebComponent::factory(m_profile)));
        return m_host->openBrowserWindow(kind);
    }

    QWebEngineProfile* m_profile = nullptr;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestHost> m_host;
};
