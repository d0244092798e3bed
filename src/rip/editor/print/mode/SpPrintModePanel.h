#pragma once

#include "rip/editor/print/mode/AbPrintModePanel.h"

namespace rip {

// The print-mode tab of application and RIP separation jobs: the common settings and the two
// artwork switches.
class SpPrintModePanel final : public AbPrintModePanel
{
public:
    static constexpr const char* LBL_ARTWORK = "lb___p200";
    static constexpr const char* CHK_DENSITY = "cb___v010";
    static constexpr const char* CHK_QUALITY = "cb___v012";

    SpPrintModePanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane);

    void forceDisp() override;
    using AbPrintModePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
};

} // namespace rip
