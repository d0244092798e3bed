/*
 * Hosts three sub-panels in one tab pane and passes the editor's notifications on to them. The
 * sub-panels are created and built first, the pane is laid out next, and a target then arrives
 * through forceSetTarget. A notification reaches a sub-panel either by a search for the interface
 * it implements or by a direct call on the kept pointer. The print parameters kept from the last
 * target decide whether the emphasis tab is present. Tabs are added and removed only while the
 * pane's listener is stopped.
 */
#include "rip/editor/color/special/SpecialColorAdjustPanel.h"

#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/AbColorEditPanel.h"
#include "rip/editor/color/special/IfSpecialColorAdjustColleague.h"
#include "rip/editor/color/special/SpecialColorAdjustGroup.h"
#include "rip/editor/color/special/SpecialColorCompositionPanel.h"
#include "rip/editor/color/special/SpecialInkEmphasisPanel.h"
#include "rip/editor/color/special/SpecialInkRows.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/ui/ComponentFactory.h"

#include <QVBoxLayout>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

// Each of the store, the profiles and the model falls back to the editor controller's on its own,
// so a caller can replace just one of them. The colour tab has no fallback and may stay null.
SpecialColorAdjustPanel::SpecialColorAdjustPanel(AbClColorEditPanel* colorTab, const QString& name, QTabWidget* pane,
                                                 qint32 editMode, SpecialColorAdjustControler* store,
                                                 AbDeviceProfileControler* profiles, std::shared_ptr<AbPropModel> model)
    : AbTabablePanel(name, pane), i_mdtrColor(colorTab), i_iEditMode(editMode),
      i_ctlrAdj(store != nullptr ? store : EditorControler::getInstance().getSpecialColorAdjustControler()),
      i_ctlrProf(profiles != nullptr ? profiles : EditorControler::getInstance().getClProfileControler()),
      i_propModel(model ? std::move(model) : EditorControler::getInstance().getModelProperty())
{
}

// Looks the pane up by name on each call, so it is usable only once _createComponents has
// registered it.
cmn::StoppableTabbedPane* SpecialColorAdjustPanel::getTabs() const
{
    return dynamic_cast<cmn::StoppableTabbedPane*>(i_mprCmp.getComponent(L(TAB_ADJ)));
}

void SpecialColorAdjustPanel::_createComponents()
{
    cmn::StoppableTabbedPane* tabs = TabbedPaneFactory::getInstance().create(L(TAB_ADJ), this);
    i_mprCmp.addComponent(tabs);
    i_pnlEmphasis = new SpecialInkEmphasisPanel(this, L(PNL_EMPHASIS), tabs);
    i_pnlComposition = new SpecialColorCompositionPanel(this, L(PNL_COMPOSITION), tabs, i_propModel);
    i_pnlGroup = new SpecialColorAdjustGroup(this, L(PNL_LMT), tabs, i_iEditMode, i_ctlrAdj, i_ctlrProf);
    // Stopped so that tab changes made while the panels are being built are not reported as a
    // user's selection.
    tabs->stopListener();
    for (AbTabablePanel* panel : {static_cast<AbTabablePanel*>(i_pnlEmphasis), static_cast<AbTabablePanel*>(i_pnlComposition),
                                  static_cast<AbTabablePanel*>(i_pnlGroup)}) {
        panel->build();
        // Registration in the mapper is what lets _forward find the panel; a panel left out would
        // miss those notifications.
        i_mprCmp.addComponent(panel);
    }
    tabs->startListener();
}

void SpecialColorAdjustPanel::_layoutComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(getTabs());
    const bool composes = i_propModel && i_propModel->getBoolean(L(AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION));
    if (!composes || i_iEditMode == AbJobEditor::JOB_EDIT_MODE_COMPOSITE) {
        cmn::StoppableTabbedPane* tabs = getTabs();
        tabs->stopListener();
        // QTabWidget::removeTab does not delete the page, so the composition panel stays
        // registered, still gets its target and can be called through its pointer.
        tabs->removeTab(tabs->indexOf(i_pnlComposition));
        tabs->startListener();
    }
}

// Visits the registered components and calls those that implement If, found by dynamic_cast.
// Others are skipped, so a new sub-panel joins by implementing the interface.
template <class If, class F>
void SpecialColorAdjustPanel::_forward(F call) const
{
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<If*>(i_mprCmp.getComponent(name)))
            call(c);
}

void SpecialColorAdjustPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    // Must be stored before _checkEmphasisTab runs, because _IsOnlyClear reads the ink set from
    // it.
    i_prmPrint = print;
    _forward<IfSpecialColorAdjustColleague>([&](IfSpecialColorAdjustColleague* c) { c->forceSetTarget(edit, print); });
    // A job whose special ink set came with its print condition has had no change to hide the
    // emphasis of a clear-only set.
    _checkEmphasisTab();
}

void SpecialColorAdjustPanel::forceDisp()
{
    _forward<IfSpecialColorAdjustColleague>([](IfSpecialColorAdjustColleague* c) { c->forceDisp(); });
}

void SpecialColorAdjustPanel::forceDeviceProfileChanged()
{
    _forward<IfDeviceProfileRelatedColleague>([](IfDeviceProfileRelatedColleague* c) { c->forceDeviceProfileChanged(); });
}

void SpecialColorAdjustPanel::forcePropertyUpdate()
{
    i_pnlGroup->forcePropertyUpdate();
}

void SpecialColorAdjustPanel::forcePropertyDispose()
{
    i_pnlGroup->forcePropertyDispose();
}

void SpecialColorAdjustPanel::forceSetSpecialColorOrderEnabled(bool enabled)
{
    // This only records the flag in the panel; its buttons follow when the panel next refreshes
    // its enabled state, for example in forceDisp.
    i_pnlComposition->forceSetSpecialColorOrderEnabled(enabled);
}

void SpecialColorAdjustPanel::reportSpecialColorCompositionChanged()
{
    if (i_mdtrColor != nullptr)
        i_mdtrColor->reportSpecialColorCompositionChanged();
}

// An empty set counts as not only clear, so the emphasis tab stays when no inks are known. Two
// clear inks give true; one clear ink beside another kind gives false.
bool SpecialColorAdjustPanel::_IsOnlyClear() const
{
    const QList<qint32> codes = SpecialInkRows::setCodes(i_prmPrint.get());
    if (codes.isEmpty())
        return false;
    for (qint32 c : codes)
        if (!SpecialInkRows::isClear(c))
            return false;
    return true;
}

void SpecialColorAdjustPanel::forceSpecialColorsetChanged()
{
    _forward<IfSpecialColorsetRelatedColleague>([](IfSpecialColorsetRelatedColleague* c) { c->forceSpecialColorsetChanged(); });
    _checkEmphasisTab();
}

void SpecialColorAdjustPanel::_checkEmphasisTab()
{
    cmn::StoppableTabbedPane* tabs = getTabs();
    // The index is -1 while the tab is removed, 0 when it is in place, and above 0 when it has to
    // move to the front.
    const int at = tabs->indexOf(i_pnlEmphasis);
    tabs->stopListener();
    if (_IsOnlyClear()) {
        if (at >= 0)
            tabs->removeTab(at);
    } else if (at != 0) {
        // Remembered because removing and inserting tabs can change the current page; it is
        // selected again afterwards.
        QWidget* selected = tabs->currentWidget();
        if (at > 0)
            tabs->removeTab(at);
        // The same panel object goes back in, as its earlier removal left it alive. The object
        // name serves as the tab text, and the localizer is then run on the panel.
        tabs->insertTab(0, i_pnlEmphasis, i_pnlEmphasis->objectName());
        if (selected != nullptr)
            tabs->setCurrentWidget(selected);
        ComponentLocalizer::getInstance().localizeFromComponent(i_pnlEmphasis);
    }
    tabs->startListener();
}

} // namespace rip
