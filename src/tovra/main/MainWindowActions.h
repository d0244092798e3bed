#pragma once

#include "rip/main/AbMainWindowActions.h"

namespace tovra {

// The workstation's actions: the Environment menu's (printer setting, options, version) before
// the base's File, Edit and Job actions.
class MainWindowActions final : public rip::AbMainWindowActions
{
public:
    // The Environment rows, in table order.
    static const QList<Binding>& getEnvironmentBindings();

    explicit MainWindowActions(rip::AbMainWindow* root) : AbMainWindowActions(root) {}

    void setEnabler() override;

protected:
    void _createActions() override;
};

} // namespace tovra
