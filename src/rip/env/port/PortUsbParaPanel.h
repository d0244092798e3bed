#pragma once

#include "rip/env/port/AbPortPanel.h"

namespace rip {

// The USB-parallel page: the output buffer and the port number ("PortNo" within its range).
class PortUsbParaPanel final : public AbPortPanel
{
public:
    PortUsbParaPanel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane);

protected:
    void _createPortComponents() override;
    void _layoutPortComponents(QGridLayout* grid) override;
    void _dispPortProperty() override;
};

} // namespace rip
