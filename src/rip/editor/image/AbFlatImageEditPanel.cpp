#include "rip/editor/image/AbFlatImageEditPanel.h"

#include "rip/editor/EditorControler.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "rip/editor/image/preview/AbFlLayoutPreviewPanel.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/printer/AbPrnStatControler.h"

#include <QGroupBox>

namespace rip {

void AbFlatImageEditPanel::_createComponents()
{
    AbImageEditPanel::_createComponents();
    i_pnlPrintAreaInfo =
        _createPanel<IfPrintAreaInfoPanel>(ImageEditPanelFactory::PRINT_AREA_INFO, PNL_PRINT_AREA_INFO);
    _posAdjGroup();
    if (_feature(KEY_LED)) {
        i_pnlPosAdjLed = _createPanel<IfPosAdjLedPanel>(ImageEditPanelFactory::POS_ADJ_LED, PNL_POS_ADJ_LED);
        _addTitled(i_grpPosAdj, i_pnlPosAdjLed.widget(), TTL_POS_ADJ_LED);
    }
    if (_feature(KEY_REG_MARK)) {
        i_pnlPosAdjRegMark =
            _createPanel<IfPosAdjRegisterMarkPanel>(ImageEditPanelFactory::POS_ADJ_REGISTER_MARK, PNL_POS_ADJ_REG_MARK);
        _addTitled(i_grpPosAdj, i_pnlPosAdjRegMark.widget(), TTL_POS_ADJ_REG_MARK);
    }
}

void AbFlatImageEditPanel::_layoutComponents()
{
    _fillRightPart(i_pnlPrintAreaInfo.widget());
    AbImageEditPanel::_layoutComponents();
}

void AbFlatImageEditPanel::_setSettingValueLimit()
{
    AbImageEditPanel::_setSettingValueLimit();
    if (_hasLed()) {
        AbPrnStatControler* status = EditorControler::getInstance().getPrnStatControler();
        const double scan = status != nullptr ? status->getValidScan() : 0.0;
        const double feed = status != nullptr ? status->getValidFeed() : 0.0;
        i_pnlPosAdjLed->forceSetImageOriginLimit(0.0, scan, 0.0, feed);
    }
    if (_hasRegMark())
        i_pnlPosAdjRegMark->forceSetJobRegMarkOffsetLimit(LimitLiteral::MIN_POS_ADJ_REGISTER_MARK,
                                                          LimitLiteral::MAX_POS_ADJ_REGISTER_MARK);
}

void AbFlatImageEditPanel::_setTarget()
{
    AbImageEditPanel::_setTarget();
    const Job one = _getImgEdtSelJob();
    if (i_pnlPrintAreaInfo)
        i_pnlPrintAreaInfo->forceSetTarget(i_prmArea);
    if (_hasLed())
        i_pnlPosAdjLed->forceSetTarget(one, i_prmArea);
    if (_hasRegMark())
        i_pnlPosAdjRegMark->forceSetTarget(one, i_prmArea);
    if (i_pnlLayPrev != nullptr)
        i_pnlLayPrev->forceSetTarget(i_prmArea, i_prmLayout, i_prmPrint, i_strctEditJob_l, i_mprImageEditJob);
}

void AbFlatImageEditPanel::forceSetPrnStatListener(ImageEditPrnStatListener* listener)
{
    AbImageEditPanel::forceSetPrnStatListener(listener);
    if (listener == nullptr)
        return;
    if (_hasLed())
        listener->addPrnStatRelatedObject(i_pnlPosAdjLed.widget());
    if (_hasRegMark())
        listener->addPrnStatRelatedObject(i_pnlPosAdjRegMark.widget());
}

void AbFlatImageEditPanel::_clearLed()
{
    if (_hasLed())
        i_pnlPosAdjLed->fourceClearBtnSelected();
}

void AbFlatImageEditPanel::_dispRegMark()
{
    if (_hasRegMark())
        i_pnlPosAdjRegMark.disp();
}

void AbFlatImageEditPanel::reportChangeMove()
{
    AbImageEditPanel::reportChangeMove();
    _clearLed();
}

void AbFlatImageEditPanel::reportChangePrevMove()
{
    AbImageEditPanel::reportChangePrevMove();
    _clearLed();
}

void AbFlatImageEditPanel::reportChangePrevScale()
{
    AbImageEditPanel::reportChangePrevScale();
    _clearLed();
}

void AbFlatImageEditPanel::reportChangeRotate()
{
    AbImageEditPanel::reportChangeRotate();
    _clearLed();
}

void AbFlatImageEditPanel::reportChangeScale()
{
    AbImageEditPanel::reportChangeScale();
    _clearLed();
}

void AbFlatImageEditPanel::reportChangeTriming()
{
    AbImageEditPanel::reportChangeTriming();
    _dispRegMark();
    _clearLed();
}

void AbFlatImageEditPanel::reportPressRearrange()
{
    AbImageEditPanel::reportPressRearrange();
    _clearLed();
}

void AbFlatImageEditPanel::reportChangePosAdjLed()
{
    i_pnlSizeInfo.disp();
    i_pnlBasicScale.disp();
    i_pnlBasicMove.disp();
    i_pnlImgTrimming.disp();
    _dispPreview();
}

void AbFlatImageEditPanel::reportChangePosAdjRegisterMark()
{
    i_pnlBasicMove.disp();
    _dispPreview();
}

void AbFlatImageEditPanel::reportGetLed()
{
    if (auto* preview = dynamic_cast<AbFlLayoutPreviewPanel*>(i_pnlLayPrev))
        preview->forceGetLed();
}

void AbFlatImageEditPanel::reportGetRegisterMark()
{
    if (auto* preview = dynamic_cast<AbFlLayoutPreviewPanel*>(i_pnlLayPrev))
        preview->forceGetRegisterMark();
}

void AbFlatImageEditPanel::reportImageOriginPoint(double scan, double feed)
{
    if (auto* preview = dynamic_cast<AbFlLayoutPreviewPanel*>(i_pnlLayPrev))
        preview->forceSetImageOriginPoint(scan, feed);
    _dispPreview();
}

void AbFlatImageEditPanel::reportLedState(int state)
{
    if (auto* preview = dynamic_cast<AbFlLayoutPreviewPanel*>(i_pnlLayPrev))
        preview->forceSetLedState(state);
    _dispPreview();
}

void AbFlatImageEditPanel::reportRegisterMarkState(int state)
{
    if (auto* preview = dynamic_cast<AbFlLayoutPreviewPanel*>(i_pnlLayPrev))
        preview->forceSetRegisterMarkState(state);
    _dispPreview();
}

} // namespace rip
