#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// The one typed view of the program's own settings: each meaning is read and written here,
// with its key and its stored spelling, and nowhere else. Writes return false when the value
// was not stored (a locked key, or a file that cannot be written).
//
// A view, not a copy: every read goes to the store, so a value changed by the wizard or the
// administrator's file is seen at once.
class AppSettings {
public:
    explicit AppSettings(SettingsStore& store) : m_store(&store) {}

    SettingsStore& store() const { return *m_store; }

    // A stored flag of the form "1" = on.
    static bool isOn(const QString& storedValue);
    static QString onText();

    bool familySiteOnly() const;
    bool setFamilySiteOnly(bool on) const;
    bool domainRestrictionOn() const;
    bool setDomainRestrictionOn(bool on) const;
    // Either restricted policy is stored on.
    bool restricted() const { return familySiteOnly() || domainRestrictionOn(); }
    // The allowed domains match whole sites (`Host`); an empty or `Contains` value keeps the
    // substring rule, so that older installations keep their behaviour, and any other value
    // means the stricter site rule.
    bool matchesWholeSites() const;
    bool setMatchesWholeSites(bool wholeSites) const;
    bool typingForbidden() const;
    bool setTypingForbidden(bool forbidden) const;
    // The stored texts of the four settings above, as they are: any edit shows, even one that
    // keeps the meaning.
    QStringList browsingPolicyTexts() const;

    QString startPage() const;
    bool setStartPage(const QString& address) const;

    QString passwordHash() const;
    bool hasPassword() const { return !passwordHash().isEmpty(); }
    bool setPasswordHash(const QString& hash) const;

    // The kiosk's options: closing the frame asks for the password, the frame fills the
    // screen, and the Wizard and View Log File commands leave the menus.
    bool exitLocked() const;
    bool setExitLocked(bool on) const;
    bool fullScreen() const;
    bool setFullScreen(bool on) const;
    bool adminCommandsHidden() const;
    bool setAdminCommandsHidden(bool hidden) const;
    // Each visitor gets an engine profile that holds nothing; an idle reset (minutes > 0)
    // turns fresh sessions on too.
    bool freshSessionsStored() const;
    bool setFreshSessions(bool on) const;
    int idleMinutes() const;
    bool setIdleMinutes(int minutes) const;
    bool freshSessions() const { return freshSessionsStored() || idleMinutes() > 0; }

    QString iconFile() const;
    bool setIconFile(const QString& file) const;
    QString aboutImage() const;
    bool setAboutImage(const QString& file) const;
    QString versionText() const;
    bool setVersionText(const QString& text) const;
    QString disclaimer() const;
    bool setDisclaimer(const QString& text) const;

    // The company profile's fields 1 to 9; field 1 is the company name.
    static constexpr int kCompanyFields = 9;
    QString companyField(int field) const;
    bool setCompanyField(int field, const QString& text) const;
    QString companyName() const { return companyField(1); }
    // The caption of a form titled after the company, e.g. " Log File" after its name; a form
    // with no company name asks for one in its title bar instead.
    QString companyCaption(const QString& suffix) const;

    QString mailClient() const;
    bool setMailClient(const QString& commandLine) const;

    // The custom-button count as stored; the toolbar slots read it as a number.
    QString buttonCount() const;
    bool setButtonCount(const QString& count) const;

    bool isLocked(const char* section, const char* key) const;

private:
    QString read(const char* section, const char* key) const;
    bool write(const char* section, const char* key, const QString& value) const;
    // A flag stored as "1" (on) or "0" (off).
    bool readFlag(const char* section, const char* key) const;
    bool writeFlag(const char* section, const char* key, bool on) const;

    SettingsStore* m_store;
};
