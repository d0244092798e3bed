#pragma once

#include "rip/ui/AbMappableWindow.h"

class QLabel;
class QProgressBar;

namespace cmn {
class GuidancePane;
}

namespace rip {

// The undecorated window shown while the program starts: the start-up picture of the
// product, the guidance pane with the start-up messages (the newest 30 lines, 120 pixels
// high) and a running progress bar, centred on the screen. Built and shown by its
// constructor.
class StartupWindow final : public AbMappableWindow
{
public:
    static constexpr const char* LBL_IMAGE = "lb_______";
    static constexpr const char* SPN_GUIDE = "sp000____";
    static constexpr const char* PRB_PROC = "pb000____";
    static constexpr int GUIDE_MAX_LINE = 30;
    static constexpr int GUIDE_HEIGHT = 120;

    explicit StartupWindow(const QString& productFullName);
    ~StartupWindow() override;

    cmn::GuidancePane* getGuidance() const { return i_spnGuide; }
    const QString& getProductFullName() const { return i_sProductFullName; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    const QString i_sProductFullName;
    QLabel* i_lblImage = nullptr;
    cmn::GuidancePane* i_spnGuide = nullptr;
    QProgressBar* i_prbProc = nullptr;
};

} // namespace rip
