/*
 * Edits two limits per ink, the primary and the tertiary, each stored as the end point of a
 * straight-line curve in the chosen set. Events arrive in update(), which picks a handler by
 * widget name; the handler writes the end point, recalculates the curve and brings the partner
 * widget in line while listening is stopped. The tertiary is stored relative to the primary but
 * shown already multiplied by it. forceSetTarget must come before forceDisp, because it builds the
 * ink names that the list is filled from. The edit handlers do nothing until a list selection has
 * set i_cdTarget.
 */
#include "rip/editor/color/adjust/MultiLimitCurvePanel.h"

#include "cmn/widgets/WidgetLayout.h"

#include "cmn/math/SizeCalc.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/StoppableSlider.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/adjust/AbCurvePanel.h"
#include "rip/editor/color/adjust/ColorMultiCurvePainter.h"
#include "rip/editor/color/adjust/CurveBaseViewerPainter.h"
#include "rip/editor/color/adjust/InkListNoSelectListener.h"
#include "rip/editor/color/adjust/InterpolationStraight.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/StrategicViewer.h"

#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>

#include <cmath>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

MultiLimitCurvePanel::MultiLimitCurvePanel(AbColorAdjustGroup* group, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane), i_mdtrGrp(group), i_itpAlg(std::make_unique<InterpolationStraight>())
{
}

MultiLimitCurvePanel::~MultiLimitCurvePanel()
{
    // The viewer holds raw pointers to painters that are members of this panel. Those members are
    // destroyed before QWidget deletes its children, so the viewer has to drop them here.
    if (StrategicViewer* viewer = _viewer())
        viewer->clearPainter();
}

double MultiLimitCurvePanel::nearest(double x)
{
    // A scale of 0 together with a limit of 0 gives 0.0 / 0.0. The result is taken as 0 because
    // callers cast it to an integer, which is undefined for NaN.
    if (std::isnan(x))
        return 0.0;
    return cmn::SizeCalc::roundDecimal(x, 0);
}

// This and the next lookups go by object name, so they depend on _createComponents having
// registered the widgets.
StrategicViewer* MultiLimitCurvePanel::_viewer() const
{
    return dynamic_cast<StrategicViewer*>(i_mprCmp.getComponent(L(VWR_CRV)));
}

cmn::StoppableList* MultiLimitCurvePanel::_list() const
{
    auto* pane = dynamic_cast<cmn::ListPane*>(i_mprCmp.getComponent(L(LST_INKS)));
    return pane != nullptr ? pane->getList() : nullptr;
}

cmn::StoppableSlider* MultiLimitCurvePanel::_slider(const char* name) const
{
    return dynamic_cast<cmn::StoppableSlider*>(i_mprCmp.getComponent(L(name)));
}

NumberSpinnerEx* MultiLimitCurvePanel::_spinner(const char* name) const
{
    return dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(name)));
}

void MultiLimitCurvePanel::_createComponents()
{
    // The same margin of 3 is used in forceSetTarget; change both together, or the viewer changes
    // size when a set is chosen.
    const int size = CURVE_SIZE + 3;
    StrategicViewer* viewer = StrategicViewerFactory::getInstance().create(L(VWR_CRV), size, size);
    viewer->setMinimumSize(size, size);
    i_mprCmp.addComponent(viewer);
    LabelFactory& labels = LabelFactory::getInstance();
    for (const char* name : {LBL_INKS, LBL_PRIMARY, LBL_PRIMARY_UNIT, LBL_TERTIARY, LBL_TERTIARY_UNIT})
        i_mprCmp.addComponent(labels.create(L(name)));
    cmn::ListPane* pane = ListPaneFactory::getInstance().create(L(LST_INKS), this, 4);
    pane->getList()->setSelectionMode(QAbstractItemView::SingleSelection);
    // Reports an emptied selection, which the list factory's own listener leaves out. Without it
    // the sliders would stay enabled for an ink that is no longer selected.
    pane->getList()->addListSelectionListener(std::make_shared<InkListNoSelectListener>(this));
    pane->getList()->startListener();
    i_mprCmp.addComponent(pane);
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_DSP), this));
    for (const char* name : {SDR_PRIMARY, SDR_TERTIARY}) {
        cmn::StoppableSlider* slider = SliderFactory::getInstance().create(L(name), this, Qt::Vertical, 0, SLIDER_MAX, 0);
        i_mprCmp.addComponent(slider);
    }
    for (const char* name : {SPI_PRIMARY, SPI_TERTIARY}) {
        NumberSpinnerEx* spinner = NumberSpinnerExFactory::getInstance().create(L(name), this, 1, 4);
        spinner->setMinimum(0.0);
        spinner->setMaximum(100.0);
        i_mprCmp.addComponent(spinner);
    }
    for (const char* name : {BTN_DFLT, BTN_UNDO})
        i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(name), this));
    // The panel keeps ownership and the viewer gets a plain pointer. The background goes in first,
    // ahead of the ink curves that _initCurvePainter adds later.
    i_paintCurveBase = std::make_unique<CurveBaseViewerPainter>(CURVE_SIZE + 2, QPoint(0, 0));
    viewer->addPainter(i_paintCurveBase.get());
}

// Places the widgets that _createComponents registered, so it has to run after it. The curve and
// the buttons share the left column, with the inks and limits to their right.
void MultiLimitCurvePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    grid->addWidget(at(VWR_CRV), 0, 0, Qt::AlignTop | Qt::AlignLeft);
    auto* inks = new QGroupBox();
    auto* inkGrid = new QGridLayout(inks);
    cmn::WidgetLayout::tightBox(inkGrid);
    inkGrid->addWidget(at(LBL_INKS), 0, 0);
    inkGrid->addWidget(at(LST_INKS), 1, 0);
    inkGrid->addWidget(at(CHK_DSP), 2, 0);
    const auto limit = [&](const char* label, const char* slider, const char* spinner, const char* unit) {
        auto* group = new QGroupBox();
        auto* g = new QGridLayout(group);
        cmn::WidgetLayout::tightBox(g);
        g->addWidget(at(label), 0, 0, 1, 2);
        g->addWidget(at(slider), 1, 0, 1, 2, Qt::AlignHCenter);
        g->addWidget(at(spinner), 2, 0);
        g->addWidget(at(unit), 2, 1);
        g->setRowStretch(1, 1);
        return group;
    };
    // Beside the curve: the inks, and below them the two limits side by side.
    auto* right = new QGridLayout();
    right->setSpacing(4);
    right->addWidget(inks, 0, 0, 1, 2);
    right->addWidget(limit(LBL_PRIMARY, SDR_PRIMARY, SPI_PRIMARY, LBL_PRIMARY_UNIT), 1, 0);
    right->addWidget(limit(LBL_TERTIARY, SDR_TERTIARY, SPI_TERTIARY, LBL_TERTIARY_UNIT), 1, 1);
    right->setRowStretch(2, 1);
    grid->addLayout(right, 0, 1, 3, 1);
    auto* buttons = new QGroupBox();
    auto* b = new QHBoxLayout(buttons);
    cmn::WidgetLayout::tightBox(b);
    b->addWidget(at(BTN_DFLT));
    b->addWidget(at(BTN_UNDO));
    grid->addWidget(buttons, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    // An empty row and column take up the spare space, which keeps the widgets together at the top
    // left.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
}

// Takes a set to edit, or none. The order matters: the ink map is read from i_propAdj, and the
// painters are made from the ink map and i_valOutputDot. Without a set the map is empty, so no
// painter is made.
void MultiLimitCurvePanel::forceSetTarget(const std::shared_ptr<AbPropCurve>& set)
{
    i_propAdj = set;
    QSize size(CURVE_SIZE + 3, CURVE_SIZE + 3);
    if (set) {
        std::unique_ptr<AbTextProperty> copy = set->clone();
        // The undo point is a separate copy. The shared pointer takes ownership only if the cast
        // succeeds, and release() then keeps the copy from being deleted twice. If the cast fails,
        // undo does nothing.
        i_propPreAdj = std::shared_ptr<AbPropCurve>(dynamic_cast<AbPropCurve*>(copy.get()));
        if (i_propPreAdj)
            copy.release();
        // Output units per display row: a maximum of 255 with 80 elements gives 255 / 79 = 3. The
        // checks avoid a division by zero with one element and keep the result at 1 or more.
        i_valOutputDot = set->getOutputElements() > 1 ? std::max(1, set->getOutputMax() / (set->getOutputElements() - 1)) : 1;
        // Output units per slider step, where a step is a tenth of a percent. With a maximum of
        // 255 this is 0.255, so slider value 400 (40.0 percent) means output 102.
        i_dSliderAdjust = set->getOutputMax() / 1000.0;
        _setEnabled(true);
        _initInkMap();
        _initCurvePainter();
        size = QSize(set->getInputElements() + 3, set->getOutputElements() + 3);
        i_paintCurveBase->setCanvasSize(set->getInputElements() + 2);
    } else {
        _setEnabled(false);
        i_propPreAdj.reset();
        _initInkMap();
        _initCurvePainter();
        i_dSliderAdjust = 1.0;
        i_valOutputDot = 1;
        i_paintCurveBase->setCanvasSize(CURVE_SIZE + 2);
    }
    StrategicViewer* viewer = _viewer();
    viewer->setMinimumSize(size);
    viewer->setMaximumSize(size);
    viewer->setPreferredSize(size);
    _initDisplay();
    viewer->update();
}

// Rebuilds the names and property keys for each ink and drops the current target. A set whose
// profile has no multi ink limit leaves both maps empty, and with them the list and the curves.
void MultiLimitCurvePanel::_initInkMap()
{
    i_sInkName_m.clear();
    i_sKey_m.clear();
    i_cdTarget.reset();
    const AbPropCurve::ProfilePtr profile = i_propAdj ? i_propAdj->getProfileProperty() : nullptr;
    const std::optional<IfAdjustProfile::Inks> inks =
        profile && profile->isSupportMultiInkLimit() ? profile->getAdjustableInkItems() : std::nullopt;
    if (!inks)
        return;
    for (const auto& item : *inks) {
        // The code is the map key and part of the property keys, so an ink without one cannot be
        // edited.
        if (!item || !item->getCode())
            continue;
        const qint32 code = *item->getCode();
        i_sInkName_m.insert(code, item->getName());
        Keys keys;
        for (int dim : {AbPropCurve::DIM_1_2, AbPropCurve::DIM_3_4}) {
            keys.curve[_slot(dim)] = AbPropCurve::getLimitCurvKey(code, dim);
            keys.ctrl[_slot(dim)] = AbPropCurve::getLimitCtrlKey(code, dim);
            keys.supp[_slot(dim)] = AbPropCurve::getLimitSuppKey(code, dim);
        }
        i_sKey_m.insert(code, keys);
    }
}

void MultiLimitCurvePanel::_initCurvePainter()
{
    StrategicViewer* viewer = _viewer();
    // The viewer must let go of each painter before clear() deletes it.
    for (const auto& p : i_paintCurve)
        viewer->removePainter(p.get());
    i_paintCurve.clear();
    for (auto it = i_sInkName_m.cbegin(); it != i_sInkName_m.cend(); ++it) {
        auto painter = std::make_unique<ColorMultiCurvePainter>(this, it.key(), ColorLiteral::getInkColor(it.key()),
                                                                QPoint(1, 1));
        painter->setOutputDotValue(i_valOutputDot);
        viewer->addPainter(painter.get());
        i_paintCurve.push_back(std::move(painter));
    }
}

void MultiLimitCurvePanel::_initDisplay()
{
    i_bDspAllCurv = true;
    // Set quietly, so that the box does not report a change while the panel is being reset.
    if (auto* box = dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(L(CHK_DSP))))
        box->setCheckedQuietly(true);
    _dispAdjustValue(std::nullopt, std::nullopt);
    _setSliderEnable(false);
}

// Leaves the sliders out: they also need a chosen ink and are switched by _setSliderEnable.
void MultiLimitCurvePanel::_setEnabled(bool enabled)
{
    for (const char* name : {LST_INKS, CHK_DSP, SPI_PRIMARY, SPI_TERTIARY, BTN_DFLT, BTN_UNDO})
        i_mprCmp.getComponent(L(name))->setEnabled(enabled);
    if (cmn::StoppableList* list = _list())
        list->setEnabled(enabled);
}

void MultiLimitCurvePanel::_setSliderEnable(bool enabled)
{
    _slider(SDR_PRIMARY)->setEnabled(enabled);
    _slider(SDR_TERTIARY)->setEnabled(enabled);
}

// Brackets changes made by the code itself. Otherwise setting a slider could come back through
// update() as an operator's edit and write a rounded value into the set. The pairs in this class
// follow one another and are not nested.
void MultiLimitCurvePanel::_stopListener()
{
    for (const char* name : {SPI_PRIMARY, SPI_TERTIARY})
        _spinner(name)->stopListener();
    for (const char* name : {SDR_PRIMARY, SDR_TERTIARY})
        _slider(name)->stopListener();
}

void MultiLimitCurvePanel::_startListener()
{
    for (const char* name : {SPI_PRIMARY, SPI_TERTIARY})
        _spinner(name)->startListener();
    for (const char* name : {SDR_PRIMARY, SDR_TERTIARY})
        _slider(name)->startListener();
}

void MultiLimitCurvePanel::forceDisp()
{
    if (i_propAdj)
        _initInkList();
    else
        _clearInkList();
}

void MultiLimitCurvePanel::_initInkList()
{
    cmn::StoppableList* list = _list();
    // Clearing and filling would otherwise be reported as selection changes.
    list->stopListener();
    list->clear();
    for (const QString& name : i_sInkName_m)
        list->addItem(name);
    list->startListener();
}

void MultiLimitCurvePanel::_clearInkList()
{
    cmn::StoppableList* list = _list();
    list->stopListener();
    list->clear();
    list->startListener();
}

// Makes the state just saved the new undo point, so undo goes back to the last save and not to the
// moment the set was chosen.
void MultiLimitCurvePanel::forcePropertyUpdate()
{
    if (i_propAdj) {
        std::unique_ptr<AbTextProperty> copy = i_propAdj->clone();
        if (auto* curve = dynamic_cast<AbPropCurve*>(copy.get())) {
            copy.release();
            i_propPreAdj = std::shared_ptr<AbPropCurve>(curve);
        }
    }
    // This may run on a worker thread, and widgets may be touched only on the GUI thread, so the
    // repaint is queued there. The guarded pointer covers a panel deleted in the meantime.
    QPointer<MultiLimitCurvePanel> self(this);
    QMetaObject::invokeMethod(
        this, [self] { if (self) self->_repaint(); }, Qt::QueuedConnection);
}

void MultiLimitCurvePanel::forceReflectProperty(const std::shared_ptr<AbPropCurve>& dst)
{
    if (!i_propAdj || !dst)
        return;
    // Copies every ink of the map, not just the selected one, and for both limits.
    for (const Keys& keys : i_sKey_m)
        for (int s : {0, 1}) {
            dst->setCurve(keys.curve[s], i_propAdj->getCurve(keys.curve[s]));
            dst->setControls(keys.ctrl[s], i_propAdj->getControls(keys.ctrl[s]));
            dst->setInterpolationType(keys.supp[s], i_propAdj->getInterpolationType(keys.supp[s]));
        }
}

std::optional<QList<qint32>> MultiLimitCurvePanel::getCurveData(qint32 ink, int dim) const
{
    if (!i_propAdj || !i_sKey_m.contains(ink))
        return std::nullopt;
    // With the box off, just the selected ink is drawn. An empty target differs from every ink
    // code, so without a selection no curve is drawn.
    if (!i_bDspAllCurv && i_cdTarget != ink)
        return std::nullopt;
    // Here dim is the painter's segment number, with 1 for the primary. The other methods expect
    // the DIM constants.
    return i_propAdj->getCurve(i_sKey_m.value(ink).curve[_slot(dim == 1 ? AbPropCurve::DIM_1_2 : AbPropCurve::DIM_3_4)]);
}

// The limit is the output of the control point at the highest input. Without a set, the ink or
// that point there is no value.
std::optional<qint32> MultiLimitCurvePanel::_endValue(qint32 ink, int dim) const
{
    if (!i_propAdj || !i_sKey_m.contains(ink))
        return std::nullopt;
    const std::optional<AbPropCurve::Controls> c = i_propAdj->getControls(i_sKey_m.value(ink).ctrl[_slot(dim)]);
    if (!c || !c->contains(i_propAdj->getInputMax()))
        return std::nullopt;
    return c->value(i_propAdj->getInputMax()).y();
}

// Gives a limit without an end point the one of the default curve, so merely selecting an ink can
// write to the set. The caller must make sure that a set is present.
void MultiLimitCurvePanel::_repairEnd(qint32 ink, int dim)
{
    if (_endValue(ink, dim))
        return;
    const std::optional<AbPropCurve::Curve> def = i_propAdj->getDefaultLimitCurve(ink, dim);
    const int inMax = i_propAdj->getInputMax();
    // The entry at inMax is read below, so an inMax of 79 needs at least 80 entries.
    if (!def || def->size() <= inMax)
        return;
    const Keys keys = i_sKey_m.value(ink);
    AbPropCurve::Controls c = i_propAdj->getControls(keys.ctrl[_slot(dim)]).value_or(AbPropCurve::Controls());
    // The straight-line calculation refuses points that do not start at 0, so a missing start is
    // added as well.
    if (!c.contains(0))
        c.insert(0, QPoint(0, def->at(0)));
    c.insert(inMax, QPoint(inMax, def->at(inMax)));
    i_propAdj->setControls(keys.ctrl[_slot(dim)], c);
    if (const auto curve = i_itpAlg->calcCurve(c, inMax, i_propAdj->getOutputMax()))
        i_propAdj->setCurve(keys.curve[_slot(dim)], curve);
}

double MultiLimitCurvePanel::getPrimaryPercent(qint32 ink) const
{
    const std::optional<qint32> y12 = _endValue(ink, AbPropCurve::DIM_1_2);
    if (!y12)
        return 0.0;
    // Rounds to whole tenths first and then divides: with an output maximum of 1000, an end value
    // of 725 gives 72.5.
    return nearest(*y12 / i_dSliderAdjust) / 10.0;
}

void MultiLimitCurvePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    // The list sits inside a pane that carries the name, so the event source is also compared with
    // the list itself.
    if (source == _list() || name == L(LST_INKS))
        _processInkListSelectionChanged();
    else if (name == L(SDR_PRIMARY))
        _processPrimaryColorAdjust();
    else if (name == L(SPI_PRIMARY))
        _processPrimaryColorAdjustValue();
    else if (name == L(SDR_TERTIARY))
        _processTertiaryColorAdjust();
    else if (name == L(SPI_TERTIARY))
        _processTertiaryColorAdjustValue();
    else if (name == L(CHK_DSP)) {
        if (auto* box = dynamic_cast<cmn::StoppableCheckBox*>(source))
            i_bDspAllCurv = box->isChecked();
        _repaint();
    } else if (name == L(BTN_DFLT))
        _processDefaultActionPerformed();
    else if (name == L(BTN_UNDO))
        _processUndoActionPerformed();
}

void MultiLimitCurvePanel::_repaint()
{
    if (StrategicViewer* viewer = _viewer())
        viewer->update();
}

void MultiLimitCurvePanel::_processInkListSelectionChanged()
{
    i_cdTarget.reset();
    cmn::StoppableList* list = _list();
    const int row = list->getSelectedIndex();
    if (row >= 0) {
        const QString name = list->item(row)->text();
        // The list holds names alone, so the code is looked up by text; if two inks share a name,
        // the first match is taken.
        for (auto it = i_sInkName_m.cbegin(); it != i_sInkName_m.cend(); ++it)
            if (*it == name) {
                i_cdTarget = it.key();
                break;
            }
    }
    if (i_cdTarget && i_propAdj) {
        // Repair comes before display, because the display reads the end points and clears the
        // field of a missing one.
        _repairEnd(*i_cdTarget, AbPropCurve::DIM_1_2);
        _repairEnd(*i_cdTarget, AbPropCurve::DIM_3_4);
        _dispAdjustValue(_endValue(*i_cdTarget, AbPropCurve::DIM_1_2), _endValue(*i_cdTarget, AbPropCurve::DIM_3_4));
        _setSliderEnable(true);
    } else {
        _dispAdjustValue(std::nullopt, std::nullopt);
        _setSliderEnable(false);
    }
    _repaint();
}

// Shows both limits without writing to the set. The primary comes first because the tertiary is
// scaled by it; a missing primary leaves v at 0, so the tertiary shows 0 too.
void MultiLimitCurvePanel::_dispAdjustValue(const std::optional<qint32>& y12, const std::optional<qint32>& y34)
{
    _stopListener();
    double v = 0;
    if (y12) {
        v = nearest(*y12 / i_dSliderAdjust);
        _slider(SDR_PRIMARY)->setValue(static_cast<int>(v));
        _spinner(SPI_PRIMARY)->setValue(v / 10.0);
    } else {
        _slider(SDR_PRIMARY)->setValue(0);
        _spinner(SPI_PRIMARY)->getTextField()->clear();
    }
    if (y34) {
        // With an output maximum of 2000, end values of 1600 and 1000 give 800 and 500 steps. The
        // tertiary becomes 500 * 800 / 1000 = 400, shown as 40.0 percent beside a primary of 80.0.
        const double t = nearest(*y34 / i_dSliderAdjust) * v / 1000.0;
        _slider(SDR_TERTIARY)->setValue(static_cast<int>(t));
        _spinner(SPI_TERTIARY)->setValue(t / 10.0);
    } else {
        _slider(SDR_TERTIARY)->setValue(0);
        _spinner(SPI_TERTIARY)->getTextField()->clear();
    }
    _startListener();
}

// Inserting at an existing key replaces the point, so the end moves and the other points stay. The
// curve is then recalculated from the points to keep the two in step. A limit without control
// points is left alone.
void MultiLimitCurvePanel::_setEndPoint(qint32 ink, int dim, qint32 y)
{
    const Keys keys = i_sKey_m.value(ink);
    const int inMax = i_propAdj->getInputMax();
    std::optional<AbPropCurve::Controls> c = i_propAdj->getControls(keys.ctrl[_slot(dim)]);
    if (!c)
        return;
    c->insert(inMax, QPoint(inMax, y));
    i_propAdj->setControls(keys.ctrl[_slot(dim)], c);
    if (const auto curve = i_itpAlg->calcCurve(c, inMax, i_propAdj->getOutputMax()))
        i_propAdj->setCurve(keys.curve[_slot(dim)], curve);
}

// The slider counts tenths of a percent, so 400 puts 40.0 in the spinner. The set gets the value
// in output units.
void MultiLimitCurvePanel::_processPrimaryColorAdjust()
{
    if (!i_propAdj || !i_cdTarget)
        return;
    const int s = _slider(SDR_PRIMARY)->value();
    const qint32 y = static_cast<qint32>(nearest(s * i_dSliderAdjust));
    _stopListener();
    _spinner(SPI_PRIMARY)->setValue(s / 10.0);
    _startListener();
    _setPrimary(y);
}

// The reverse of the slider handler: the spinner's percentage times 10 is the slider position.
void MultiLimitCurvePanel::_processPrimaryColorAdjustValue()
{
    if (!i_propAdj || !i_cdTarget)
        return;
    const double p = _spinner(SPI_PRIMARY)->getNumber().toDouble();
    const qint32 y = static_cast<qint32>(nearest(p * 10 * i_dSliderAdjust));
    _stopListener();
    _slider(SDR_PRIMARY)->setValue(static_cast<int>(p * 10));
    _startListener();
    _setPrimary(y);
}

// The stored tertiary curve stays as it is, being relative to the primary; just its displayed
// percentage changes. The end point is written first because the display reads it back.
void MultiLimitCurvePanel::_setPrimary(qint32 y)
{
    _setEndPoint(*i_cdTarget, AbPropCurve::DIM_1_2, y);
    _dispAdjustTertialy();
    _repaint();
}

// If the primary drops from 80.0 to 40.0 while the tertiary is stored at half, the tertiary
// display goes from 40.0 to 20.0.
void MultiLimitCurvePanel::_dispAdjustTertialy()
{
    const std::optional<qint32> y12 = _endValue(*i_cdTarget, AbPropCurve::DIM_1_2);
    const std::optional<qint32> y34 = _endValue(*i_cdTarget, AbPropCurve::DIM_3_4);
    if (!y12 || !y34)
        return;
    _stopListener();
    const double a = nearest(*y12 / i_dSliderAdjust);
    const double b = nearest(*y34 / i_dSliderAdjust);
    const double t = b * a / 1000.0;
    _slider(SDR_TERTIARY)->setValue(static_cast<int>(t));
    _spinner(SPI_TERTIARY)->setValue(t / 10.0);
    _startListener();
}

void MultiLimitCurvePanel::_processTertiaryColorAdjust()
{
    if (!i_propAdj || !i_cdTarget)
        return;
    // _adjustTertiary reads the spinners, so the slider's value has to reach the spinner first.
    _stopListener();
    _spinner(SPI_TERTIARY)->setValue(_slider(SDR_TERTIARY)->value() / 10.0);
    _startListener();
    _adjustTertiary();
    _repaint();
}

void MultiLimitCurvePanel::_processTertiaryColorAdjustValue()
{
    if (!i_propAdj || !i_cdTarget)
        return;
    _adjustTertiary();
    _repaint();
}

// Turns the two displayed percentages into the stored relative value and writes the tertiary end
// point.
void MultiLimitCurvePanel::_adjustTertiary()
{
    _stopListener();
    const double p = _spinner(SPI_PRIMARY)->getNumber().toDouble();
    double t = _spinner(SPI_TERTIARY)->getNumber().toDouble();
    // The tertiary may not exceed the primary. This also forces it to 0 when the primary is 0, so
    // the division below does not meet a zero divisor.
    if (t > p) {
        _spinner(SPI_TERTIARY)->setValue(p);
        t = p;
    }
    _slider(SDR_TERTIARY)->setValue(static_cast<int>(t * 10));
    // A tertiary of 40 under a primary of 80 gives 400 / 800 * 1000 = 500 steps, which is output
    // 1000 for a maximum of 2000. _dispAdjustValue reverses this.
    const qint32 y = (p == 0 && t == 0) ? 0 : static_cast<qint32>(nearest((t * 10) / (p * 10) * 1000 * i_dSliderAdjust));
    // Always straight lines.
    _setEndPoint(*i_cdTarget, AbPropCurve::DIM_3_4, y);
    _startListener();
}

void MultiLimitCurvePanel::_processDefaultActionPerformed()
{
    if (!i_propAdj || !i_cdTarget)
        return;
    const int inMax = i_propAdj->getInputMax();
    std::optional<AbPropCurve::Curve> curves[2];
    // Both default curves are checked before anything is written, so a missing or short one leads
    // to the warning with the set unchanged.
    for (int dim : {AbPropCurve::DIM_1_2, AbPropCurve::DIM_3_4}) {
        curves[_slot(dim)] = i_propAdj->getDefaultLimitCurve(*i_cdTarget, dim);
        if (!curves[_slot(dim)] || curves[_slot(dim)]->size() <= inMax) {
            EditorControler::getInstance().showWarning(
                MsgLocalizer::getInstance().getString(L(AbCurvePanel::MSG_NO_DEFAULT)));
            return;
        }
    }
    const Keys keys = i_sKey_m.value(*i_cdTarget);
    for (int s : {0, 1}) {
        i_propAdj->setCurve(keys.curve[s], curves[s]);
        // The default curve is stored as it is, while its control points are reduced to the two
        // ends. The next edit of a limit therefore recalculates its curve as a line between them.
        AbPropCurve::Controls c;
        c.insert(0, QPoint(0, 0));
        c.insert(inMax, QPoint(inMax, curves[s]->at(inMax)));
        i_propAdj->setControls(keys.ctrl[s], c);
    }
    _dispAdjustValue(_endValue(*i_cdTarget, AbPropCurve::DIM_1_2), _endValue(*i_cdTarget, AbPropCurve::DIM_3_4));
    _repaint();
}

// Restores both limits of the selected ink from the undo point; other inks keep their edits. The
// undo point itself is not used up, so this can be repeated.
void MultiLimitCurvePanel::_processUndoActionPerformed()
{
    if (!i_propAdj || !i_cdTarget || !i_propPreAdj)
        return;
    const Keys keys = i_sKey_m.value(*i_cdTarget);
    for (int s : {0, 1}) {
        i_propAdj->setCurve(keys.curve[s], i_propPreAdj->getCurve(keys.curve[s]));
        i_propAdj->setControls(keys.ctrl[s], i_propPreAdj->getControls(keys.ctrl[s]));
    }
    _dispAdjustValue(_endValue(*i_cdTarget, AbPropCurve::DIM_1_2), _endValue(*i_cdTarget, AbPropCurve::DIM_3_4));
    _repaint();
}

} // namespace rip
