/*
 * Declares a display panel that keeps shared references to its sources and reads them again at
 * each forceDisp().
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace cmn {
class AbLengthTextField;
}

namespace rip {

class AbTileEditPanel;
class AbXmlArea;
class EditJobStructure;
class XmlPrint;

// The size of the tiled job ("pl_____ti"): the feed margin between stacked tiles and the feed
// length of the printed tiles, read-only.
class TileSizeInfoPanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* LBL_MARGIN = "lb___c823";
    static constexpr const char* TXT_MARGIN = "xf______m";
    static constexpr const char* LBL_OUTPUT = "lb___c816";
    static constexpr const char* LBL_OUTPUT_FEED = "lb___c818";
    static constexpr const char* TXT_OUTPUT_FEED = "xf_____of";

    TileSizeInfoPanel(AbTileEditPanel* tab, const QString& name);

    // Stores the sources without refreshing the fields. Any of them may be null: a missing print
    // or job empties the display, while a missing area counts as zero height.
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print, const std::shared_ptr<AbXmlArea>& area,
                        const std::shared_ptr<EditJobStructure>& job);
    void forceDisp() override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    AbTileEditPanel* i_mdtrTile;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    // Both fields stay null until _createComponents() has run, so layout and display must come
    // after it.
    cmn::AbLengthTextField* i_txtMargin = nullptr;
    cmn::AbLengthTextField* i_txtOutputFeed = nullptr;
};

} // namespace rip
