#include "rip/editor/image/composite/CompositeWhitePanel.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfCompositeWhiteMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/composite/CompositeRadios.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

CompositeWhitePanel::CompositeWhitePanel(IfCompositeWhiteMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCompositeWhite(mediator)
    , i_staImageEdit(state)
{
}

void CompositeWhitePanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(latin(LBL_AUTO_WHITE)));
    i_rdoWhite = composite_radios::create({latin(RDO_AUTO_WHITE_DUMMY), latin(RDO_AUTO_WHITE_OFF),
                                           latin(RDO_AUTO_WHITE_WHOLE), latin(RDO_AUTO_WHITE_VALID)},
                                          this, i_mprCmp);
    i_mprCmp.addComponent(LabelFactory::getInstance().create(latin(LBL_ORDER)));
    i_rdoOrder = composite_radios::create(
        {latin(RDO_ORDER_DUMMY), latin(RDO_ORDER_WHITE_COLOR), latin(RDO_ORDER_COLOR_WHITE)}, this, i_mprCmp);
}

void CompositeWhitePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    composite_radios::layout(grid, 0, i_mprCmp.getComponent(latin(LBL_AUTO_WHITE)), i_rdoWhite);
    composite_radios::layout(grid, 1, i_mprCmp.getComponent(latin(LBL_ORDER)), i_rdoOrder);
    grid->setColumnStretch(4, 1);
}

void CompositeWhitePanel::forceSetTarget(const image_panels::Job& one)
{
    i_strctEditJob = one;
}

void CompositeWhitePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (!i_strctEditJob)
        return;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    if (const int white = composite_radios::valueOf(i_rdoWhite, source); white >= 0) {
        if (edit.getAutoWhiteComposition() == white)
            return;
        edit.setAutoWhiteComposition(white);
        if (i_mdtrCompositeWhite != nullptr)
            i_mdtrCompositeWhite->reportChangeAutoWhite();
    } else if (const int order = composite_radios::valueOf(i_rdoOrder, source); order >= 0) {
        // The order takes effect at the next RIP; nothing on the tab follows it.
        if (edit.getAutoWhiteCompositionOrder() != order)
            edit.setAutoWhiteCompositionOrder(order);
    }
}

void CompositeWhitePanel::forceDisp()
{
    const XmlEdit* edit = i_strctEditJob ? i_strctEditJob->getEditParam().get() : nullptr;
    composite_radios::show(i_rdoWhite, edit ? edit->getAutoWhiteComposition() : std::nullopt);
    composite_radios::show(i_rdoOrder, edit ? edit->getAutoWhiteCompositionOrder() : std::nullopt);
    const int mode = i_staImageEdit.i_iEditMode;
    const bool on = edit != nullptr && i_staImageEdit.i_iJobState == ImageEditState::JOB_SINGLE
        && (mode == ImageEditState::EDIT_NORMAL || mode == ImageEditState::EDIT_DUPLICATE
            || mode == ImageEditState::EDIT_COMPOSITE_WHITE);
    composite_radios::setEnabled(i_rdoWhite, on);
    composite_radios::setEnabled(i_rdoOrder, on);
}

} // namespace rip
