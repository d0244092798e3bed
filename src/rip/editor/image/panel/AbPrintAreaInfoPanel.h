#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace cmn {
class AbLengthTextField;
}

namespace rip {

class AbXmlArea;

// The size of the layout's print area in the length unit: the scan row, and on flatbed models
// the feed row (a roll model's panel builds only the scan row).
class AbPrintAreaInfoPanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* LBL_AREA = "lb___p500";
    static constexpr const char* LBL_AREA_SCAN = "lb___c817";
    static constexpr const char* TXT_AREA_SCAN = "xf_____as";
    static constexpr const char* LBL_AREA_FEED = "lb___c818";
    static constexpr const char* TXT_AREA_FEED = "xf_____af";
    static constexpr int TEXT_DECIMALS = 2;
    static constexpr int TEXT_COLUMNS = 10;

    explicit AbPrintAreaInfoPanel(const QString& name);

    // The layout's area document (the flatbed one in a flatbed editor); shown by forceDisp.
    virtual void forceSetTarget(const std::shared_ptr<AbXmlArea>& area);
    void forceDisp() override;

    cmn::AbLengthTextField* getScanField() const { return i_txtAreaScan; }
    // None on a roll model.
    cmn::AbLengthTextField* getFeedField() const { return i_txtAreaFeed; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    // Whether the editor's printer is a flatbed (no model counts as one).
    static bool _hasFeedRow();

    std::shared_ptr<AbXmlArea> i_prmArea;
    cmn::AbLengthTextField* i_txtAreaScan = nullptr;
    cmn::AbLengthTextField* i_txtAreaFeed = nullptr;
};

} // namespace rip
