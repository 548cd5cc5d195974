#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "browser/LayoutProfile.h"
#include "policy/AddressMatcher.h"
#include "state/VisitText.h"

class AppPaths;
class AppSettings;
class BrowsingGate;
class WebComponent;

// Decides, for every page a browser window's component loads, whether the user may see it,
// and writes every outcome to the visit log. It never cancels a navigation: a page under
// suspicion loads with the component hidden, and a refused page is left by stopping the
// component and going back.
//
// Only a top-level page decides what is shown: a frame's verdict can refuse its page but
// never show or allow it. A refused page is unloaded: the window goes back, or closes when
// it was opened for that page, or else shows the program's own blank page, which is never
// judged or logged.
class NavigationPolicy {
public:
    // What the policy needs of its window besides the component.
    class Window {
    public:
        virtual ~Window() = default;
        virtual void setAddressText(const QString& text) = 0;
        // Switches the busy indicator's animation timer off.
        virtual void stopBusyAnimation() = 0;
        // Updates the caption and the address history after an allowed page at `location`.
        virtual void recordHistory(const QString& location) = 0;
        virtual void showMessage(const QString& text) = 0;
        virtual void closeWindow() = 0;
        // The policy refused the page at `address` itself (not a frame, not the time
        // limit's stop).
        virtual void pageRefused(const QString& address) { Q_UNUSED(address); }
        // A page the user went to was allowed: a refusal told before is over.
        virtual void pageAccepted() {}
    };

    static constexpr int kMaxAllowedDomains = 1000;
    static inline const QString kRestrictionAttempt = VisitText::kRefusedSuffix;
    // The page a window shows when its refused page has nothing to go back to.
    static inline const QString kBlankPage = QStringLiteral("about:blank");

    NavigationPolicy(const LayoutProfile& profile, WebComponent& web, Window& window);
    ~NavigationPolicy();

    // Reads the modes, the match rule and the allowed domains (the administrator's locked list
    // in place of the database's) for a window's set-up.
    void configure(const AppSettings& settings, const AppPaths& paths);
    void setDatabasePath(const QString& path) { m_databasePath = path; }
    // While the gate says no (the daily time limit), every page is refused and logged.
    void setBrowsingGate(const BrowsingGate* gate) { m_gate = gate; }
    void setModes(bool familySiteOnly, bool domainRestrictionOn);
    bool familySiteMode() const;
    bool restrained() const;
    // Family-site mode is off and the domain restriction on.
    bool domainRestriction() const;
    // Neither restricted policy is on: commands may start desktop programs that the
    // administrator did not choose.
    bool allowsUnchosenPrograms() const;

    // How the allowed domains and the family site are matched.
    MatchRule matchRule() const { return m_matchRule; }
    // Reads the first allowed domains of the database in natural order.
    void loadDomains();
    // The allowed domains fixed by the administrator, in place of the database's. Entries
    // the rule cannot use take no part and are named on the standard error.
    void setAllowedDomains(const QStringList& domains);
    const QStringList& allowedDomains() const { return m_allowedDomains; }

    // An address typed into the address box or picked from its list: the policy navigates to
    // it, or refuses it, and keeps it as the requested address.
    void choose(const QString& text);
    void beforeNavigate(const QString& url, bool topLevel = true);
    // A top-level load that ends, completed or not, or a frame that has loaded.
    void navigateComplete(const QString& url, bool topLevel = true);
    // The address passes the domain restriction's test.
    bool domainAllows(const QString& address) const;
    // A window set-up starts the policy afresh for the window's first navigation.
    void resetFirstNavigation() { m_dontDoIt = false; }
    // The window was made for a page's new-window request.
    void setOpenedForPage() { m_openedForPage = true; }
    // The page on show was judged and allowed.
    bool pageAllowed() const { return m_pageAllowed; }

    // The text is on the family site: its domain occurs in it (exact case), or, under the
    // host rule, it is an address on the family site's host.
    bool mentionsFamilySite(const QString& text) const;
    // The text's scheme can pass the current restricted policy (always true without one).
    bool schemeCanPass(const QString& text) const;

    // The address the last navigation asked for, as typed or as the component reported it.
    QString requestedAddress() const { return m_clickUrl; }
    bool ok() const { return m_ok; }
    bool dontDoIt() const { return m_dontDoIt; }

private:
    bool passesFamilySiteTest(const QString& url) const;
    bool verdictOn(const QString& url) const;
    void checkDomainOf(const QString& address);
    void leavePage();
    void refuse(const QString& address);
    void tellRefused(const QString& address);
    void leaveOnce();
    void frameLoaded(const QString& url);
    void logVisit(const QString& text);

    const LayoutProfile& m_profile;
    WebComponent& m_web;
    Window& m_window;
    QString m_databasePath;
    const BrowsingGate* m_gate = nullptr;
    bool m_familySiteOnly = false;
    bool m_restrictionOn = false;
    QString m_clickUrl;
    bool m_ok = false;
    bool m_dontDoIt = false;
    bool m_pending = false;      // a top-level navigation started and is not judged yet
    bool m_pageAllowed = false;  // the top-level page on show was allowed
    bool m_blankRequested = false;
    bool m_openedForPage = false;
    bool m_leftPage = false;  // the page being judged was already left
    bool m_wentBack = false;  // the policy went back: the next allowed page is not the user's
    QStringList m_allowedDomains;
    QStringList m_shippedPages;  // the program's own pages, which the host rule always allows
    MatchRule m_matchRule = MatchRule::Contains;
    std::unique_ptr<AddressMatcher> m_matcher;  // null until the domains are set
};
