/*
 * Maps each setting's meaning to a section and key of SettingsStore, passing every read and write
 * straight through with nothing cached. Flags use "1" and "0" through readFlag and writeFlag,
 * while the domain restriction and match mode have their own spellings. Each write returns the
 * store's own success.
 */
#include "state/AppSettings.h"

#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"

namespace K = SettingsKeys;

namespace {

const char kOn[] = "1";
const char kOff[] = "0";
const char kRestrictionOn[] = "Yes";
const char kRestrictionOff[] = "No";

}  // namespace

// Only the exact text "1" is on: " 1", "true" or an empty value all read as off.
bool AppSettings::isOn(const QString& storedValue) {
    return storedValue == QLatin1String(kOn);
}

QString AppSettings::onText() {
    return QString::fromLatin1(kOn);
}

QString AppSettings::read(const char* section, const char* key) const {
    return m_store->read(QString::fromLatin1(section), QString::fromLatin1(key));
}

bool AppSettings::write(const char* section, const char* key, const QString& value) const {
    return m_store->write(QString::fromLatin1(section), QString::fromLatin1(key), value);
}

// A missing key and "0" read the same, since any text but "1" is off; writeFlag always stores "0"
// for off.
bool AppSettings::readFlag(const char* section, const char* key) const {
    return isOn(read(section, key));
}

bool AppSettings::writeFlag(const char* section, const char* key, bool on) const {
    return write(section, key, QString::fromLatin1(on ? kOn : kOff));
}

bool AppSettings::isLocked(const char* section, const char* key) const {
    return m_store->isLocked(QString::fromLatin1(section), QString::fromLatin1(key));
}

bool AppSettings::familySiteOnly() const {
    return readFlag(K::kDisney, K::kOnly);
}

bool AppSettings::setFamilySiteOnly(bool on) const {
    return writeFlag(K::kDisney, K::kOnly, on);
}

bool AppSettings::domainRestrictionOn() const {
    // Only the exact "Yes" turns the restriction on; "yes", "1" or an empty value leave it off.
    return read(K::kRestriction, K::kAllowed) == QLatin1String(kRestrictionOn);
}

bool AppSettings::setDomainRestrictionOn(bool on) const {
    return write(K::kRestriction, K::kAllowed,
                 QString::fromLatin1(on ? kRestrictionOn : kRestrictionOff));
}

bool AppSettings::matchesWholeSites() const {
    const QString value = read(K::kRestriction, K::kMatch);
    // An empty value or the exact kMatchContains text gives false; any other text, kMatchHost or
    // not, gives true, as the comparison is exact.
    return !value.isEmpty() && value != QLatin1String(K::kMatchContains);
}

bool AppSettings::setMatchesWholeSites(bool wholeSites) const {
    return write(K::kRestriction, K::kMatch,
                 QString::fromLatin1(wholeSites ? K::kMatchHost : K::kMatchContains));
}

bool AppSettings::typingForbidden() const {
    // Stored under K::kManualBrowsing and K::kAllowed, yet "1" there means typing is forbidden.
    return readFlag(K::kManualBrowsing, K::kAllowed);
}

bool AppSettings::setTypingForbidden(bool forbidden) const {
    return writeFlag(K::kManualBrowsing, K::kAllowed, forbidden);
}

QStringList AppSettings::browsingPolicyTexts() const {
    // Order: restriction, family site, typing, match mode. These are raw texts, so a change from
    // "No" to "" shows though both mean off.
    return {read(K::kRestriction, K::kAllowed), read(K::kDisney, K::kOnly),
            read(K::kManualBrowsing, K::kAllowed), read(K::kRestriction, K::kMatch)};
}

QString AppSettings::startPage() const {
    return read(K::kHome, K::kFirstKey);
}

bool AppSettings::setStartPage(const QString& address) const {
    return write(K::kHome, K::kFirstKey, address);
}

QString AppSettings::passwordHash() const {
    return read(K::kPassword, K::kHash);
}

bool AppSettings::setPasswordHash(const QString& hash) const {
    return write(K::kPassword, K::kHash, hash);
}

bool AppSettings::exitLocked() const {
    return readFlag(K::kKiosk, K::kExitLocked);
}

bool AppSettings::setExitLocked(bool on) const {
    return writeFlag(K::kKiosk, K::kExitLocked, on);
}

bool AppSettings::fullScreen() const {
    return readFlag(K::kKiosk, K::kFullScreen);
}

bool AppSettings::setFullScreen(bool on) const {
    return writeFlag(K::kKiosk, K::kFullScreen, on);
}

bool AppSettings::adminCommandsHidden() const {
    return readFlag(K::kKiosk, K::kHideAdminCommands);
}

bool AppSettings::setAdminCommandsHidden(bool hidden) const {
    return writeFlag(K::kKiosk, K::kHideAdminCommands, hidden);
}

bool AppSettings::freshSessionsStored() const {
    return readFlag(K::kKiosk, K::kFreshSessions);
}

bool AppSettings::setFreshSessions(bool on) const {
    return writeFlag(K::kKiosk, K::kFreshSessions, on);
}

int AppSettings::idleMinutes() const {
    bool ok = false;
    // Trimmed before parsing; non-numbers, zero and negatives all give 0, e.g. " 15 " gives 15 and
    // "-3" gives 0.
    const int minutes = read(K::kKiosk, K::kIdleMinutes).trimmed().toInt(&ok);
    return ok && minutes > 0 ? minutes : 0;
}

bool AppSettings::setIdleMinutes(int minutes) const {
    // Negative minutes are stored as "0", the same value idleMinutes reads them as.
    return write(K::kKiosk, K::kIdleMinutes, QString::number(qMax(0, minutes)));
}

QString AppSettings::iconFile() const {
    return read(K::kIcon, K::kFirstKey);
}

bool AppSettings::setIconFile(const QString& file) const {
    return write(K::kIcon, K::kFirstKey, file);
}

QString AppSettings::aboutImage() const {
    return read(K::kAboutImage, K::kFirstKey);
}

bool AppSettings::setAboutImage(const QString& file) const {
    return write(K::kAboutImage, K::kFirstKey, file);
}

QString AppSettings::versionText() const {
    return read(K::kVersion, K::kFirstKey);
}

bool AppSettings::setVersionText(const QString& text) const {
    return write(K::kVersion, K::kFirstKey, text);
}

QString AppSettings::disclaimer() const {
    return read(K::kDisclaimer, K::kFirstKey);
}

bool AppSettings::setDisclaimer(const QString& text) const {
    return write(K::kDisclaimer, K::kFirstKey, text);
}

QString AppSettings::companyField(int field) const {
    // The field number itself is the key, e.g. field 1 is key "1" of K::kCompanyInfo; any int is
    // passed through.
    return m_store->read(QString::fromLatin1(K::kCompanyInfo), QString::number(field));
}

bool AppSettings::setCompanyField(int field, const QString& text) const {
    return m_store->write(QString::fromLatin1(K::kCompanyInfo), QString::number(field), text);
}

QString AppSettings::companyCaption(const QString& suffix) const {
    const QString company = companyName();
    // With no company name the fixed prompt replaces the whole caption and the suffix is dropped;
    // otherwise the suffix is appended directly.
    return company.isEmpty() ? QStringLiteral("Configure your Icon.  It'll appear HERE Too!")
                             : company + suffix;
}

QString AppSettings::mailClient() const {
    return read(K::kEMail, K::kSelection);
}

bool AppSettings::setMailClient(const QString& commandLine) const {
    return write(K::kEMail, K::kSelection, commandLine);
}

QString AppSettings::buttonCount() const {
    // Returned as stored, unparsed.
    return read(K::kButtonCount, K::kAmount);
}

bool AppSettings::setButtonCount(const QString& count) const {
    return write(K::kButtonCount, K::kAmount, count);
}
