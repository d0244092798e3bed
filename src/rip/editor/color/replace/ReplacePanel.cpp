/*
 * Builds the list and the working group and passes calls between them and the colour tab. Target,
 * profile and ink set changes go down to both children, while the list's choice reaches the group
 * through the report methods. A reported update press goes to the list, because the list holds the
 * set to be saved. The children are used without null tests, so the components must be built
 * before any of these calls.
 */
#include "rip/editor/color/replace/ReplacePanel.h"

#include "rip/editor/EditorControler.h"
#include "rip/editor/color/AbColorEditPanel.h"
#include "rip/editor/color/replace/ReplaceGroup.h"
#include "rip/editor/color/replace/ReplaceListPanel.h"
#include "rip/ui/BorderFactory.h"

#include <QFrame>
#include <QGridLayout>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

ReplacePanel::ReplacePanel(AbClColorEditPanel* colorTab, const QString& name, QTabWidget* pane,
                           ColorReplaceControler* store, AbDeviceProfileControler* profiles)
    : AbTabablePanel(name, pane), i_mdtrColor(colorTab),
      i_ctlrRep(store != nullptr ? store : EditorControler::getInstance().getColorReplaceControler()),
      i_ctlrProf(profiles != nullptr ? profiles : EditorControler::getInstance().getClProfileControler())
{
}

void ReplacePanel::_createComponents()
{
    i_pnlList = new ReplaceListPanel(this, L(PNL_LIST), i_ctlrRep, i_ctlrProf);
    i_pnlList->build();
    i_mprCmp.addComponent(i_pnlList);
    i_pnlGrp = new ReplaceGroup(this, L(PNL_GROUP), i_ctlrProf);
    i_pnlGrp->build();
    i_mprCmp.addComponent(i_pnlGrp);
}

void ReplacePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(4);
    grid->addWidget(i_pnlList, 0, 0);
    // An empty widget fills the cell beside the list. The 15 to 85 stretch gives the list about 15
    // percent of the width, as far as its minimum size allows, while the frame below spans both
    // columns.
    grid->addWidget(new QWidget(this), 0, 1);
    grid->setColumnStretch(0, 15);
    grid->setColumnStretch(1, 85);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* inner = new QGridLayout(frame);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->addWidget(i_pnlGrp, 0, 0);
    grid->addWidget(frame, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
}

// The children in the component map's name order: the group ("pl______g") before the list.

void ReplacePanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    i_pnlGrp->forceSetTarget(edit, print);
    i_pnlList->forceSetTarget(edit, print);
}

void ReplacePanel::forceDeviceProfileChanged()
{
    // The list comes second because it reports an empty selection back to the group, which by then
    // has taken in the new profile.
    i_pnlGrp->forceDeviceProfileChanged();
    i_pnlList->forceDeviceProfileChanged();
}

void ReplacePanel::forceSpecialColorsetChanged()
{
    i_pnlGrp->forceSpecialColorsetChanged();
    i_pnlList->forceSpecialColorsetChanged();
}

void ReplacePanel::forceDisp()
{
    // Here the list goes first: it settles which set is held and hands it to the group, which then
    // draws itself once with that set.
    i_pnlList->forceDisp();
    i_pnlGrp->forceDisp();
}

void ReplacePanel::forcePropertyDispose()
{
    i_pnlList->forcePropertyDispose();
    i_pnlGrp->forceReplaceDataClear();
}

void ReplacePanel::forcePropertyUpdate()
{
    i_pnlList->forcePropertyUpdate();
}

void ReplacePanel::forceRenderingModeChanged()
{
    i_pnlGrp->forceRenderingModeChanged();
}

void ReplacePanel::forceSetEditJob(const EditJobLister::Job& job)
{
    i_pnlGrp->forceSetEditJob(job);
}

void ReplacePanel::forceSetSelectedPage(int page)
{
    i_pnlGrp->forceSetSelectedPage(page);
}

void ReplacePanel::reportNewPropertyCreated(const std::shared_ptr<PropColorReplace>& set)
{
    i_pnlGrp->forceReflectProperty(set);
}

// A null set tells the group that none is chosen. The list passes true for redisplay after a
// user's choice, add or remove, and false when it follows a display or a profile or ink set
// change.
void ReplacePanel::reportPropertySelectionChanged(const std::shared_ptr<PropColorReplace>& set, bool redisplay)
{
    i_pnlGrp->forceSetProperty(set);
    if (redisplay)
        i_pnlGrp->forceDisp();
}

void ReplacePanel::reportRemoveProperty(const QString& name)
{
    if (i_mdtrColor != nullptr)
        i_mdtrColor->reportRemoveColorReplaceProperty(name);
}

void ReplacePanel::reportUpdatePressed()
{
    i_pnlList->forcePropertyUpdate();
}

} // namespace rip
