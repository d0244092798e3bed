/*
 * Lays out the preview of a flatbed table by feeding one shared set of margins to the painters of
 * the table, print area, origin, jobs, rulers and positioning aid. _getViewerDispRange works out
 * the visible range and leaves its margin in i_dmRBMargin, which the _setup methods then read, so
 * it has to run before them. The table's right and bottom rests are added on top wherever
 * something is placed relative to the print area. Missing table information or a missing area
 * counts as zeros.
 */
#include "rip/editor/image/preview/AbFlLayoutPreviewPanel.h"

#include "rip/editor/EditorControler.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/InfAreaFactory.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/viewer/AbPainterScale.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/ui/LengthUnit.h"

namespace rip {

namespace {

// A missing model property counts as a flag that is off.
bool modelFlag(const char* key)
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    return model && model->getBoolean(QString::fromLatin1(key));
}

} // namespace

void AbFlLayoutPreviewPanel::_initialize()
{
    // Fetched before the base class initialises, because _createPreviewPanel passes i_infArea on
    // to the preview panel.
    i_infArea = InfAreaFactory::getInstance().create();
    AbLayoutPreviewPanel::_initialize();
}

AbPreviewPanel* AbFlLayoutPreviewPanel::_createPreviewPanel()
{
    auto* panel = new FlPreviewPanel(this, QString::fromLatin1(PNL_PREVIEW));
    panel->build();
    panel->forceSetAreaInf(i_infArea);
    return panel;
}

void AbFlLayoutPreviewPanel::_createPainter()
{
    i_painterTableArea = std::make_unique<PainterTableArea>();
    i_painterPrintArea = std::make_unique<PainterPrintArea>();
    i_painterOrigin = std::make_unique<PainterOrigin>();
    // At most one aid is created, and the LED pointer wins if a model has both flags. The methods
    // below rely on this by testing the painters for null.
    if (modelFlag(AbPropModel::A_POSITION_ADJUSTMENT_LED))
        i_painterLedPointer = std::make_unique<PainterLedPointer>();
    else if (modelFlag(AbPropModel::A_POSITION_ADJUSTMENT_REGISTER_MARK))
        i_painterRegisterMark = std::make_unique<PainterRegisterMark>();
}

void AbFlLayoutPreviewPanel::_createScalePainter()
{
    // The unit is read at this moment, so the rulers have to be created again to follow a later
    // change of unit.
    AbPainterScale::createRulers(false, LengthUnit::current() == LengthUnit::INCH, i_painterScaleV, i_painterScaleH);
}

cmn::DimDouble AbFlLayoutPreviewPanel::_tableSize() const
{
    return i_infArea ? i_infArea->getTableSize() : cmn::DimDouble();
}

double AbFlLayoutPreviewPanel::_rightRest() const
{
    return i_infArea ? i_infArea->getTableRightRest() : 0.0;
}

double AbFlLayoutPreviewPanel::_bottomRest() const
{
    return i_infArea ? i_infArea->getTableBottomRest() : 0.0;
}

// This and the next four methods do nothing when the model lacks the aid, so callers need not ask
// which one exists.
void AbFlLayoutPreviewPanel::forceGetLed()
{
    if (i_painterLedPointer)
        i_painterLedPointer->forceGetLed();
}

void AbFlLayoutPreviewPanel::forceGetRegisterMark()
{
    if (i_painterRegisterMark)
        i_painterRegisterMark->forceGetRegisterMark();
}

void AbFlLayoutPreviewPanel::forceSetImageOriginPoint(double scan, double feed)
{
    if (i_painterLedPointer)
        i_painterLedPointer->forceSetImageOriginPoint(scan, feed);
}

void AbFlLayoutPreviewPanel::forceSetLedState(int state)
{
    if (i_painterLedPointer)
        i_painterLedPointer->forceSetLedState(state);
}

void AbFlLayoutPreviewPanel::forceSetRegisterMarkState(int state)
{
    if (i_painterRegisterMark)
        i_painterRegisterMark->forceSetRegisterMarkState(state);
}

cmn::DimDouble AbFlLayoutPreviewPanel::_getViewerDispRange()
{
    // Returning early leaves i_dmRBMargin at its previous value.
    if (!i_prmArea || !i_prmLayout || !i_prmPrint)
        return {};
    const cmn::RectDouble e =
        ArrangementCondition::getExtendArrangementRect(*i_prmArea, *i_prmLayout, *i_prmPrint, i_strctEditJob_l);
    const cmn::RectDouble p = _rectOf(i_prmArea->queryPrintArea());
    const AbXmlArea::PtRef origin = i_prmArea->getOrgPosition();
    const cmn::PtDouble o = origin ? *origin : cmn::PtDouble();
    const cmn::DimDouble s = _tableSize();
    // The table is expressed relative to the origin, like the arrangement rectangle, so its corner
    // is negative. With print area x 5, origin x 20 and right rest 10 the table starts at -35.
    const cmn::RectDouble t(-(p.getX() + o.getX() + _rightRest()), -(p.getY() + o.getY() + _bottomRest()), s.getWidth(),
                            s.getHeight());
    const Range range = rangeOf(e, t);
    // Kept as a side result for the _setup methods, which must use the same margin as the range
    // returned here.
    i_dmRBMargin = range.rbMargin;
    return range.size;
}

void AbFlLayoutPreviewPanel::_setupPainter()
{
    const cmn::DimDouble rb = i_dmRBMargin;
    const cmn::DimDouble s = _tableSize();
    const double r = _rightRest();
    const double b = _bottomRest();
    const cmn::RectDouble p = i_prmArea ? _rectOf(i_prmArea->queryPrintArea()) : cmn::RectDouble();
    const AbXmlArea::PtRef origin = i_prmArea ? i_prmArea->getOrgPosition() : nullptr;
    const cmn::PtDouble o = origin ? *origin : cmn::PtDouble();
    // The table starts right at the margin, without the rests, because the rests lie inside it.
    i_painterTableArea->setTableArea(cmn::RectDouble(rb.getWidth(), rb.getHeight(), s.getWidth(), s.getHeight()));
    // The print area lies inside the table by the rest plus its own corner. With x 5, rest 10 and
    // margin 3 it starts at 18.
    const cmn::RectDouble q(p.getX() + r + rb.getWidth(), p.getY() + b + rb.getHeight(), p.getWidth(), p.getHeight());
    i_painterPrintArea->setPrintArea(q);
    i_painterOrigin->setOrign(q, o);
    // Leaves out the print area's corner and the origin, unlike q above.
    const cmn::DimDouble shift(rb.getWidth() + r, rb.getHeight() + b);
    if (i_painterLedPointer)
        i_painterLedPointer->setRBMargin(shift);
    else if (i_painterRegisterMark)
        i_painterRegisterMark->setRBMargin(shift);
    const cmn::RectDouble a = i_prmArea ? _rectOf(i_prmArea->getPrintArea()) : cmn::RectDouble();
    i_pnlPreview->forceSetDispOrg(anchorOf(o.getX(), o.getY(), a.getWidth(), a.getHeight()));
}

QList<AbStrategicViewerPainter*> AbFlLayoutPreviewPanel::_createViewerPainterList()
{
    // The list holds plain pointers while the members keep ownership, so it must not outlive them.
    // Jobs come after the table, print area and origin, and the aid comes last.
    QList<AbStrategicViewerPainter*> painters{i_painterTableArea.get(), i_painterPrintArea.get(), i_painterOrigin.get()};
    painters.append(i_mprJobPainter.getPainter());
    if (i_painterLedPointer)
        painters.append(i_painterLedPointer.get());
    else if (i_painterRegisterMark)
        painters.append(i_painterRegisterMark.get());
    return painters;
}

void AbFlLayoutPreviewPanel::_setupJobPainter()
{
    // Print area and origin are left out on purpose: the job affines add both themselves in
    // _getPosition, and they would otherwise count twice.
    i_mprJobPainter.setRBMargin(cmn::DimDouble(i_dmRBMargin.getWidth() + _rightRest(), i_dmRBMargin.getHeight() + _bottomRest()));
}

void AbFlLayoutPreviewPanel::_setupScalePainter()
{
    const cmn::RectDouble p = i_prmArea ? _rectOf(i_prmArea->queryPrintArea()) : cmn::RectDouble();
    const AbXmlArea::PtRef origin = i_prmArea ? i_prmArea->getOrgPosition() : nullptr;
    const cmn::PtDouble o = origin ? *origin : cmn::PtDouble();
    // Puts the ruler zero on the origin as it appears in the view. Origin 20, print area 5, rest
    // 10 and margin 3 give 38.
    _setupScaleOrigin(o.getX() + p.getX() + _rightRest() + i_dmRBMargin.getWidth(),
                      o.getY() + p.getY() + _bottomRest() + i_dmRBMargin.getHeight());
}

// ----- editable flatbed preview

AbFlLayPrevPanel::AbFlLayPrevPanel(const QString& name)
    : AbFlLayoutPreviewPanel(name, MODE_REFER)
{
}

// With a mediator the panel is in work mode, while the constructor without one makes it a
// reference view.
AbFlLayPrevPanel::AbFlLayPrevPanel(IfLayoutMediator* mediator, const QString& name)
    : AbFlLayoutPreviewPanel(name, MODE_WORK, mediator)
{
}

void AbFlLayPrevPanel::changeOffset(const QPoint& p, StrategicViewer* viewer)
{
    _changeOffset(p, viewer, false, {});
}

void AbFlLayPrevPanel::reportKeyPressed(const QString& keyText)
{
    _keyPressed(keyText, false, false);
}

} // namespace rip
