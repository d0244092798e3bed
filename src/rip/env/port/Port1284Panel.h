#pragma once

#include "rip/env/port/AbPortPanel.h"
#include "rip/env/port/IfRegistryPortPanel.h"

namespace rip {

// The IEEE 1284 page: port number, ECP and DMA use, the DMA channel the parallel driver keeps
// in the registry for the shown port, and the write time-out.
class Port1284Panel final : public AbPortPanel, public IfRegistryPortPanel
{
public:
    static constexpr const char* CHK_ECP = "cb811a124";
    static constexpr const char* CHK_DMA = "cb812a125";
    static constexpr const char* LBL_DMA_CH = "lb___a126";
    static constexpr const char* CMB_DMA_CH = "mx800____";
    static constexpr int DMA_CHANNELS[] = {1, 3};

    Port1284Panel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane);

    // Writes the chosen DMA channel for the shown port number.
    bool forceUpdateRegistry() override;

protected:
    void _createPortComponents() override;
    void _layoutPortComponents(QGridLayout* grid) override;
    void _dispPortProperty() override;
    void _updatePort(const QString& name, QObject* source) override;
};

} // namespace rip
