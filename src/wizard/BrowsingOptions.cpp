/*
 * Runs the first tab's browsing options against the settings and shows their messages through the
 * dialog service. The domain restriction toggle takes its state from the caption of the button
 * that was pressed, so restrictionCaption and toggleRestriction must agree on that text.
 */
#include "wizard/BrowsingOptions.h"

#include "services/DialogService.h"
#include "state/FixedAddresses.h"
#include "state/LinksDatabase.h"
#include "state/SettingsKeys.h"
#include "state/SettingsStore.h"

namespace K = SettingsKeys;

namespace {

// The number of times disableDisney asks for a home page before giving up.
constexpr int kHomePagePrompts = 6;
// Compared word for word in toggleRestriction, so it must stay identical to the caption that
// restrictionCaption returns.
const char kEnableCaption[] = "Enable Domian Restrictions";

}  // namespace

BrowsingOptions::BrowsingOptions(const AppServices& services) : m_services(services) {}

QString BrowsingOptions::restrictionCaption(bool inForce) {
    // In force gives the enable caption. Pressing while it shows turns the restriction off, and
    // pressing under any other caption turns it on.
    return inForce ? QString::fromLatin1(kEnableCaption)
                   : QStringLiteral("Ignore Domian Restrictions");
}

bool BrowsingOptions::restrictionInForce() const {
    return m_services.settings().domainRestrictionOn();
}

bool BrowsingOptions::manualBrowsingStored() const {
    return m_services.settings().typingForbidden();
}

bool BrowsingOptions::disneyStored() const {
    return m_services.settings().familySiteOnly();
}

QString BrowsingOptions::homePage() const {
    return m_services.settings().startPage();
}

bool BrowsingOptions::locked(const char* section, const char* key) const {
    return m_services.settings().isLocked(section, key);
}

void BrowsingOptions::message(QWidget* parent, const QString& text) const {
    m_services.dialogs->message(parent, text);
}

void BrowsingOptions::saveHomePage(const QString& text) const {
    m_services.settings().setStartPage(text);
}

void BrowsingOptions::manualBrowsingClicked(QWidget* parent, bool ticked) const {
    // `ticked` means typing is forbidden; the message is shown before the flag is written.
    message(parent, ticked ? QStringLiteral("Manual Browsing Allowed Dis-Allowed.")
                           : QStringLiteral("Manual Browsing Allowed."));
    m_services.settings().setTypingForbidden(ticked);
}

QString BrowsingOptions::enableDisney(QWidget* parent) const {
    // Order: notice, start page set to the family site, flag on, long explanation; the family home
    // is returned for display.
    message(parent, QStringLiteral("Disney option is active."));
    const QString familyHome = FixedAddresses::familySiteHome();
    m_services.settings().setStartPage(familyHome);
    m_services.settings().setFamilySiteOnly(true);
    message(parent,
            QStringLiteral("The Disney Selection always over writes the default Home Page "
                           "selection.  When in use, the Disney option will not include access to "
                           "Domains listed in the Domain area.  NO NEED to erase all those "
                           "laborious entries!"));
    return familyHome;
}

std::optional<QString> BrowsingOptions::disableDisney(QWidget* parent) const {
    // The flag is cleared even when a locked start page then ends the sequence with nothing.
    m_services.settings().setFamilySiteOnly(false);
    // A start page the system file fixes cannot be replaced, so there is nothing to ask.
    if (locked(K::kHome, K::kFirstKey)) return std::nullopt;
    // A cancelled prompt yields an empty answer through value_or and counts as one of the six
    // tries.
    for (int asked = 0; asked < kHomePagePrompts; ++asked) {
        const QString answer =
            m_services.dialogs
                ->inputText(parent, QStringLiteral("The Disney option has been disabled.  Please "
                                                   "enter a new default home page for the browser "
                                                   "before proceeding."))
                .value_or(QString());
        if (!answer.isEmpty()) {
            m_services.settings().setStartPage(answer);
            return answer;
        }
    }
    // After six empty answers the vendor home is returned to show but is not written to the
    // settings.
    message(parent, QStringLiteral("Since an empty value is not allowed for proper program "
                                   "operation, we'll enter an address for you.  Take a guess?"));
    return m_services.paths.vendorHome();
}

std::optional<bool> BrowsingOptions::toggleRestriction(QWidget* parent,
                                                       const QString& caption) const {
    // Domains locked by the store take precedence over the database and are wrapped as a Result,
    // so both sources are checked the same way.
    const std::optional<QStringList> lockedDomains = m_services.store->lockedDomains();
    const auto domains = lockedDomains ? LinksDatabase::Result<QStringList>{*lockedDomains, {}}
                                       : LinksDatabase(m_services.paths.database())
                                             .listInKeyOrder(LinksDatabase::Table::Domains);
    if (!domains.ok() || domains.value.isEmpty()) {
        message(parent, QStringLiteral("This feature can only be enabled once the Domains feature "
                                       "is utilized.  Click on the Domains button and add the "
                                       "domain names in the following form."));
        return std::nullopt;
    }
    // A first domain that is empty makes the toggle do nothing, without a message.
    if (domains.value.first().isEmpty()) return std::nullopt;
    // For example, pressing under "Ignore Domian Restrictions" stores true, and the caller returns
    // true.
    const bool nowInForce = caption != QLatin1String(kEnableCaption);
    m_services.settings().setDomainRestrictionOn(nowInForce);
    return nowInForce;
}
