#pragma once

#include "services/AppServices.h"

class QWidget;

// Who may open the administrator's log: anyone while no administrator password is set;
// otherwise whoever types it, unless the wizard, which already asked, opens the log.
namespace AdminLogAccess {

enum class Origin { VisitLog, Wizard };

bool admit(const AppServices& services, QWidget* parent, Origin origin);

}  // namespace AdminLogAccess
