/*
 * Relays between the cut-set list and the cut-line group, which do not know each other. Targets,
 * display and disposal come from above and go to the list first, then to the group. The list's
 * reports come back up through the report methods and are handed to the group as the set to show.
 * The panel holds no cut data itself.
 */
#include "rip/editor/cut/CutLinePanel.h"

#include "rip/editor/cut/CutControlPanel.h"
#include "rip/editor/cut/CutLineGroup.h"
#include "rip/editor/cut/CutLineListPanel.h"

#include <QFrame>
#include <QGridLayout>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

CutLinePanel::CutLinePanel(CutControlPanel* mediator, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane)
    , i_mdtrCut(mediator)
{
    build();
}

void CutLinePanel::_createComponents()
{
    i_pnlList = new CutLineListPanel(this, L(PNL_LIST));
    i_mprCmp.addComponent(i_pnlList);
    i_pnlGrp = new CutLineGroup(this, L(PNL_GROUP));
    i_mprCmp.addComponent(i_pnlGrp);
}

void CutLinePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_pnlList, 0, 0, Qt::AlignLeft);
    // An empty widget takes the second column, so the list keeps about 15 parts of the width out
    // of 100.
    grid->addWidget(new QWidget(this), 0, 1);
    grid->setColumnStretch(0, 15);
    grid->setColumnStretch(1, 85);
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* inner = new QGridLayout(border);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->addWidget(i_pnlGrp, 0, 0);
    grid->addWidget(border, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
}

void CutLinePanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    i_pnlList->forceSetTarget(edit, print);
    i_pnlGrp->forceSetTarget(edit, print);
}

void CutLinePanel::forceSetEditJob(const EditJobLister::Job& job)
{
    i_pnlGrp->forceSetEditJob(job);
}

void CutLinePanel::forceDisp()
{
    if (!i_mdtrCut->isEditorOpen())
        return;
    // The list must come first: its forceDisp hands the current set to the group without drawing,
    // and the group then draws once with that set.
    i_pnlList->forceDisp();
    i_pnlGrp->forceDisp();
}

void CutLinePanel::forcePropertyUpdate()
{
    i_pnlList->forcePropertyUpdate();
}

void CutLinePanel::forcePropertyDispose()
{
    i_pnlList->forcePropertyDispose();
    i_pnlGrp->forceCutLineDataClear();
}

void CutLinePanel::reportPropertySelectionChanged(const std::shared_ptr<PropCut>& set, bool disp)
{
    i_pnlGrp->forceSetProperty(set);
    // Without disp the group only stores the set, and the caller has to see to the drawing.
    if (disp)
        i_pnlGrp->forceDisp();
}

void CutLinePanel::reportNewPropertyCreated(const std::shared_ptr<PropCut>& set)
{
    i_pnlGrp->forceReflectProperty(set);
}

void CutLinePanel::reportUpdatePressed()
{
    i_pnlList->forcePropertyUpdate();
}

} // namespace rip
