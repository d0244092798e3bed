/*
 * Adds the colour-job parts to a layout tab through a template base, so one set of method bodies
 * serves both the flat and the Vrtcl shape. The tab holds each optional panel in a HostedPanel
 * handle and calls the panel through it, while the mediator interfaces it implements give the
 * panels a way to report changes back through the reportChange methods. A handle can be empty, so
 * it has to be tested before use; _on joins that test with the feature key. The underscored
 * overrides are the steps for setting up, limiting, enabling and targeting.
 */
#pragma once

#include "rip/editor/image/AbFlatImageEditPanel.h"
#include "rip/editor/image/AbVrtclImageEditPanel.h"
#include "rip/editor/image/IfClImgMediator.h"
#include "rip/editor/image/IfCompositeDischargeMediator.h"
#include "rip/editor/image/IfCompositeWhiteMediator.h"
#include "rip/editor/image/IfPanelMediator.h"
#include "rip/editor/image/IfPosAdjSuperposeMediator.h"
#include "rip/editor/image/IfTileExecMediator.h"

#include <type_traits>

namespace rip {

// What the colour layout tabs share on either media shape: the job or page list, the edge,
// cut-line and register-mark panels, the automatic white and discharge compositions, the
// superposition adjustment of composite editing, the paneling group and the tile execution, each
// where the printer model offers it.
template <class Shape>
class ClImageEditPanel : public Shape,
                         public IfClImgMediator,
                         public IfCompositeWhiteMediator,
                         public IfCompositeDischargeMediator,
                         public IfPosAdjSuperposeMediator,
                         public IfPanelMediator,
                         public IfTileExecMediator
{
public:
    // is_base_of_v also counts a class as its own base, so the tab built on AbFlatImageEditPanel
    // itself gets true, as does one built on a class derived from it.
    static constexpr bool FLAT = std::is_base_of_v<AbFlatImageEditPanel, Shape>;

    static constexpr const char* PNL_EDGE = "pl___e120";
    static constexpr const char* PNL_BORDER = "pl___e130";
    static constexpr const char* PNL_REGISTER_MARK = "pl___e140";
    static constexpr const char* GRP_COMPOSITE = "pl___o115";
    static constexpr const char* PNL_WHITE = "pl___e600";
    static constexpr const char* PNL_DISCHARGE = "pl___e640";
    static constexpr const char* PNL_SUPERPOSE = "pl___e210pas";
    static constexpr const char* GRP_PANEL = "pl___e300";
    static constexpr const char* PNL_PANEL_TYPE = "pl___c824";
    static constexpr const char* PNL_PANEL_OFFSET = "pl___c825";
    static constexpr const char* PNL_PANEL_SIZE = "pl___c831_2";
    static constexpr const char* GRP_TILE = "pl___e400";
    static constexpr const char* PNL_TILE_EXEC = "pl___t203";

    static constexpr const char* KEY_EDGE = "F_EdgeExtend";
    static constexpr const char* KEY_BORDER = "F_Border";
    static constexpr const char* KEY_CUTTING = "F_Cutting";
    static constexpr const char* KEY_WHITE = "F_AutoSpecialColorComposition";
    static constexpr const char* KEY_DISCHARGE = "F_AutoDischargeComposition";
    static constexpr const char* KEY_COMPOSITION = "F_Composition";
    static constexpr const char* KEY_PANELING = "F_Paneling";
    static constexpr const char* KEY_TILING = "F_Tiling";

    using Shape::Shape;

    void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                        const std::shared_ptr<XmlPrint>& print, const EditJobLister::Jobs& jobs) override;
    void forceDeviceProfileChanged() override;

    void reportChangeRotate() override;
    void reportChangeScale() override;
    void reportChangeTriming() override;
    void reportChangeCutLine() override;
    void reportChangeEdge() override;
    void reportChangeRegisterMark() override;
    void reportChangeAutoWhite() override;
    // The interface method is pure virtual, so it needs a body for the tab to be instantiable; a
    // discharge change triggers no further work here.
    void reportChangeAutoDischarge() override {}
    void reportChangeSuperpose() override;
    void reportChangePanelCounts() override;
    void reportChangePanelOffset() override;
    void reportChangePanelSize() override;
    void reportChangePanelSizeWay() override;
    void reportChangePanelType() override;
    void reportChangePanelTypeOn() override;
    void reportPressExecTile() override;

protected:
    // A virtual call made from a Shape constructor stops at Shape's own version, so these
    // overrides are reachable only once this class's part is being constructed; FlClImageEditPanel
    // therefore calls init() from its own constructor body.
    void _initialize() override;
    void _createComponents() override;
    void _layoutComponents() override;
    void _setSettingValueLimit() override;
    void _setState() override;
    void _setTarget() override;

    // Every job's automatic discharge composition goes when the device profile does not offer it.
    void _checkDischargeProfile();
    // Hides or shows the panel together with the titled box it sits in.
    static void _setShown(QWidget* panel, bool shown);
    // Present and its key still set.
    template <class If>
    static bool _on(const HostedPanel<If>& panel, const char* key)
    {
        // The handle is tested first, so the key is not looked up for an absent panel. The class
        // name is spelled out because the base depends on the template parameter and an
        // unqualified _feature would not be found there.
        return panel && AbImageEditPanel::_feature(key);
    }
    bool _hasWhite() const;
    bool _hasDischarge() const;
    bool _hasSuperpose() const;
    void _tileEnabled();
    void _checkPanelNm();

    // A handle turns false when its widget is destroyed as well as when it was never filled. Its
    // arrow operator does not check this and hands out the stored pointer, so test the handle
    // before each call; disp() makes the test itself.
    HostedPanel<IfImgEdgePanel> i_pnlImgEdge;
    HostedPanel<IfImgBorderPanel> i_pnlImgBorder;
    HostedPanel<IfImgRegisterMarkPanel> i_pnlImgRegisterMark;
    HostedPanel<IfCompositeWhitePanel> i_pnlCompositeWhite;
    HostedPanel<IfCompositeDischargePanel> i_pnlCompositeDischarge;
    HostedPanel<IfPosAdjSuperposePanel> i_pnlPosAdjSuperpose;
    HostedPanel<IfPanelTypePanel> i_pnlPanelType;
    HostedPanel<IfPanelOffsetPanel> i_pnlPanelOffset;
    HostedPanel<IfPanelSizePanel> i_pnlPanelSize;
    HostedPanel<IfTileExecPanel> i_pnlTileExec;
    // Plain pointers, null until assigned, which do not notice the deletion of the box as a
    // HostedPanel would. Their initialisers, like those of the handles, run after the Shape
    // constructor.
    QGroupBox* i_grpComposite = nullptr;
    QGroupBox* i_grpPanel = nullptr;
    QGroupBox* i_grpTile = nullptr;
};

// Including files do not instantiate the non-inline members for these two shapes but link to one
// explicit instantiation of each. The bodies are not in this header, so a further shape would need
// its own.
extern template class ClImageEditPanel<AbFlatImageEditPanel>;
extern template class ClImageEditPanel<AbVrtclImageEditPanel>;

} // namespace rip
