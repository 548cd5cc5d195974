#pragma once

#include <QPointer>
#include <functional>

#include "dialogs/TipOfTheDayDialog.h"
#include "services/AppServices.h"
#include "services/FormOpener.h"

class DeliveryStatusSource;
class TimeLimitRuntime;

// Opens the program's own forms as modal dialogs.
class AppFormOpener : public FormOpener {
public:
    // `services.forms` is set to this opener for the forms it opens.
    explicit AppFormOpener(const AppServices& services);

    bool openWizard(QWidget* parent, const QString& buttonCapacity) override;
    void openVisitLog(QWidget* parent) override;
    void openAdminLog(QWidget* parent, bool fromWizard) override;
    void openDomainEditor(QWidget* parent, DomainEditorHost& host) override;
    void openAbout(QWidget* parent) override;
    void openCompanyProfile(QWidget* parent) override;
    void openTipOfTheDay(QWidget* parent) override;
    void openSetLimit(QWidget* parent) override;
    void openReminders(QWidget* parent) override;

    // The running time limit and reminders the two dialogs change; without it they say so.
    void setTimeLimit(TimeLimitRuntime* timeLimit) { m_timeLimit = timeLimit; }
    // This machine's delivery to the central log, shown in the administrator's log; may be null.
    void setDeliveryStatus(const DeliveryStatusSource* delivery) { m_delivery = delivery; }
    // Called when the wizard closes after a browsing policy setting changed in it.
    void setPolicyChangedHandler(std::function<void()> handler) {
        m_policyChanged = std::move(handler);
    }

private:
    AppServices m_services;
    QPointer<TipOfTheDayDialog> m_tip;
    TimeLimitRuntime* m_timeLimit = nullptr;
    bool m_wizardOpen = false;
    const DeliveryStatusSource* m_delivery = nullptr;
    std::function<void()> m_policyChanged;
};
