/*
 * Declares a page with a single slider, whose range constants serve both the slider itself and the
 * labels at its two ends.
 */
#pragma once

#include "rip/env/option/AbOptionPanel.h"

namespace cmn {
class StoppableSlider;
}

namespace rip {

// The performance page: the pause the RIP engine makes between its notifications, 0 (the
// default) to 4.
class PerformanceOptionPanel final : public AbOptionPanel
{
public:
    static constexpr const char* LBL_TITLE = "lb___a080";
    static constexpr const char* SDR_SLEEP = "sd____pfm";
    // This key and the next two are looked up as texts for the scale, whereas LBL_TITLE names the
    // group.
    static constexpr const char* LBL_FAST = "a081";
    static constexpr const char* LBL_SLOW = "a082";
    static constexpr const char* LBL_DEFAULT = "v007";
    // The range has to include 0, which _dispProperty shows when nothing is stored.
    static constexpr int MIN_SLEEP = 0;
    static constexpr int MAX_SLEEP = 4;

    PerformanceOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab);

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    // Null until _createComponents has run.
    cmn::StoppableSlider* i_sdrSleep = nullptr;
};

} // namespace rip
