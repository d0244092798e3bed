#pragma once

#include "rip/env/port/AbPortPanel.h"
#include "rip/env/port/IfRegistryPortPanel.h"

namespace rip {

// The IEEE 1394 page: the data write time-out that the port driver keeps in the registry.
class Port1394Panel final : public AbPortPanel, public IfRegistryPortPanel
{
public:
    static constexpr const char* LBL_DTMOUT = "lb___a129";
    static constexpr const char* SPI_DTMOUT = "sn813____";
    static constexpr double MIN_DTMOUT = 0.0;
    static constexpr double MAX_DTMOUT = 6553.5;

    Port1394Panel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane);

    // Writes the shown time-out, changed or not.
    bool forceUpdateRegistry() override;

protected:
    void _createPortComponents() override;
    void _layoutPortComponents(QGridLayout* grid) override;
    void _dispPortProperty() override;
};

} // namespace rip
