/*
 * Declares the tabbed editing area for one adjustment set, with a base class and one form for each
 * family of methods. The base keeps the current set, the job's parameters and the list of content
 * panels, and forwards requests to those panels. The subclasses create the panels through
 * _addHolder and _addPanel and rebuild their curve tabs when the job or the device profile
 * changes. The two forceSetTarget overloads carry different things: one the chosen set, the other
 * the parameters of the job and its layout.
 */
#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/color/adjust/IfColorAdjustColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>
#include <QRecursiveMutex>

class QTabWidget;

namespace rip {

class AbColorAdjustPanel;
class AbDeviceProfileControler;
class EmptyTabPanel;
class IfColorAdjustContent;

// The editing panels of the chosen adjustment set in a tabbed pane, with the update button
// that saves the set.
class AbColorAdjustGroup : public AbMappablePanel, public IfColorAdjustColleague, public IfDeviceProfileRelatedColleague {
public:
    // These names are the keys of the component map, and update() also compares the button's
    // object name with its key, so they must differ within a group.
    static constexpr const char* TAB_ADJ = "tp_______";
    static constexpr const char* BTN_UPDT = "bt500o021";

    AbColorAdjustGroup(AbColorAdjustPanel* mediator, const QString& name, AbDeviceProfileControler* profiles);

    // The base has nothing that depends on the profile; both subclasses override this to rebuild
    // their curve tabs.
    void forceDeviceProfileChanged() override {}
    void forceDisp() override;
    virtual void forcePropertyUpdate();
    // Hands a set to the panels without making it the target, unlike forceSetTarget.
    virtual void forceReflectProperty(const std::shared_ptr<AbPropCurve>& set);
    void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) override;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    // The reference is to the member itself and changes with the next forceSetTarget; copy the
    // pointer to keep hold of a set.
    const std::shared_ptr<AbPropCurve>& getTarget() const { return i_propAdj; }
    QList<IfColorAdjustContent*> getContents() const;

protected:
    virtual void _addAdjustContentColleague(IfColorAdjustContent* content);
    virtual void _removeAdjustContentColleague(IfColorAdjustContent* content);
    virtual void _setEnabled();
    void _createComponents() override;
    void _layoutComponents() override;

    // A tab of the group's pane holding an inner tabbed pane.
    QTabWidget* _addHolder(const char* holder, const char* pane);
    // An editing panel: built, mapped and registered as content.
    template <class Panel, class Group>
    Panel* _addPanel(Group* group, const char* name, QTabWidget* pane)
    {
        // Panel must be a widget that also implements IfColorAdjustContent. Group is a parameter
        // of its own so that the panel's constructor receives the subclass type, for example
        // ClColorAdjustGroup, rather than the base.
        auto* panel = new Panel(group, QString::fromLatin1(name), pane);
        // The panel is built before it is mapped and registered, so requests reach it only when
        // its components exist.
        panel->build();
        i_mprCmp.addComponent(panel);
        _addAdjustContentColleague(panel);
        return panel;
    }

    // Holds plain pointers without owning the panels, in the order they were added. Access goes
    // through i_lock.
    QList<IfColorAdjustContent*> i_clgAdj_l;
    // Mutable because the const getContents() locks it too; being recursive, it can be locked
    // again by the thread that holds it.
    mutable QRecursiveMutex i_lock;
    // Neither pointer is owned, and both are tested for null before use.
    AbColorAdjustPanel* i_mdtrAdj;
    AbDeviceProfileControler* i_ctlrProf;
    // Both are empty until the first forceSetTarget with a job.
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    // Shared with whoever chose the set, so edits made through it are seen there too. Null means
    // no set is chosen, which disables the update button.
    std::shared_ptr<AbPropCurve> i_propAdj;
};

// The group of the colour method: density, curves (per device profile) and K ratio.
class ClColorAdjustGroup final : public AbColorAdjustGroup {
public:
    // The first three names are holder tabs of the outer pane, the next three the inner panes in
    // them, in the same order.
    static constexpr const char* PNL_DNSTY = "pl___p109";
    static constexpr const char* PNL_CURVE = "pl___p111";
    static constexpr const char* PNL_RATIO = "pl___p110";
    static constexpr const char* TAB_DNSTY = "tp______d";
    static constexpr const char* TAB_CURVE = "tp______c";
    static constexpr const char* TAB_RATIO = "tp______r";
    static constexpr const char* PNL_D_WHL = "pl___c834";
    static constexpr const char* PNL_D_ILL = "pl_d_p103";
    static constexpr const char* PNL_D_IMG = "pl_d_p104";
    static constexpr const char* PNL_C_LMT = "pl___p113s";
    static constexpr const char* PNL_C_MLM = "pl___p113m";
    static constexpr const char* PNL_C_LNR = "pl___p117";
    static constexpr const char* PNL_C_GRY = "pl___p112";
    static constexpr const char* PNL_K_ILL = "pl_k_p103";
    static constexpr const char* PNL_K_IMG = "pl_k_p104";

    using AbColorAdjustGroup::AbColorAdjustGroup;

    // The profile name is read from the stored print parameters, so these must already carry the
    // new profile when this is called.
    void forceDeviceProfileChanged() override { _initCurveTab(); }
    // Overriding the other overload would hide this one for callers that hold the subclass type;
    // the forwarder keeps both callable.
    void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) override { AbColorAdjustGroup::forceSetTarget(set); }
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    // A density panel switched its black density on or off: the K-ratio panel of that object
    // kind checks its switch.
    void reportCheckKRatioCurveValid(QWidget* source);

protected:
    void _createComponents() override;

private:
    void _initCurveTab();
};

// The group of the separation methods: the separation curve alone.
class SpColorAdjustGroup final : public AbColorAdjustGroup {
public:
    static constexpr const char* PNL_CURVE = "pl___p111";
    static constexpr const char* TAB_CURVE = "tp______c";
    static constexpr const char* PNL_C_SEP = "pl___t206";

    using AbColorAdjustGroup::AbColorAdjustGroup;

    // The tab is the same for each profile, so this merely puts it in place again and localizes
    // it.
    void forceDeviceProfileChanged() override { _initCurveTab(); }
    void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) override { AbColorAdjustGroup::forceSetTarget(set); }
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;

protected:
    void _createComponents() override;

private:
    void _initCurveTab();
};

} // namespace rip
