#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableComboBox;
}

namespace rip {

// The rotation choice of the layout and tiling tabs: one combo box of the four angles. A chosen
// entry, or an angle set from outside (forceSetRotate), goes to _updateRotate; what turns is the
// subclass's.
class AbRotatePanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* CMB_ROTATE = "mx______r";
    // The entries in order, by their literal keys: 0, 90, 180 and 270 degrees.
    static constexpr const char* ROTATE_OFF = "v003";
    static constexpr const char* ROTATE_90 = "e021";
    static constexpr const char* ROTATE_180 = "e022";
    static constexpr const char* ROTATE_270 = "e023";
    static constexpr int ROTATE_ROWS = 5;

    explicit AbRotatePanel(const QString& name);

    // Entry index 1, 2, 3 give 90, 180, 270 degrees, anything else 0.
    static int getAngle(int index);
    // 0, 90, 180, 270 degrees give entries 0 to 3; any other angle no entry (-1).
    static int getIndex(int angle);

    virtual void _startListener();
    virtual void _stopListener();
    virtual void _updateRotate(int angle) = 0;
    // An angle chosen outside the panel (a menu of the tab).
    virtual void forceSetRotate(int angle);
    void forceDisp() override = 0;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::StoppableComboBox* getRotateComboBox() const { return i_cmbRotate; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    // Shows the angle's entry (none for another angle) with the listeners paused.
    void _showRotate(int angle);
    void _showNone();

    cmn::StoppableComboBox* i_cmbRotate = nullptr;
};

} // namespace rip
