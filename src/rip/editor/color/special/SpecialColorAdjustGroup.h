/*
 * Declares the tab that mediates between its set list and its ink-limit curves. Documents and sets
 * come in through the two forceSetTarget() overloads, are kept as shared pointers and passed on to
 * the contents, and forceDisp() then shows them. The list answers through the two report methods.
 * The panels exist only once _createComponents() has run, so calls that reach them must come
 * later.
 */
#pragma once

#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/special/IfSpecialColorAdjustColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>
#include <QRecursiveMutex>

class QSplitter;

namespace rip {

class AbDeviceProfileControler;
class IfSpecialColorAdjustContent;
class PropSpecialColorAdjust;
class SpecialColorAdjustControler;
class SpecialColorAdjustListPanel;
class SpecialColorAdjustPanel;
class SpecialInkLimitCurvePanel;

// The special-colour adjustment tab: the set list beside the ink-limit curves of the chosen set,
// and the update button that saves the set.
class SpecialColorAdjustGroup final : public AbTabablePanel,
                                      public IfSpecialColorAdjustColleague,
                                      public IfSpecialColorsetRelatedColleague {
public:
    // These names are given to the components at creation and used again to find the splitter and
    // button in the mapper, so both uses must keep the same constant.
    static constexpr const char* PNL_LIST = "pl______0";
    static constexpr const char* PNL_LMT = "pl___p113";
    static constexpr const char* SPL_HORI = "pp_______";
    static constexpr const char* BTN_UPDT = "bt500o021";

    SpecialColorAdjustGroup(SpecialColorAdjustPanel* mediator, const QString& name, QTabWidget* pane, qint32 editMode,
                            SpecialColorAdjustControler* store, AbDeviceProfileControler* profiles);

    void forceDisp() override;
    void forcePropertyDispose();
    void forcePropertyUpdate();
    void forceSetTarget(const std::shared_ptr<PropSpecialColorAdjust>& set);
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override;
    void reportNewPropertyCreated(const std::shared_ptr<PropSpecialColorAdjust>& set);
    void reportPropertySelectionChanged(const std::shared_ptr<PropSpecialColorAdjust>& set);

    void loadProperty() override;
    // This declaration hides the repaint overloads of QWidget::update(), which the
    // using-declaration below brings back.
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;
    void updateProperty() override;

    // Null until _createComponents() has run, as is the limit panel.
    SpecialColorAdjustListPanel* getListPanel() const { return i_pnlList; }
    SpecialInkLimitCurvePanel* getLimitPanel() const { return i_pnlLmt; }
    const std::shared_ptr<PropSpecialColorAdjust>& getTarget() const { return i_propAdj; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    // The contents in the mapper's name order.
    QList<IfSpecialColorAdjustContent*> _contents() const;
    QSplitter* _splitter() const;

    SpecialColorAdjustPanel* i_mdtrAdj;
    qint32 i_iEditMode;
    // Handed on to the list panel and never deleted here, so the store must outlive its use there.
    SpecialColorAdjustControler* i_ctlrAdj;
    AbDeviceProfileControler* i_ctlrProf;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    // The set last given or reported; null while none is chosen.
    std::shared_ptr<PropSpecialColorAdjust> i_propAdj;
    // Not deleted by this class: adding the panels to the splitter makes it their Qt parent, and
    // it destroys them with itself.
    SpecialColorAdjustListPanel* i_pnlList = nullptr;
    SpecialInkLimitCurvePanel* i_pnlLmt = nullptr;
};

} // namespace rip
