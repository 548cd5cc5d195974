/*
 * Builds the section, key and value entries that the first start and re-initialise write, and
 * applies them to a SettingsStore. One builder makes both lists, so they hold the same keys in the
 * same order and differ only in the Home value and the Restriction/Match entry.
 */
#include "state/SettingsKeys.h"

namespace SettingsKeys {

namespace {

// The first start also chooses the site rule; a re-initialisation leaves the rule alone.
std::vector<SettingsStore::Entry> resetEntries(const QString& homeValue, bool firstStart) {
    std::vector<SettingsStore::Entry> entries;
    // The value defaults to empty, so every entry clears its key unless a value is passed.
    auto add = [&entries](const char* section, const QString& key, const QString& value = {}) {
        entries.push_back({QString::fromLatin1(section), key, value});
    };
    add(kAboutImage, kFirstKey);
    for (int i = 1; i <= 9; ++i) add(kCompanyInfo, QString::number(i));
    add(kDisclaimer, kFirstKey);
    add(kDisney, kOnly);
    add(kEMail, kSelection);
    add(kHome, kFirstKey, homeValue);
    add(kIcon, kFirstKey);
    add(kManualBrowsing, kAllowed);
    add(kRestriction, kAllowed);
    if (firstStart) add(kRestriction, QString::fromLatin1(kMatch), QString::fromLatin1(kMatchHost));
    // Three entries per slot: 101 slots give 303 entries for the toolbar sections.
    for (int slot = 0; slot < kClearedToolSlots; ++slot) {
        const QString key = QString::number(slot);
        add(kToolFileName, key);
        add(kToolImage, key);
        add(kToolName, key);
    }
    add(kVersion, kFirstKey);
    return entries;
}

}  // namespace

std::vector<SettingsStore::Entry> firstStartEntries() {
    return resetEntries(QString(), true);
}

std::vector<SettingsStore::Entry> reinitialiseEntries(const QString& problemPage) {
    return resetEntries(problemPage, false);
}

bool runFirstStartIfNeeded(SettingsStore& store) {
    // Only the exact text "1" marks the first start as done; an empty or any other value runs it
    // again.
    if (store.read(kInstall, kFirstStartDone) == QLatin1String("1")) return false;
    std::vector<SettingsStore::Entry> unset;
    for (SettingsStore::Entry& entry : firstStartEntries()) {
        // A key that already holds a value is left out, so its value survives; the entries can be
        // moved because the list is a temporary.
        if (store.read(entry.section, entry.key).isEmpty()) unset.push_back(std::move(entry));
    }
    store.writeAll(unset);
    store.write(kInstall, kFirstStartDone, QStringLiteral("1"));
    return true;
}

void reinitialise(SettingsStore& store, const QString& problemPage) {
    store.writeAll(reinitialiseEntries(problemPage));
}

}  // namespace SettingsKeys
