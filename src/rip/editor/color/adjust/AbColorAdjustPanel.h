/*
 * Declares the mediator panel that holds an adjustment list and its editing group, with one final
 * subclass for each family of methods. The base class keeps the shared behaviour: relaying calls,
 * registering colleagues and saving the divider. A subclass adds its default controllers and, in
 * _createComponents(), the concrete children it hands to _createParts(). Calls from outside enter
 * through the force methods, and news from the children comes in through the report methods.
 */
#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/color/IfColorEditColleague.h"
#include "rip/editor/color/IfColorPropEditColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>
#include <QRecursiveMutex>

class QSplitter;

namespace rip {

class AbColorAdjustControler;
class AbPropCurve;
class AbColorAdjustGroup;
class AbColorAdjustListPanel;
class AbDeviceProfileControler;
class IfColorAdjustColleague;

// The colour adjustment sub-tab of the colour tab: the set list beside the group of editing
// panels, and the mediator between them.
class AbColorAdjustPanel : public AbTabablePanel,
                           public IfColorEditColleague,
                           public IfDeviceProfileRelatedColleague,
                           public IfColorPropEditColleague {
public:
    // These strings serve as component names; SPL_HORI is also the lookup key for the splitter, so
    // a change must reach creation and lookup together, which sharing the constant ensures.
    static constexpr const char* PNL_LIST = "pl______0";
    static constexpr const char* PNL_ADJS = "pl______1";
    static constexpr const char* SPL_HORI = "pp_______";

    // The family's store and profile controller; none given: the editor controller's.
    AbColorAdjustPanel(QWidget* colorTab, const QString& name, QTabWidget* pane, AbColorAdjustControler* store,
                       AbDeviceProfileControler* profiles);

    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    void forcePropertyDispose() override;
    void forcePropertyUpdate() override;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    // The report methods are virtual, so a subclass can react differently without changing the
    // caller.
    virtual void reportNewPropertyCreated(const std::shared_ptr<AbPropCurve>& set);
    virtual void reportPropertySelectionChanged(const std::shared_ptr<AbPropCurve>& set);
    virtual void reportUpdatePressed();

    void loadProperty() override;
    void updateProperty() override;

    // Both getters return null until _createParts() has stored the children.
    AbColorAdjustListPanel* getListPanel() const { return i_pnlList; }
    AbColorAdjustGroup* getGroup() const { return i_pnlAdjs; }

protected:
    virtual void _addColleague(IfColorAdjustColleague* colleague);
    virtual void _addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    virtual void _removeColleague(IfColorAdjustColleague* colleague);
    virtual void _removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    // The list and the group in the split pane.
    void _createParts(AbColorAdjustListPanel* list, AbColorAdjustGroup* group);
    void _layoutComponents() override;
    // Looks the splitter up on each call instead of caching it, and gives null before it has been
    // created.
    QSplitter* _splitter() const;

    QWidget* i_mdtrColor;
    // Holds no null and no duplicates, because _addColleague() filters both. The pointers are not
    // owned, so a colleague that dies earlier than the panel has to be removed first.
    QList<IfColorAdjustColleague*> i_clgThis_l;
    QList<IfDeviceProfileRelatedColleague*> i_clgProfRel_l;
    // Recursive, so a thread that already holds it can enter another locking method without
    // blocking itself; it guards both colleague lists.
    mutable QRecursiveMutex i_lock;
    AbColorAdjustListPanel* i_pnlList = nullptr;
    AbColorAdjustGroup* i_pnlAdjs = nullptr;
    // Set once by the constructor, after the subclass has put the editor controller's object in
    // place of a null argument. This class does not delete it.
    AbColorAdjustControler* i_ctlrAdj;
    AbDeviceProfileControler* i_ctlrProf;
};

// The sub-tab of the colour method.
class ClColorAdjustPanel final : public AbColorAdjustPanel {
public:
    // With the defaults left in place, both controllers are taken from the editor controller at
    // construction, so that one must be able to supply them by then.
    ClColorAdjustPanel(QWidget* colorTab, const QString& name, QTabWidget* pane,
                       AbColorAdjustControler* store = nullptr, AbDeviceProfileControler* profiles = nullptr);

protected:
    void _createComponents() override;
};

// The sub-tab of the separation methods.
class SpColorAdjustPanel final : public AbColorAdjustPanel {
public:
    SpColorAdjustPanel(QWidget* colorTab, const QString& name, QTabWidget* pane,
                       AbColorAdjustControler* store = nullptr, AbDeviceProfileControler* profiles = nullptr);

protected:
    // Creates the separation versions of the list and the group, then leaves building and
    // registering to _createParts().
    void _createComponents() override;
};

} // namespace rip
