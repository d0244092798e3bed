/*
 * Puts a list of adjustment sets and a group of editing panels side by side in a splitter and
 * relays calls between the surrounding editor and those two children. A family subclass creates
 * the two children in _createComponents() and passes them to _createParts(), which builds them,
 * registers them as colleagues and adds the splitter. That step has to come before layout, target
 * setting, display and property calls, since these use the child pointers or look the splitter up
 * by name. Targets, display and update requests go to the list first and then the group, while a
 * reported selection goes to the group alone. The colleague lists are read and changed under
 * i_lock.
 */
#include "rip/editor/color/adjust/AbColorAdjustPanel.h"

#include "cmn/widgets/DividerPlace.h"
#include "rip/adjust/ClColorAdjustControler.h"
#include "rip/adjust/SpColorAdjustControler.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/adjust/AbColorAdjustGroup.h"
#include "rip/editor/color/adjust/AbColorAdjustListPanel.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QMutexLocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

// The children are not created here, because a virtual _createComponents() called from this
// constructor would not reach the subclass.
AbColorAdjustPanel::AbColorAdjustPanel(QWidget* colorTab, const QString& name, QTabWidget* pane,
                                       AbColorAdjustControler* store, AbDeviceProfileControler* profiles)
    : AbTabablePanel(name, pane), i_mdtrColor(colorTab), i_ctlrAdj(store), i_ctlrProf(profiles)
{
}

void AbColorAdjustPanel::_createParts(AbColorAdjustListPanel* list, AbColorAdjustGroup* group)
{
    // The field is set before build(), so getListPanel() already answers if anything asks for the
    // list while it is being built.
    i_pnlList = list;
    i_pnlList->build();
    i_mprCmp.addComponent(i_pnlList);
    _addColleague(i_pnlList);
    // The same object is registered under two interfaces: one list serves colour adjustment, the
    // other receives the device profile broadcast.
    _addDeviceProfileRelatedColleague(i_pnlList);
    i_pnlAdjs = group;
    i_pnlAdjs->build();
    i_mprCmp.addComponent(i_pnlAdjs);
    _addColleague(i_pnlAdjs);
    _addDeviceProfileRelatedColleague(i_pnlAdjs);
    // The name given here is the key under which _splitter() finds the splitter again, so both
    // places must use SPL_HORI.
    QSplitter* split = SplitPaneFactory::getInstance().create(L(SPL_HORI), this, Qt::Horizontal);
    split->addWidget(i_pnlList);
    split->addWidget(i_pnlAdjs);
    // Index 1 is the group, so it takes up extra width when the splitter grows.
    split->setStretchFactor(1, 1);
    i_mprCmp.addComponent(split);
}

void AbColorAdjustPanel::_layoutComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_splitter());
}

QSplitter* AbColorAdjustPanel::_splitter() const
{
    // Yields null when no component has that name or it is not a QSplitter; updateProperty()
    // relies on this to skip saving.
    return qobject_cast<QSplitter*>(i_mprCmp.getComponent(L(SPL_HORI)));
}

void AbColorAdjustPanel::_addColleague(IfColorAdjustColleague* colleague)
{
    // Null is ignored and a colleague already listed is not added again, so registering twice does
    // not lead to two calls per broadcast.
    QMutexLocker guard(&i_lock);
    if (colleague != nullptr && !i_clgThis_l.contains(colleague))
        i_clgThis_l.append(colleague);
}

void AbColorAdjustPanel::_addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lock);
    if (colleague != nullptr && !i_clgProfRel_l.contains(colleague))
        i_clgProfRel_l.append(colleague);
}

void AbColorAdjustPanel::_removeColleague(IfColorAdjustColleague* colleague)
{
    QMutexLocker guard(&i_lock);
    // Removing a colleague that was never registered changes nothing.
    i_clgThis_l.removeAll(colleague);
}

void AbColorAdjustPanel::_removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lock);
    i_clgProfRel_l.removeAll(colleague);
}

void AbColorAdjustPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    // Both child pointers start as null, so _createParts() must have run before a target arrives.
    i_pnlList->forceSetTarget(edit, print);
    i_pnlAdjs->forceSetTarget(edit, print);
}

void AbColorAdjustPanel::forceDisp()
{
    i_pnlList->forceDisp();
    i_pnlAdjs->forceDisp();
}

void AbColorAdjustPanel::forceDeviceProfileChanged()
{
    // The list is copied under the lock and the calls are made after releasing it. A colleague may
    // therefore register or unregister during its callback without disturbing the loop; one
    // removed after the copy was taken is still called in this round.
    QList<IfDeviceProfileRelatedColleague*> colleagues;
    {
        QMutexLocker guard(&i_lock);
        colleagues = i_clgProfRel_l;
    }
    for (IfDeviceProfileRelatedColleague* c : colleagues)
        c->forceDeviceProfileChanged();
}

void AbColorAdjustPanel::forcePropertyUpdate()
{
    i_pnlList->forcePropertyUpdate();
    i_pnlAdjs->forcePropertyUpdate();
}

void AbColorAdjustPanel::forcePropertyDispose()
{
    // Disposal is passed to the list alone; the group gets no call here.
    i_pnlList->forcePropertyDispose();
}

void AbColorAdjustPanel::reportPropertySelectionChanged(const std::shared_ptr<AbPropCurve>& set)
{
    // The target must be set before forceDisp(), or the group would redraw the set selected
    // before. A null set takes the same path.
    i_pnlAdjs->forceSetTarget(set);
    i_pnlAdjs->forceDisp();
}

void AbColorAdjustPanel::reportNewPropertyCreated(const std::shared_ptr<AbPropCurve>& set)
{
    // The new set is reflected without becoming the group's target, so the selection stays as it
    // was.
    i_pnlAdjs->forceReflectProperty(set);
}

void AbColorAdjustPanel::reportUpdatePressed()
{
    forcePropertyUpdate();
}

void AbColorAdjustPanel::loadProperty()
{
    // Puts the divider back where updateProperty() stored it, under the same key.
    cmn::DividerPlace::place(_splitter(), PropEditorWindow::getInstance().getInteger(L(PropEditorWindow::COLOR_CL_ADJUST_SPLIT_V)));
    AbTabablePanel::loadProperty();
}

void AbColorAdjustPanel::updateProperty()
{
    // What is stored is the size of the first pane, the list: sizes of 220 and 580 save 220. The
    // check for an empty list protects constFirst(), which needs at least one element.
    if (QSplitter* split = _splitter(); split != nullptr && !split->sizes().isEmpty())
        PropEditorWindow::getInstance().set(L(PropEditorWindow::COLOR_CL_ADJUST_SPLIT_V),
                                            static_cast<qint32>(split->sizes().constFirst()));
    AbTabablePanel::updateProperty();
}

// ------------------------------------------------------------------ the two families

ClColorAdjustPanel::ClColorAdjustPanel(QWidget* colorTab, const QString& name, QTabWidget* pane,
                                       AbColorAdjustControler* store, AbDeviceProfileControler* profiles)
    : AbColorAdjustPanel(colorTab, name, pane,
                         store != nullptr ? store : EditorControler::getInstance().getClColorAdjustControler(),
                         profiles != nullptr ? profiles : EditorControler::getInstance().getClProfileControler())
{
}

void ClColorAdjustPanel::_createComponents()
{
    // i_ctlrAdj and i_ctlrProf are used rather than the constructor arguments because the
    // constructor has already replaced a null argument with the editor controller's own.
    _createParts(new ClColorAdjustListPanel(this, L(PNL_LIST), i_ctlrAdj, i_ctlrProf),
                 new ClColorAdjustGroup(this, L(PNL_ADJS), i_ctlrProf));
}

// Each null argument is replaced on its own, so a caller may pass its own store and still get the
// editor's profile controller.
SpColorAdjustPanel::SpColorAdjustPanel(QWidget* colorTab, const QString& name, QTabWidget* pane,
                                       AbColorAdjustControler* store, AbDeviceProfileControler* profiles)
    : AbColorAdjustPanel(colorTab, name, pane,
                         store != nullptr ? store : EditorControler::getInstance().getSpColorAdjustControler(),
                         profiles != nullptr ? profiles : EditorControler::getInstance().getSpProfileControler())
{
}

void SpColorAdjustPanel::_createComponents()
{
    // The children carry the same names as in the colour family; what differs is their classes and
    // the default controllers.
    _createParts(new SpColorAdjustListPanel(this, L(PNL_LIST), i_ctlrAdj, i_ctlrProf),
                 new SpColorAdjustGroup(this, L(PNL_ADJS), i_ctlrProf));
}

} // namespace rip
