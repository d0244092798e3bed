#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class AbLengthTextField;
}

namespace rip {

class ImageEditState;

// The size of the layout tab's one selected job in the length unit: its page size in the file
// (input) and the room it takes on the media with edges, marks, copies and paneling (output).
class SizeInfoPanel final : public AbMappablePanel, public IfImageEditColleague, public IfSizeInfoPanel
{
public:
    static constexpr const char* NAME = "pl_____is";
    static constexpr const char* LBL_IN = "lb___c815";
    static constexpr const char* LBL_IN_SCAN = "lb___c817_1";
    static constexpr const char* TXT_IN_SCAN = "xf_______1";
    static constexpr const char* LBL_IN_FEED = "lb___c818_1";
    static constexpr const char* TXT_IN_FEED = "xf_______2";
    static constexpr const char* LBL_OUT = "lb___c816";
    static constexpr const char* LBL_OUT_SCAN = "lb___c817_2";
    static constexpr const char* TXT_OUT_SCAN = "xf_______3";
    static constexpr const char* LBL_OUT_FEED = "lb___c818_2";
    static constexpr const char* TXT_OUT_FEED = "xf_______4";
    static constexpr int TEXT_DECIMALS = 2;
    static constexpr int TEXT_COLUMNS = 10;

    SizeInfoPanel(QObject* hub, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetTarget(const image_panels::Area& area, const image_panels::Layout& layout,
                        const image_panels::Print& print, const image_panels::Job& one) override;

    cmn::AbLengthTextField* getField(const char* name) const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _clear();

    image_panels::Area i_prmArea;
    image_panels::Layout i_prmLayout;
    image_panels::Print i_prmPrint;
    QObject* i_mdtrImage;
    const ImageEditState& i_staImageEdit;
    image_panels::Job i_strctEditJob;
};

} // namespace rip
