/*
 * Builds three child panels and passes the document and the display request on to them. It keeps
 * no document of its own, so forceSetTarget must run before forceDisp for a new document to
 * appear.
 */
#include "rip/editor/cut/CutSetupPanel.h"

#include "rip/editor/cut/CutAfterPrintPanel.h"
#include "rip/editor/cut/CutOptionPanel.h"
#include "rip/editor/cut/DetectMarkPanel.h"

#include <QGridLayout>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

CutSetupPanel::CutSetupPanel(CutControlPanel* mediator, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane)
    , i_mdtrCut(mediator)
{
    // Each child runs its own first forceDisp in its constructor, so the page starts out blank
    // without a call here.
    build();
}

void CutSetupPanel::_createComponents()
{
    i_mprCmp.addComponent(new CutAfterPrintPanel(this, L(PNL_CUT_AFTER_PRINT)));
    i_mprCmp.addComponent(new DetectMarkPanel(this, L(PNL_DETECT_MARK)));
    i_mprCmp.addComponent(new cut::CutOptionPanel(this, L(PNL_CUT_OPTION)));
}

void CutSetupPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_mprCmp.getComponent(L(PNL_CUT_AFTER_PRINT)), 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(i_mprCmp.getComponent(L(PNL_DETECT_MARK)), 0, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(i_mprCmp.getComponent(L(PNL_CUT_OPTION)), 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Row 2 is empty and takes the spare height, which keeps the panels at the top.
    grid->setRowStretch(2, 1);
}

void CutSetupPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    // The map returns plain widgets, so the cast finds the colleague interface. A child without it
    // is skipped silently, and a new child must be named in both this loop and the one in
    // forceDisp.
    for (const char* name : {PNL_CUT_AFTER_PRINT, PNL_DETECT_MARK, PNL_CUT_OPTION})
        if (auto* c = dynamic_cast<IfCutControlColleague*>(i_mprCmp.getComponent(L(name))))
            c->forceSetTarget(edit, print);
}

void CutSetupPanel::forceDisp()
{
    for (const char* name : {PNL_CUT_AFTER_PRINT, PNL_DETECT_MARK, PNL_CUT_OPTION})
        if (auto* c = dynamic_cast<IfCutControlColleague*>(i_mprCmp.getComponent(L(name))))
            c->forceDisp();
}

} // namespace rip
