/*
 * Assembles the table picture from a scaled viewer, two rulers and two indicator strips, and
 * passes calls between the delegator, these widgets and the tab. _createComponents makes the
 * widgets, the delegator and the painters, and forceSetTarget and the drawing rely on that having
 * run. A new preset enters through forceSetTarget and ends in _disp, which fits the table to the
 * panel, sizes the rulers from the resolution and repaints. Input on the viewer panel reaches the
 * registered listeners through eventFilter. The chooser's index selects both the arrow keys' step
 * and the decimals on the strips.
 */
#include "rip/editor/area/viewer/AbAreaImagePanel.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/area/AbCoordinatesConverter.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/AbPrintAreaDelegator.h"
#include "rip/editor/area/AbPrintAreaPanel.h"
#include "rip/editor/area/viewer/AbAreaImageDelegator.h"
#include "rip/editor/area/viewer/AbPainterAreaIndicator.h"
#include "rip/editor/area/viewer/AreaPainters.h"
#include "rip/editor/viewer/FlInchPainterScaleH.h"
#include "rip/editor/viewer/FlInchPainterScaleV.h"
#include "rip/editor/viewer/FlMmPainterScaleH.h"
#include "rip/editor/viewer/FlMmPainterScaleV.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/AbPropModel.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/ui/LengthUnit.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/ScaleViewerPanel.h"
#include "rip/viewer/StrategicViewer.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The three arrays run in parallel: one index picks the text, the step in millimetres and the
// decimals the strips need to show it. Index 0 is 0.01 mm and needs 2 decimals, index 2 is 1 mm
// and needs none.
const AbAreaImagePanel::Steps MM_STEPS{{"0.01", "0.1", "1", "10", "100"}, {0.01, 0.1, 1, 10, 100}, {2, 1, 0, 0, 0}};
// The texts are inches but the steps stay in millimetres: 0.25 inch is 0.25 x 25.4 = 6.35. A text
// and its step must be changed together.
const AbAreaImagePanel::Steps INCH_STEPS{{"0.25", "0.5", "1", "10", "100"}, {6.35, 12.7, 25.4, 254, 2540}, {2, 1, 0, 0, 0}};

// Without a model the answer is false, and the strips then measure from the right and bottom.
bool displayFromLeftTop()
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    return model && model->getBoolean(L(AbPropModel::AREA_DISP_ORG_LT));
}

} // namespace

const AbAreaImagePanel::Steps& AbAreaImagePanel::stepsFor(int unit)
{
    return unit == LengthUnit::INCH ? INCH_STEPS : MM_STEPS;
}

// Makes no widgets. The step table is chosen here, from the unit in force at construction, and is
// kept from then on.
AbAreaImagePanel::AbAreaImagePanel(AbPrintAreaPanel* mediator, const QString& name,
                                   std::shared_ptr<AbCoordinatesConverter> converter, std::shared_ptr<AbInfArea> infArea)
    : AbMappablePanel(name)
    , i_mdtrArea(mediator)
    , i_stepsKeyMov(&stepsFor(LengthUnit::current()))
    , i_cvtCoordinates(std::move(converter))
    , i_infArea(std::move(infArea))
{
    i_omitImage = ResourceLoader::getInstance().getImage(L(OMIT_IMAGE));
}

// The viewers were given plain pointers to painters this panel owns. Members are destroyed before
// the base class deletes the child widgets, so the pointers are withdrawn here first.
AbAreaImagePanel::~AbAreaImagePanel()
{
    // The viewers go with the widgets; they must not call painters that are gone.
    for (StrategicViewer* v : {getViewer(), getIndicatorH(), getIndicatorV()})
        if (v != nullptr) {
            v->clearPainter();
            v->clearMouseListener();
            v->clearMouseMotionListener();
            v->clearKeyListener();
        }
    if (ScaleViewerPanel* p = getScaleViewerPanel()) {
        p->getScaleH()->clearPainter();
        p->getScaleV()->clearPainter();
        // eventFilter reads the preset and the listener list, which are gone once the members are
        // destroyed.
        p->removeEventFilter(this);
    }
}

void AbAreaImagePanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_MOVEMENT)));
    QStringList texts;
    for (const char* t : i_stepsKeyMov->texts)
        texts << L(t);
    i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(CMB_MOVEMENT), this, 5, texts, STEP_START));
    i_mprCmp.addComponent(LengthUnitLabelFactory::getInstance().create(L(LBL_MOVEMENT_UNIT)));
    ScaleViewerPanel* panel = ScaleViewerPanelFactory::getInstance().create(L(PNL_AREA_IMAGE), this);
    // The table is drawn to fit whatever room the tab gives it (fitted again when the room
    // changes), so the size of an earlier fit never holds a divider back.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    panel->installEventFilter(this);
    i_mprCmp.addComponent(panel);
    i_delegatorAreaImage = _createDelegator();
    // The viewer's background is the colour around the table.
    StrategicViewer* viewer = panel->getViewer();
    QPalette palette = viewer->palette();
    palette.setColor(QPalette::Window, AbInfArea::COLOR_TABLE_OUTSIDE);
    viewer->setPalette(palette);
    _setDefPainters();
}

// The old painters are detached before the assignments below delete them, so no viewer keeps a
// pointer to a deleted one. The new painters that depend on a preset have none until
// forceSetTarget hands it to them.
void AbAreaImagePanel::_setDefPainters()
{
    ScaleViewerPanel* panel = getScaleViewerPanel();
    for (StrategicViewer* v : {panel->getViewer(), panel->getScaleV(), panel->getScaleH(), panel->getIndicatorV(),
                               panel->getIndicatorH()})
        v->clearPainter();
    i_painterTable = std::make_unique<PainterTable>(i_infArea);
    i_painterClip = std::make_unique<PainterClip>(i_infArea);
    i_painterOmit = std::make_unique<PainterOmit>(i_infArea, i_omitImage);
    i_painterOrg = std::make_unique<PainterOrg>(i_infArea);
    panel->getViewer()->addPainter({i_painterTable.get(), i_painterClip.get(), i_painterOmit.get(), i_painterOrg.get()});
    const bool inch = LengthUnit::current() == LengthUnit::INCH;
    if (inch) {
        i_painterScaleV = std::make_unique<FlInchPainterScaleV>();
        i_painterScaleH = std::make_unique<FlInchPainterScaleH>();
    } else {
        i_painterScaleV = std::make_unique<FlMmPainterScaleV>();
        i_painterScaleH = std::make_unique<FlMmPainterScaleH>();
    }
    panel->getScaleV()->addPainter(i_painterScaleV.get());
    panel->getScaleH()->addPainter(i_painterScaleH.get());
    const bool leftTop = displayFromLeftTop();
    i_painterIndicatorV = makeAreaIndicator(i_infArea, false, leftTop, inch);
    i_painterIndicatorH = makeAreaIndicator(i_infArea, true, leftTop, inch);
    panel->getIndicatorV()->addPainter(i_painterIndicatorV.get());
    panel->getIndicatorH()->addPainter(i_painterIndicatorH.get());
}

void AbAreaImagePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->addWidget(i_mprCmp.getComponent(L(LBL_MOVEMENT)));
    row->addWidget(i_mprCmp.getComponent(L(CMB_MOVEMENT)));
    row->addWidget(i_mprCmp.getComponent(L(LBL_MOVEMENT_UNIT)));
    row->addStretch(1);
    grid->addLayout(row, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(getScaleViewerPanel(), 1, 0);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

// The hidden chooser is still needed, because getKeyMovValue and _setDispShowInfo ask it for the
// index. At STEP_START, index 2, the tables give a step of 1 mm, or 25.4 mm when the unit is inch.
void AbAreaImagePanel::_layoutViewerOnly()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 1, 0, 0);
    grid->addWidget(getScaleViewerPanel(), 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    // Made all the same; the step stays at its first choice.
    for (const char* name : {LBL_MOVEMENT, CMB_MOVEMENT, LBL_MOVEMENT_UNIT})
        i_mprCmp.getComponent(L(name))->hide();
}

ScaleViewerPanel* AbAreaImagePanel::getScaleViewerPanel() const
{
    return dynamic_cast<ScaleViewerPanel*>(i_mprCmp.getComponent(L(PNL_AREA_IMAGE)));
}

StrategicViewer* AbAreaImagePanel::getViewer() const
{
    ScaleViewerPanel* p = getScaleViewerPanel();
    return p ? p->getViewer() : nullptr;
}

StrategicViewer* AbAreaImagePanel::getIndicatorH() const
{
    ScaleViewerPanel* p = getScaleViewerPanel();
    return p ? p->getIndicatorH() : nullptr;
}

StrategicViewer* AbAreaImagePanel::getIndicatorV() const
{
    ScaleViewerPanel* p = getScaleViewerPanel();
    return p ? p->getIndicatorV() : nullptr;
}

cmn::StoppableComboBox* AbAreaImagePanel::getMovementChooser() const
{
    return dynamic_cast<cmn::StoppableComboBox*>(i_mprCmp.getComponent(L(CMB_MOVEMENT)));
}

// A target other than the two strips means the main viewer. The host methods below use the result
// unchecked, so they may be called only once the widgets are made.
StrategicViewer* AbAreaImagePanel::_viewerOf(int target) const
{
    switch (target) {
    case IDX_IND_V:
        return getIndicatorV();
    case IDX_IND_H:
        return getIndicatorH();
    default:
        return getViewer();
    }
}

// ----- colleague

void AbAreaImagePanel::forceSetTarget(const std::shared_ptr<AbPropArea>& area)
{
    // Panel, delegator and painters must hold the same preset, or the picture would show one while
    // the input changes another. The table painter is made from the table data alone and takes no
    // preset. A null area is handed on too and makes _disp shrink the viewer to nothing.
    i_propArea = area;
    if (i_delegatorAreaImage)
        i_delegatorAreaImage->setTarget(area);
    i_painterClip->setTarget(area);
    i_painterOmit->setTarget(area);
    i_painterOrg->setTarget(area);
    i_painterIndicatorV->setTarget(area);
    i_painterIndicatorH->setTarget(area);
    _disp();
}

void AbAreaImagePanel::forceDisp()
{
    _disp();
}

void AbAreaImagePanel::reportDisp()
{
    _disp();
}

// The delegator keeps the limit, so this must follow the creation of the widgets. Before that the
// value is dropped, and the delegator starts from its own 25.4 mm. The feed limit works the same
// way.
void AbAreaImagePanel::forceSetPrintAreaScanLimit(double mm)
{
    if (i_delegatorAreaImage)
        i_delegatorAreaImage->setPrintAreaScanLimit(mm);
}

void AbAreaImagePanel::forceSetPrintAreaFeedLimit(double mm)
{
    if (i_delegatorAreaImage)
        i_delegatorAreaImage->setPrintAreaFeedLimit(mm);
}

void AbAreaImagePanel::_disp()
{
    ScaleViewerPanel* panel = getScaleViewerPanel();
    if (panel == nullptr)
        return;
    if (i_propArea) {
        // The table is fitted before the rulers are sized, because _setScaleSize reads the rulers'
        // resolution and extent.
        _setDispShowInfo(L(PNL_AREA_IMAGE));
        _updateScaleViewerPanel();
        _setScaleSize();
    } else {
        StrategicViewer* viewer = panel->getViewer();
        viewer->setPreferredSize(QSize(0, 0));
        viewer->setFixedSize(0, 0);
    }
    panel->update();
    for (StrategicViewer* v : {panel->getViewer(), panel->getScaleV(), panel->getScaleH(), panel->getIndicatorV(),
                               panel->getIndicatorH()})
        v->update();
}

void AbAreaImagePanel::_updateScaleViewerPanel()
{
    ScaleViewerPanel* panel = getScaleViewerPanel();
    // Rulers, strips and margins take 60 pixels each way: a panel not yet laid out waits.
    constexpr int FRAME = 2 * ScaleViewerPanel::INSET_SIZE + ScaleViewerPanel::SCALE_V_WIDTH +
                          ScaleViewerPanel::INDICATOR_V_WIDTH + 2;
    // With no pixel left for the table there is nothing to fit. The next resize comes back here
    // through eventFilter and _disp.
    if (!i_infArea || panel->width() <= FRAME || panel->height() <= FRAME)
        return;
    // The fitted height takes in the rests above and below the table: 1000 mm of table with 50 mm
    // above and 30 mm below is fitted as 1080 mm.
    const cmn::DimDouble table = i_infArea->getTableSize();
    panel->setBackPanelSize(cmn::DimDouble(
        table.getWidth(), table.getHeight() + i_infArea->getTableTopRestTotal() + i_infArea->getTableBottomRestTotal()));
}

// Shortens each ruler by the rest of the picture that is not to be scaled, turned into pixels by
// dpi / 25.4. At 10 dpi a rest of 50.8 mm is 20 pixels, so a ruler 300 pixels high is drawn over
// 280; the cast cuts off fractions. The extent across the ruler is passed as 0. Until the viewer
// has a resolution nothing is set.
void AbAreaImagePanel::_setScaleSize()
{
    ScaleViewerPanel* panel = getScaleViewerPanel();
    const std::shared_ptr<cmn::DimDouble> dpi = panel->getScaleV()->getDpi();
    if (!dpi || !i_infArea)
        return;
    const cmn::DimDouble rests = i_infArea->getScaleDrawArea();
    if (i_painterScaleV)
        i_painterScaleV->setDrawArea(
            QPoint(0, 0), QSize(0, static_cast<int>(panel->getScaleV()->height() - rests.getHeight() * dpi->getHeight() / 25.4)));
    if (i_painterScaleH)
        i_painterScaleH->setDrawArea(
            QPoint(0, 0), QSize(static_cast<int>(panel->getScaleH()->width() - rests.getWidth() * dpi->getWidth() / 25.4), 0));
}

void AbAreaImagePanel::_setDispShowInfo(const QString& name)
{
    if (name != L(PNL_AREA_IMAGE) && name != L(CMB_MOVEMENT))
        return;
    const cmn::StoppableComboBox* chooser = getMovementChooser();
    // currentIndex is -1 when nothing is selected; the bounds turn that into 0 and keep the index
    // inside the five entries.
    const int index = chooser ? qBound(0, chooser->currentIndex(), 4) : STEP_START;
    const int decimals = i_stepsKeyMov->decimals[static_cast<size_t>(index)];
    i_painterIndicatorH->setDcmlKeyMov(decimals);
    i_painterIndicatorV->setDcmlKeyMov(decimals);
}

// The result is in millimetres whatever the unit: index 1 gives 0.1 with the millimetre steps and
// 12.7 with the inch steps.
double AbAreaImagePanel::getKeyMovValue() const
{
    const cmn::StoppableComboBox* chooser = getMovementChooser();
    const int index = chooser ? qBound(0, chooser->currentIndex(), 4) : STEP_START;
    return i_stepsKeyMov->mm[static_cast<size_t>(index)];
}

// A new step changes only the number of decimals, so repainting the strips is enough, while an
// event from the viewer panel needs the full _disp. The decimals are set first so that the repaint
// uses them.
void AbAreaImagePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    const QString name = source != nullptr ? source->objectName() : QString();
    _setDispShowInfo(name);
    if (name == L(CMB_MOVEMENT)) {
        getIndicatorH()->update();
        getIndicatorV()->update();
    } else if (name == L(PNL_AREA_IMAGE)) {
        _disp();
    }
}

// ----- host of the delegator

QPointF AbAreaImagePanel::convPointToDot(int target, const cmn::PtDouble& mm) const
{
    const cmn::PtDouble p = _viewerOf(target)->convPointToDot(mm);
    return QPointF(p.getX(), p.getY());
}

QRectF AbAreaImagePanel::convRectToDot(const cmn::RectDouble& mm) const
{
    const cmn::RectDouble r = getViewer()->convRectToDot(mm);
    return QRectF(r.getX(), r.getY(), r.getWidth(), r.getHeight());
}

cmn::DimDouble AbAreaImagePanel::getDpiOf(int target) const
{
    const std::shared_ptr<cmn::DimDouble> dpi = _viewerOf(target)->getDpi();
    return dpi ? *dpi : cmn::DimDouble();
}

void AbAreaImagePanel::requestPanelFocus()
{
    if (ScaleViewerPanel* p = getScaleViewerPanel())
        p->setFocus(Qt::MouseFocusReason);
}

void AbAreaImagePanel::setPanelFocusImage(bool focus)
{
    if (ScaleViewerPanel* p = getScaleViewerPanel())
        p->setFocusImage(focus);
}

// An adapter is attached under one kind only, the first that matches in the order mouse, motion,
// key. Focus is not served here; focus events are handed out by eventFilter to the panel's own
// listeners.
void AbAreaImagePanel::setListener(int target, const AreaImageAdapterPtr& l)
{
    StrategicViewer* v = _viewerOf(target);
    if (l->kinds() & AbAreaImageAdapter::MOUSE)
        v->addMouseListener(l);
    else if (l->kinds() & AbAreaImageAdapter::MOTION)
        v->addMouseMotionListener(l);
    else if (l->kinds() & AbAreaImageAdapter::KEY)
        v->addKeyListener(l);
}

// All three lists are tried, so the caller need not know under which kind the adapter was
// attached.
void AbAreaImagePanel::removeListener(int target, const AreaImageAdapterPtr& l)
{
    StrategicViewer* v = _viewerOf(target);
    v->removeMouseListener(l);
    v->removeMouseMotionListener(l);
    v->removeKeyListener(l);
}

// Key listeners stay attached; removeListener takes them off one by one.
void AbAreaImagePanel::clearListener(int target)
{
    StrategicViewer* v = _viewerOf(target);
    v->clearMouseListener();
    v->clearMouseMotionListener();
}

// An adapter already listed is not added again, since eventFilter would then hand it each event
// twice.
void AbAreaImagePanel::setScaleViewerPanelListener(const AreaImageAdapterPtr& l)
{
    if (!i_lsnrPanel_l.contains(l))
        i_lsnrPanel_l.append(l);
}

void AbAreaImagePanel::removeScaleViewerPanelListener(const AreaImageAdapterPtr& l)
{
    i_lsnrPanel_l.removeAll(l);
}

// A resize fits the table again if a preset is shown. A press, key or focus event becomes one
// ComponentEvent for the listeners whose kinds include it. The event then goes on to the base
// class, whose answer decides whether it is consumed.
bool AbAreaImagePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == getScaleViewerPanel() && event->type() == QEvent::Resize && i_propArea)
        _disp();
    if (watched == getScaleViewerPanel()) {
        int kind = 0;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            kind = AbAreaImageAdapter::MOUSE;
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            kind = AbAreaImageAdapter::KEY;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            kind = AbAreaImageAdapter::FOCUS;
            break;
        default:
            break;
        }
        if (kind != 0) {
            const cmn::ComponentEvent e = cmn::ComponentEvent::fromInput(watched, event);
            // The loop walks a copy, because a handler may attach or detach adapters and so change
            // the list meanwhile.
            for (const AreaImageAdapterPtr& l : QList<AreaImageAdapterPtr>(i_lsnrPanel_l))
                if (l->kinds() & kind)
                    l->handleEvent(e);
        }
    }
    return AbMappablePanel::eventFilter(watched, event);
}

void AbAreaImagePanel::reportCrctClipValue(int code)
{
    i_mdtrArea->reportCrctClipValue(code);
}

void AbAreaImagePanel::reportCrctOrgScan()
{
    i_mdtrArea->reportCrctOrgScan();
}

void AbAreaImagePanel::reportCrctOrgFeed()
{
    i_mdtrArea->reportCrctOrgFeed();
}

void AbAreaImagePanel::reportChangePropValue()
{
    i_mdtrArea->reportChangePropValue(AbPrintAreaDelegator::IDX_NONE);
}

// ----- variants

std::unique_ptr<AbAreaImageDelegator> AreaImagePanel::_createDelegator()
{
    // The delegator keeps this panel as a plain pointer; the panel owns the delegator, so the host
    // outlives it.
    return std::make_unique<AreaImageDelegator>(this, i_cvtCoordinates, i_infArea);
}

std::unique_ptr<AbAreaImageDelegator> FixOrgAreaImagePanel::_createDelegator()
{
    return std::make_unique<FixOrgAreaImageDelegator>(this, i_cvtCoordinates, i_infArea);
}

std::unique_ptr<AbAreaImageDelegator> DetectAreaImagePanel::_createDelegator()
{
    return std::make_unique<DetectAreaImageDelegator>(this, i_cvtCoordinates, i_infArea);
}

} // namespace rip
