#include "browser/NavigationPolicy.h"

#include <cstdio>

#include "platform/WebComponent.h"
#include "policy/FamilySiteRule.h"
#include "policy/PolicyAddress.h"
#include "policy/ShippedPages.h"
#include "state/AppPaths.h"
#include "state/AppSettings.h"
#include "state/FixedAddresses.h"
#include "state/LinksDatabase.h"
#include "state/SettingsStore.h"
#include "timelimit/BrowsingGate.h"

NavigationPolicy::NavigationPolicy(const LayoutProfile& profile, WebComponent& web, Window& window)
    : m_profile(profile), m_web(web), m_window(window) {}

NavigationPolicy::~NavigationPolicy() = default;

void NavigationPolicy::configure(const AppSettings& settings, const AppPaths& paths) {
    m_databasePath = paths.database();
    setModes(settings.familySiteOnly(), settings.domainRestrictionOn());
    // The rule comes before the domains, which it reads.
    m_matchRule = matchRuleFor(settings.matchesWholeSites());
    m_shippedPages = {paths.vendorHome(), paths.vendorProblemPage()};
    if (!restrained()) return;
    // Domains the administrator locked replace the database's list.
    if (const auto locked = settings.store().lockedDomains()) {
        setAllowedDomains(*locked);
    } else {
        loadDomains();
    }
}

void NavigationPolicy::setModes(bool familySiteOnly, bool domainRestrictionOn) {
    m_familySiteOnly = familySiteOnly;
    m_restrictionOn = domainRestrictionOn;
}

bool NavigationPolicy::familySiteMode() const {
    return m_familySiteOnly;
}

bool NavigationPolicy::restrained() const {
    return m_restrictionOn;
}

bool NavigationPolicy::domainRestriction() const {
    return !familySiteMode() && restrained();
}

bool NavigationPolicy::allowsUnchosenPrograms() const {
    return !familySiteMode() && !restrained();
}

bool NavigationPolicy::mentionsFamilySite(const QString& text) const {
    if (m_matchRule == MatchRule::Host)
        return FamilySiteRule::allows(text, FixedAddresses::familySiteDomain());
    const auto searchable = PolicyAddress::searchableText(text);
    return searchable &&
           searchable->contains(FixedAddresses::familySiteDomain(), Qt::CaseSensitive);
}

bool NavigationPolicy::schemeCanPass(const QString& text) const {
    return !(familySiteMode() || restrained()) || PolicyAddress::searchableText(text).has_value();
}

bool NavigationPolicy::passesFamilySiteTest(const QString& url) const {
    if (m_matchRule == MatchRule::Host) return mentionsFamilySite(url);
    const auto searchable = PolicyAddress::searchableText(url);
    if (!searchable) return false;
    return m_profile.familyTestIgnoresCase ? searchable->toUpper().contains(QLatin1String("DISNEY"))
                                           : searchable->contains(QLatin1String("disney"));
}

bool NavigationPolicy::domainAllows(const QString& address) const {
    if (m_matchRule == MatchRule::Host && ShippedPages::contains(m_shippedPages, address))
        return true;
    return m_matcher && m_matcher->allows(address);
}

bool NavigationPolicy::verdictOn(const QString& url) const {
    if (familySiteMode()) return passesFamilySiteTest(url);
    if (restrained()) return domainAllows(url);
    return true;
}

void NavigationPolicy::loadDomains() {
    const auto domains = LinksDatabase(m_databasePath).allowedDomains(kMaxAllowedDomains);
    if (!domains.ok()) {
        m_window.showMessage(domains.error);
        return;
    }
    setAllowedDomains(domains.value);
}

void NavigationPolicy::setAllowedDomains(const QStringList& domains) {
    m_allowedDomains = domains.mid(0, kMaxAllowedDomains);
    m_matcher = makeAddressMatcher(m_matchRule, m_allowedDomains, m_profile.domainMatchIgnoresCase);
    for (const AddressMatcher::IgnoredEntry& ignored : m_matcher->ignoredEntries())
        std::fprintf(stderr, "Allowed domain %d \"%s\" ignored: %s\n", ignored.index + 1,
                     qUtf8Printable(ignored.text), qUtf8Printable(ignored.problem));
}

void NavigationPolicy::choose(const QString& text) {
    // An address that no restricted policy can allow is never navigated to: a typed
    // javascript: address would otherwise run in the page on show.
    if (!schemeCanPass(text)) {
        m_web.hide();
        m_clickUrl = text;
        leavePage();
        tellRefused(text);
        return;
    }
    if (familySiteMode()) {
        m_web.hide();
        if (mentionsFamilySite(text)) {
            m_web.show();
            m_web.Navigate(text);
            return;
        }
    }
    m_clickUrl = text;
    if (restrained()) {
        m_web.hide();
        m_web.Navigate(text);
        m_leftPage = false;
        checkDomainOf(text);
        if (!m_ok) tellRefused(m_clickUrl);
    } else {
        m_web.Navigate(text);
    }
}

void NavigationPolicy::beforeNavigate(const QString& url, bool topLevel) {
    // A frame is judged once it has loaded; it never hides or shows its page before.
    if (!topLevel) return;
    if (m_blankRequested && url == kBlankPage) {
        m_blankRequested = false;
        m_pending = false;
        return;
    }
    m_blankRequested = false;
    m_pending = true;
    m_pageAllowed = false;
    if (familySiteMode()) {
        m_web.hide();
        if (mentionsFamilySite(url)) {
            m_web.show();
            return;
        }
    }
    m_clickUrl = url;
    m_window.setAddressText(url);
    // Under the domain restriction a page that does not pass is never seen while it loads;
    // one that passes needs no hiding, so allowed browsing does not flicker.
    bool hide = domainRestriction() && !domainAllows(url);
    if (!m_dontDoIt) {
        if (restrained()) hide = true;
        m_dontDoIt = true;
    }
    if (hide) m_web.hide();
}

void NavigationPolicy::navigateComplete(const QString& url, bool topLevel) {
    if (!topLevel) {
        frameLoaded(url);
        return;
    }
    // The program's own blank page, a load the policy stopped itself, or one already judged.
    if (!m_pending) return;
    m_pending = false;
    m_leftPage = false;

    if (m_gate && !m_gate->browsingAllowed()) {
        m_ok = false;
    } else if (familySiteMode()) {
        m_ok = passesFamilySiteTest(url);
    } else if (restrained()) {
        // Judged on the requested address, whatever the address box holds meanwhile.
        checkDomainOf(m_clickUrl);
    } else {
        m_ok = true;
    }

    if (m_ok) {
        m_pageAllowed = true;
        m_web.show();
        const QString location = m_web.LocationURL();
        logVisit(location);
        m_window.setAddressText(m_clickUrl);
        m_window.recordHistory(location);
        if (!m_wentBack) m_window.pageAccepted();
        m_wentBack = false;
    } else {
        refuse(m_clickUrl);
        tellRefused(m_clickUrl);
    }
}

// A frame may refuse the page it sits in, but never show or allow it: only a page that is
// on show and allowed takes a frame into account.
void NavigationPolicy::frameLoaded(const QString& url) {
    if (!m_pageAllowed) return;
    if (verdictOn(url)) {
        logVisit(m_web.LocationURL());
        return;
    }
    m_leftPage = false;
    refuse(url);
}

void NavigationPolicy::refuse(const QString& address) {
    m_ok = false;
    m_pageAllowed = false;
    m_web.hide();
    logVisit(address + kRestrictionAttempt);
    leaveOnce();
}

void NavigationPolicy::checkDomainOf(const QString& address) {
    m_clickUrl = address;
    m_ok = domainAllows(address);
    if (m_ok) {
        m_dontDoIt = true;
        m_web.show();
        m_clickUrl.clear();
    } else {
        leaveOnce();
    }
}

// Only the page itself is named: a refused frame leaves its page too, without a word.
void NavigationPolicy::tellRefused(const QString& address) {
    if (!m_gate || m_gate->browsingAllowed()) m_window.pageRefused(address);
}

void NavigationPolicy::leavePage() {
    m_leftPage = false;
    leaveOnce();
}

void NavigationPolicy::leaveOnce() {
    // The domain check and the refusal both leave the page: a blank page or a close, once.
    if (m_leftPage) return;
    m_web.Stop();
    m_window.stopBusyAnimation();
    if (m_web.CanGoBack()) {
        m_wentBack = true;
        m_web.GoBack();
        return;
    }
    m_leftPage = true;
    if (m_openedForPage) {
        m_window.closeWindow();
        return;
    }
    m_blankRequested = true;
    m_web.Navigate(kBlankPage);
}

void NavigationPolicy::logVisit(const QString& text) {
    const QString error = LinksDatabase(m_databasePath).appendVisit(PolicyAddress::forLog(text));
    if (!error.isEmpty()) m_window.showMessage(error);
}
