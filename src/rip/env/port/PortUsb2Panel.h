#pragma once

#include "rip/env/port/AbPortPanel.h"

namespace rip {

// The USB 2.0 page: the output buffer and the write time-out ("WriteTmOut", shown in
// seconds, stored in milliseconds).
class PortUsb2Panel final : public AbPortPanel
{
public:
    PortUsb2Panel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane);

protected:
    void _createPortComponents() override;
    void _layoutPortComponents(QGridLayout* grid) override;
    void _dispPortProperty() override;
};

} // namespace rip
