/*
 * Two buttons line the selected jobs up with the first one, either at the right-bottom corners or
 * at the centres. forceSetTarget stores the print, area and jobs, forceDisp enables the buttons to
 * match, and update hands the stored target to PosAdjRule::superpose when a button reports.
 */
#include "rip/editor/image/posadj/PosAdjSuperposePanel.h"

#include "rip/editor/image/IfPosAdjSuperposeMediator.h"
#include "rip/editor/image/posadj/PosAdjRule.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace rip {

PosAdjSuperposePanel::PosAdjSuperposePanel(IfPosAdjSuperposeMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrSuperpose(mediator)
    , i_staImageEdit(state)
{
}

void PosAdjSuperposePanel::_createComponents()
{
    // The names given here are what update compares with objectName to tell the buttons apart.
    i_btnRb = ButtonFactory::getInstance().create(QString::fromLatin1(BTN_RB), this);
    i_btnCenter = ButtonFactory::getInstance().create(QString::fromLatin1(BTN_CENTER), this);
    i_mprCmp.addComponent(i_btnRb);
    i_mprCmp.addComponent(i_btnCenter);
}

void PosAdjSuperposePanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(i_btnRb);
    row->addWidget(i_btnCenter);
    row->addStretch(1);
}

void PosAdjSuperposePanel::forceSetTarget(const image_panels::Print& print, const image_panels::Area& area,
                                          const image_panels::Jobs& selected)
{
    // Only stores the target. The buttons keep their state until forceDisp runs.
    i_prmPrint = print;
    i_prmArea = area;
    i_strctEditJob_l = selected;
}

void PosAdjSuperposePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    // An event may come before a target was set, and superpose needs both references.
    if (source == nullptr || !i_prmPrint || !i_prmArea)
        return;
    const QString name = source->objectName();
    bool moved = false;
    if (name == QLatin1String(BTN_RB))
        moved = PosAdjRule::superpose(*i_prmPrint, *i_prmArea, i_strctEditJob_l, PosAdjRule::FLUSH_RIGHT, PosAdjRule::FLUSH_BOTTOM);
    else if (name == QLatin1String(BTN_CENTER))
        moved = PosAdjRule::superpose(*i_prmPrint, *i_prmArea, i_strctEditJob_l, PosAdjRule::FLUSH_CENTER, PosAdjRule::FLUSH_CENTER);
    // The mediator hears only of real changes, so a click on jobs already lined up reports
    // nothing.
    if (moved && i_mdtrSuperpose != nullptr)
        i_mdtrSuperpose->reportChangeSuperpose();
}

void PosAdjSuperposePanel::forceDisp()
{
    // Same limit of two jobs as in PosAdjRule::superpose. The buttons must have been created
    // before this call.
    const bool on = i_strctEditJob_l.size() >= 2;
    i_btnRb->setEnabled(on);
    i_btnCenter->setEnabled(on);
}

} // namespace rip
