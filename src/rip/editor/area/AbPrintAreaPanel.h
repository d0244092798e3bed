#pragma once

#include "rip/editor/IfJobEditorColleague.h"
#include "rip/editor/IfPrintAreaTab.h"
#include "rip/editor/IfPropertyManagedColleague.h"
#include "rip/editor/area/IfPrintAreaColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>

#include <memory>

class QSplitter;
class QTabWidget;

namespace rip {

class AbAreaImagePanel;
class AbCoordinatesConverter;
class AbInfArea;
class AbJobEditor;
class AbPrintAreaDelegator;
class AbPropArea;
class AreaListPanel;
class PrintAreaGroup;
class XmlAreaF;

// The print-area tab of a flatbed job editor ("pl___p500"): the scaled picture of the table at
// the top, the list of the model's print-area presets at the bottom left and the editing group
// at the bottom right. It is the mediator of those three: every change a part makes reaches the
// corrections of the variant through the tab, which then shows everything again. The layout's
// area document only names the preset in use; the values live in the preset.
//
// The per-model classes (PrintArea030201 ...) pick the variant: viewer, sub-panels and
// corrections. Built in two phases: construct, then build() (the factory does both).
class AbPrintAreaPanel : public AbTabablePanel,
                         public IfJobEditorColleague,
                         public IfPropertyManagedColleague,
                         public IfPrintAreaTab
{
public:
    static constexpr const char* CLASS_PREFIX = "PrintArea";
    static constexpr const char* PNL_AREA_IMAGE = "pl_______i";
    static constexpr const char* PNL_AREA_LIST = "pl_______w";
    static constexpr const char* PNL_AREA_GROUP = "pl_______g";
    static constexpr const char* SPL_VERT_MAIN = "pp_______1";
    static constexpr const char* SPL_HORI_EDIT = "pp_______2";
    static constexpr const char* PNL_CLIP = "pl___p502";
    static constexpr const char* PNL_ORG = "pl___p503";
    static constexpr const char* PNL_POLICY = "pl___p504";
    static constexpr double MIN_CLIP = 25.4;

    AbPrintAreaPanel(AbJobEditor* editor, const QString& name, QTabWidget* parentTab);
    ~AbPrintAreaPanel() override;

    // IfPrintAreaTab, IfJobEditorColleague, IfPropertyManagedColleague
    void forceSetTarget(const std::shared_ptr<XmlAreaF>& area) override;
    void forceDisp() override;
    void forcePropertyUpdate() override;
    void forcePropertyDispose() override;

    void loadProperty() override;
    void updateProperty() override;

    // Reports of the parts.
    virtual void reportPropertySelectionChanged(const std::shared_ptr<AbPropArea>& area);
    virtual void reportNewPropertyCreated(const std::shared_ptr<AbPropArea>& area);
    virtual void reportChangePropValue(int code);
    virtual void reportCrctClipValue(int code);
    virtual void reportCrctOrgScan();
    virtual void reportCrctOrgFeed();
    virtual void reportUpdatePressed();

    AbJobEditor* getJobEditor() const { return i_mdtrRoot; }
    std::shared_ptr<AbInfArea> getInfArea() const { return i_infArea; }
    std::shared_ptr<AbCoordinatesConverter> getConverter() const { return i_cvtCoordinates; }
    AbPrintAreaDelegator* getDelegator() const { return i_delegatorPrintArea.get(); }
    AreaListPanel* getListPanel() const { return i_pnlList; }
    PrintAreaGroup* getGroup() const { return i_pnlGroup; }
    AbAreaImagePanel* getAreaImagePanel() const { return i_pnlAreaImage; }
    QSplitter* getSplitMain() const;
    QSplitter* getSplitEdit() const;

    // The three variants of the tab.
    enum class Variant { STANDARD, FIX_ORG, DETECT };

protected:
    // The variant's parts in order: its viewer (first colleague), the base parts, its
    // sub-panels in the group's tab pane, its corrections.
    void _createVariant(Variant variant);

    // The base parts: the list, the group and the split panes (the variant makes the viewer
    // before and the sub-panels after).
    void _createComponents() override;
    void _layoutComponents() override;
    void _buildPanel() override;

    void _addColleague(IfPrintAreaColleague* colleague);
    void _removeColleague(IfPrintAreaColleague* colleague);
    void _dispAll();
    void _setSettingValueLimit();

    AbJobEditor* i_mdtrRoot;
    QList<IfPrintAreaColleague*> i_clgThis_l;
    std::shared_ptr<XmlAreaF> i_prmArea;
    AreaListPanel* i_pnlList = nullptr;
    PrintAreaGroup* i_pnlGroup = nullptr;
    AbAreaImagePanel* i_pnlAreaImage = nullptr;
    std::shared_ptr<AbInfArea> i_infArea;
    std::shared_ptr<AbCoordinatesConverter> i_cvtCoordinates;
    std::unique_ptr<AbPrintAreaDelegator> i_delegatorPrintArea;
};

} // namespace rip
