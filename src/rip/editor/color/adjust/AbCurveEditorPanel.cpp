/*
 * Runs an interactive curve editor in which mouse, keyboard, spinners and buttons all act on one
 * shared editing core, i_core. The core holds the curve set, the inks, the target inks and the
 * active points; this class turns events into core calls and then updates the spinners and the
 * viewer. Widget events arrive in update() and are told apart by object name, while the mouse, key
 * and focus adapters are given this panel to call. _createComponents() must run first, because
 * widgets are later found by name, and _setCurveTarget() then fits painters, limits and sizes to
 * the set. forcePropertyUpdate() has the core commit the edits.
 */
#include "rip/editor/color/adjust/AbCurveEditorPanel.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/WidgetLayout.h"
#include "rip/editor/color/adjust/InkListNoSelectListener.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/adjust/ColorAdjustCurvePainter.h"
#include "rip/editor/color/adjust/CurveBaseViewerPainter.h"
#include "rip/editor/color/adjust/CurveFocusAdapter.h"
#include "rip/editor/color/adjust/CurveMotionPainter.h"
#include "rip/editor/color/adjust/CurveMouseAdapter.h"
#include "rip/editor/color/adjust/FramePainter.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/ui/BorderFactory.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/viewer/StrategicViewer.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

AbCurveEditorPanel::AbCurveEditorPanel(const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane)
{
    // The lambda calls the virtual method when a default is requested, not now, so after
    // construction it reaches the subclass version.
    i_core.setDefaultCurve([this](qint32 ink) { return _getDefaultCurve(ink); });
}

AbCurveEditorPanel::~AbCurveEditorPanel()
{
    // The viewer holds plain pointers to painters that this panel owns. They are removed here,
    // before the members are destroyed, so that the viewer cannot draw with a deleted painter. The
    // check covers a panel whose components were never created.
    if (StrategicViewer* viewer = _getViewer())
        viewer->clearPainter();
}

StrategicViewer* AbCurveEditorPanel::_getViewer() const
{
    // Gives null if the component is missing or of another class. The other lookup helpers below
    // behave the same way.
    return dynamic_cast<StrategicViewer*>(i_mprCmp.getComponent(L(VWR_CRV)));
}

NumberSpinnerEx* AbCurveEditorPanel::_spinner(const char* name) const
{
    return dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(L(name)));
}

cmn::StoppableRadioButton* AbCurveEditorPanel::_radio(const char* name) const
{
    return dynamic_cast<cmn::StoppableRadioButton*>(i_mprCmp.getComponent(L(name)));
}

cmn::StoppableCheckBox* AbCurveEditorPanel::_check(const char* name) const
{
    return dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(L(name)));
}

QPushButton* AbCurveEditorPanel::_button(const char* name) const
{
    return qobject_cast<QPushButton*>(i_mprCmp.getComponent(L(name)));
}

void AbCurveEditorPanel::_createComponents()
{
    // The viewer is 6 larger than the curve, leaving 3 on each side, and the frame and base sizes
    // below step down from it. For a curve size of 256 they would be 262, 260 and 258.
    const int full = CURVE_SIZE + 6;
    StrategicViewer* viewer = StrategicViewerFactory::getInstance().create(L(VWR_CRV), full, full);
    viewer->setMinimumSize(full, full);
    // A click must give the viewer the keyboard focus, or the key listener added below would
    // receive nothing.
    viewer->setFocusPolicy(Qt::ClickFocus);
    i_mprCmp.addComponent(viewer);
    LabelFactory& labels = LabelFactory::getInstance();
    for (const char* name : {LBL_IN, LBL_OUT, LBL_SUPP})
        i_mprCmp.addComponent(labels.create(L(name)));
    for (const char* name : {SPI_IN, SPI_OUT}) {
        NumberSpinnerEx* spinner = NumberSpinnerExFactory::getInstance().create(L(name), this, 0, 4);
        spinner->setMinimum(0);
        // Starting limit while no set is loaded; _setCurveTarget() replaces it with the limits of
        // the set.
        spinner->setMaximum(255);
        i_mprCmp.addComponent(spinner);
    }
    for (const char* name : {BTN_ADD, BTN_UPDT, BTN_DFLT, BTN_UNDO})
        i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(name), this));
    i_grpSupp = RadioButtonGroupFactory::getInstance().create({L(RDO_SPLI), L(RDO_LINE)}, this);
    // Parented to the panel so that it is deleted together with it; the buttons are registered one
    // by one because lookup goes by button name.
    i_grpSupp->setParent(this);
    for (QAbstractButton* button : i_grpSupp->buttons())
        i_mprCmp.addComponent(button);
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_DPRV), this));

    const int frame = CURVE_SIZE + 4;
    const int base = CURVE_SIZE + 2;
    i_paintFrame = std::make_unique<FramePainter>(frame);
    i_paintCurveBase = std::make_unique<CurveBaseViewerPainter>(base, QPoint(1, 1));
    viewer->addPainter(i_paintFrame.get());
    viewer->addPainter(i_paintCurveBase.get());
    i_lsnrMouse = std::make_shared<CurveMouseAdapter>(this);
    // One less than the curve size, because positions count from 0: with 256 elements the last one
    // is 255.
    i_lsnrMouse->setArea(QSize(CURVE_SIZE - 1, CURVE_SIZE - 1));
    // One adapter takes both presses and movements, so a whole drag passes through the same
    // object.
    viewer->addMouseListener(i_lsnrMouse);
    viewer->addMouseMotionListener(i_lsnrMouse);
    i_lsnrKey = std::make_shared<CurveKeyAdapter>(this);
    viewer->addKeyListener(i_lsnrKey);
    i_lsnrFocus = new CurveFocusAdapter(this, viewer);
    viewer->installEventFilter(i_lsnrFocus);
    // Uses the same (2, 2) offset as the curve painters, so a curve drawn during a drag lines up
    // with the one painted normally.
    i_motionPaint = std::make_unique<CurveMotionPainter>(viewer, QPoint(2, 2));
}

void AbCurveEditorPanel::_putInk(QMap<qint32, CurveEditCore::Ink>& inks, qint32 code, const QString& name,
                           const QString& curveKey, const QString& ctrlKey, const QString& suppKey) const
{
    // A code that is already present has its entry replaced.
    inks.insert(code, CurveEditCore::Ink{name, curveKey, ctrlKey, suppKey});
}

void AbCurveEditorPanel::_setCurveTarget(std::unique_ptr<CurveSetAccess> set)
{
    StrategicViewer* viewer = _getViewer();
    QSize size(CURVE_SIZE + 6, CURVE_SIZE + 6);
    if (set) {
        // The limits are read before the set is moved into the core, since the local pointer is
        // null after the move.
        const int inElm = set->getInputElements();
        const int outElm = set->getOutputElements();
        const int inMax = set->getInputMax();
        const int outMax = set->getOutputMax();
        i_core.setTarget(std::move(set));
        const int d = i_core.getOutputDot();
        _setEnabled(true);
        // The order matters: the ink map needs the new target, and the painters are created one
        // pair per ink in that map.
        _initInkMap();
        _initCurvePainter();
        size = QSize(inElm + 6, outElm + 6);
        _spinner(SPI_IN)->setMaximum(inMax);
        // The spinner counts output in steps of d, not in raw values: a maximum of 1020 with d = 4
        // gives a spinner limit of 255.
        _spinner(SPI_OUT)->setMaximum(outMax / d);
        i_lsnrMouse->setArea(QSize(inElm - 1, outElm - 1));
        i_paintFrame->setCanvasSize(inElm + 4);
        i_paintCurveBase->setCanvasSize(inElm + 2);
    } else {
        // Without a set the controls are disabled, the curve painters are dropped and every size
        // and limit returns to its starting value.
        i_core.setTarget(nullptr);
        _setEnabled(false);
        _clearCurvePainter();
        _spinner(SPI_IN)->setMaximum(255);
        _spinner(SPI_OUT)->setMaximum(255);
        i_lsnrMouse->setArea(QSize(CURVE_SIZE - 1, CURVE_SIZE - 1));
        i_paintFrame->setCanvasSize(CURVE_SIZE + 4);
        i_paintCurveBase->setCanvasSize(CURVE_SIZE + 2);
    }
    // Equal minimum, maximum and preferred sizes keep the layout from stretching the viewer away
    // from the curve's own scale.
    viewer->setMinimumSize(size);
    viewer->setMaximumSize(size);
    viewer->setPreferredSize(size);
    // Comes after _setEnabled(true) on purpose: it turns the point controls off again until an ink
    // has been chosen. As a virtual call it also resets the additions of a subclass.
    _setDefault();
    viewer->update();
}

void AbCurveEditorPanel::forcePropertyUpdate()
{
    i_core.commit();
    _repaintLater();
}

void AbCurveEditorPanel::_repaintLater()
{
    // The queued lambda runs later from the event loop, when the panel may already be gone, so it
    // holds a guarded pointer and looks the viewer up afresh.
    QPointer<AbCurveEditorPanel> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                if (StrategicViewer* viewer = self->_getViewer())
                    viewer->update();
        },
        Qt::QueuedConnection);
}

void AbCurveEditorPanel::_clearCurvePainter()
{
    // Painters leave the viewer before the vectors are cleared, because clearing deletes them and
    // the viewer would keep dangling pointers.
    if (StrategicViewer* viewer = _getViewer()) {
        for (const auto& p : i_paintCurve)
            viewer->removePainter(p.get());
        for (const auto& p : i_paintPreCurve)
            viewer->removePainter(p.get());
    }
    i_paintCurve.clear();
    i_paintPreCurve.clear();
}

void AbCurveEditorPanel::_initCurvePainter()
{
    // Without this, each new target would add its painters on top of those of the previous one.
    _clearCurvePainter();
    StrategicViewer* viewer = _getViewer();
    const int d = i_core.getOutputDot();
    // Kept as one local map so that cbegin() and cend() belong to the same container.
    const QMap<qint32, CurveEditCore::Ink> inks = i_core.getInks();
    for (auto it = inks.cbegin(); it != inks.cend(); ++it) {
        const QColor colour = ColorLiteral::getInkColor(it.key());
        // Each ink gets two painters, a solid one and a dotted one for its previous curve, so four
        // inks lead to eight painters.
        auto solid = std::make_unique<ColorAdjustCurvePainter>(this, it.key(), colour, false, QPoint(2, 2));
        auto dotted = std::make_unique<ColorAdjustCurvePainter>(this, it.key(), colour, true, QPoint(2, 2));
        solid->setOutputDotValue(d);
        dotted->setOutputDotValue(d);
        viewer->addPainter(solid.get());
        viewer->addPainter(dotted.get());
        i_paintCurve.push_back(std::move(solid));
        i_paintPreCurve.push_back(std::move(dotted));
    }
    i_motionPaint->setOutputDotValue(d);
}

void AbCurveEditorPanel::_refresh()
{
    // The spinners are refreshed together with the drawing because a command may have moved,
    // replaced or removed the active point.
    displayControlPoint(i_core.getShownPoint());
    if (StrategicViewer* viewer = _getViewer())
        viewer->update();
}

void AbCurveEditorPanel::displayControlPoint(const std::optional<QPoint>& point)
{
    NumberSpinnerEx* in = _spinner(SPI_IN);
    NumberSpinnerEx* out = _spinner(SPI_OUT);
    // The listeners are stopped while the values are filled in, so that showing a point is not
    // taken for user input.
    in->stopListener();
    out->stopListener();
    if (point) {
        in->setValue(point->x());
        // The stored output is divided by the dot value: 400 with a dot of 4 shows 100, and so
        // does 402, since integer division drops the rest.
        out->setValue(point->y() / i_core.getOutputDot());
    } else {
        // The fields are emptied instead of set to 0, because 0 is a valid coordinate.
        in->getTextField()->clear();
        out->getTextField()->clear();
    }
    in->startListener();
    out->startListener();
}

void AbCurveEditorPanel::enableControlEdit(bool enabled)
{
    // Covers just the controls that act on a point. Interpolation, previous display, default and
    // undo keep their state, unlike in _setEnabled().
    for (const char* name : {SPI_IN, SPI_OUT, BTN_ADD, BTN_UPDT})
        if (QWidget* w = i_mprCmp.getComponent(L(name)))
            w->setEnabled(enabled);
}

void AbCurveEditorPanel::_setEnabled(bool enabled)
{
    for (const char* name : {SPI_IN, SPI_OUT, BTN_ADD, BTN_UPDT, RDO_SPLI, RDO_LINE, CHK_DPRV, BTN_DFLT, BTN_UNDO})
        if (QWidget* w = i_mprCmp.getComponent(L(name)))
            w->setEnabled(enabled);
}

void AbCurveEditorPanel::clearActiveCtrlAll()
{
    i_core.clearActive();
    displayControlPoint(std::nullopt);
}

void AbCurveEditorPanel::_setDefault()
{
    i_core.setDisplayPrevious(false);
    // The core has been told directly, so the box is changed quietly to avoid reporting the same
    // change again through update().
    _check(CHK_DPRV)->setCheckedQuietly(false);
    cmn::StoppableRadioButton* line = _radio(RDO_LINE);
    // With the listener stopped, checking the button does not call setInterpolation(); the core
    // gets its starting type through chooseInterpolation() below.
    line->stopListener();
    line->setChecked(true);
    line->startListener();
    i_core.chooseInterpolation(AbPropCurve::SUPP_LINE);
    displayControlPoint(std::nullopt);
    enableControlEdit(false);
}

void AbCurveEditorPanel::_selectInterpolationBtn(qint32 type)
{
    // Other types, such as SUPP_NONE, leave both buttons as they are, yet the targets are still
    // transformed.
    if (type == AbPropCurve::SUPP_SPLINE)
        _radio(RDO_SPLI)->setChecked(true);
    else if (type == AbPropCurve::SUPP_LINE)
        _radio(RDO_LINE)->setChecked(true);
    i_core.transformTargets();
}

void AbCurveEditorPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    // A null source gets an empty name, which matches no branch. Renaming a component without
    // changing its literal here would leave it without a handler.
    const QString name = source != nullptr ? source->objectName() : QString();
    if (name == u"bt503o021")
        _processControlUpdateActionPerformed();
    else if (name == u"bt504o006")
        _processControlAddActionPerformed();
    else if (name == u"rb503p115")
        _processSplineSupplementSelected();
    else if (name == u"rb504p116")
        _processLineSupplementSelected();
    else if (name == u"cb508p135")
        _processDisplayPreviousChanged(dynamic_cast<cmn::StoppableCheckBox*>(source));
    else if (name == u"bt505o008")
        _processDefaultActionPerformed();
    else if (name == u"bt506o003")
        _processUndoActionPerformed();
    (void)event;
}

void AbCurveEditorPanel::_processControlAddActionPerformed()
{
    const qint32 x = _spinner(SPI_IN)->getNumber().toInt();
    const qint32 row = _spinner(SPI_OUT)->getNumber().toInt();
    // The spinner row goes to the core undivided and unmultiplied, as displayed. The spinners keep
    // the typed values, since this only repaints the viewer.
    i_core.add(x, row);
    _getViewer()->update();
}

void AbCurveEditorPanel::_processControlUpdateActionPerformed()
{
    const qint32 x = _spinner(SPI_IN)->getNumber().toInt();
    const qint32 row = _spinner(SPI_OUT)->getNumber().toInt();
    i_core.updateActive(x, row);
    // Showing the point again replaces the typed numbers with the position the core actually
    // holds.
    _refresh();
}

void AbCurveEditorPanel::_processDefaultActionPerformed()
{
    // Leaves early so that the warning about a missing default does not appear when no set is
    // loaded.
    if (i_core.getSet() == nullptr)
        return;
    if (!i_core.setDefault())
        EditorControler::getInstance().showWarning(MsgLocalizer::getInstance().getString(L(MSG_NO_DEFAULT)));
    _refresh();
}

void AbCurveEditorPanel::_processUndoActionPerformed()
{
    i_core.undo();
    _refresh();
}

void AbCurveEditorPanel::_processDisplayPreviousChanged(cmn::StoppableCheckBox* box)
{
    // The caller passes the result of a dynamic_cast, which is null when the source is not a check
    // box.
    if (box == nullptr)
        return;
    i_core.setDisplayPrevious(box->isChecked());
    _getViewer()->update();
}

void AbCurveEditorPanel::_processLineSupplementSelected()
{
    // With no set loaded there is no curve to change, so the core is not called.
    if (i_core.getSet() == nullptr)
        return;
    i_core.setInterpolation(AbPropCurve::SUPP_LINE);
    _getViewer()->update();
}

void AbCurveEditorPanel::_processSplineSupplementSelected()
{
    if (i_core.getSet() == nullptr)
        return;
    i_core.setInterpolation(AbPropCurve::SUPP_SPLINE);
    _getViewer()->update();
}

// ------------------------------------------------------------------ curve commands

void AbCurveEditorPanel::setControlPoint(const QPoint& point)
{
    // Taking the focus on a press lets the key presses that follow act on the chosen point.
    if (StrategicViewer* viewer = _getViewer())
        viewer->setFocus(Qt::MouseFocusReason);
    i_core.press(point);
    displayControlPoint(i_core.getShownPoint());
}

void AbCurveEditorPanel::movingControlPoint(const QPoint& point)
{
    // The core returns the curves that changed, and just these are redrawn by the motion painter,
    // without a full viewer update per mouse move. An empty result leaves the spinners untouched.
    const QList<CurveEditCore::Motion> drawn = i_core.drag(point);
    for (const CurveEditCore::Motion& m : drawn)
        i_motionPaint->redrawCurve(m.curve, m.active, m.ink);
    if (!drawn.isEmpty())
        displayControlPoint(i_core.getShownPoint());
}

void AbCurveEditorPanel::releaseControlPoint()
{
    i_core.release();
    // The motion painter drops its last drawn curve before the full repaint, which then shows the
    // finished state through the normal painters.
    i_motionPaint->clearPreCurve();
    _getViewer()->update();
}

void AbCurveEditorPanel::_moveActiveControlPoint(int dx, int dy)
{
    // Without an active point there is nothing to move, and the repaint is saved as well.
    if (i_core.getActivePoints().isEmpty())
        return;
    i_core.move(dx, dy);
    _refresh();
}

void AbCurveEditorPanel::changeActiveControlPointToLeft()
{
    i_core.changeActiveToLeft();
    _refresh();
}

void AbCurveEditorPanel::changeActiveControlPointToRight()
{
    i_core.changeActiveToRight();
    _refresh();
}

void AbCurveEditorPanel::deleteActiveControlPoint()
{
    i_core.deleteActive();
    _refresh();
}

void AbCurveEditorPanel::gainedCurveFocus()
{
    // The call changes the frame painter's state; the border on screen follows with the repaint.
    i_paintFrame->frameON();
    _getViewer()->update();
}

void AbCurveEditorPanel::lostCurveFocus()
{
    i_paintFrame->frameOFF();
    _getViewer()->update();
}

// ------------------------------------------------------------------ ink list

void AbCurveEditorPanel::_createInkList(int rows)
{
    // Optional part: panels that do not call this have no ink components, which is why the ink
    // helpers below check for null.
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_INKS)));
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_DSP), this));
    cmn::ListPane* pane = ListPaneFactory::getInstance().create(L(LST_INKS), this, rows);
    // Allows several inks to be selected, so that one edit can act on more than one curve.
    pane->getList()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pane->getList()->addListSelectionListener(std::make_shared<InkListNoSelectListener>(this));
    pane->getList()->startListener();
    i_mprCmp.addComponent(pane);
}

cmn::StoppableList* AbCurveEditorPanel::_inkList() const
{
    auto* pane = dynamic_cast<cmn::ListPane*>(i_mprCmp.getComponent(L(LST_INKS)));
    return pane != nullptr ? pane->getList() : nullptr;
}

bool AbCurveEditorPanel::_isInkList(QObject* source) const
{
    cmn::StoppableList* list = _inkList();
    // Accepts the list itself or a source carrying its object name; false when the panel has no
    // ink list.
    return source != nullptr && list != nullptr && (source == list || source->objectName() == u"lt501____");
}

void AbCurveEditorPanel::_fillInkList()
{
    cmn::StoppableList* list = _inkList();
    if (list == nullptr)
        return;
    // Stopped during the refill so that clearing and adding rows is not handled as a change of
    // selection.
    list->stopListener();
    list->clear();
    for (const CurveEditCore::Ink& ink : i_core.getInks())
        list->addItem(ink.name);
    list->startListener();
}

void AbCurveEditorPanel::_emptyInkList()
{
    cmn::StoppableList* list = _inkList();
    if (list == nullptr)
        return;
    // The listener stays stopped once the list has been emptied; the next _fillInkList() starts it
    // again.
    list->stopListener();
    if (list->count() > 0)
        list->clear();
}

void AbCurveEditorPanel::_selectInksFromList()
{
    cmn::StoppableList* list = _inkList();
    QStringList names;
    if (list != nullptr)
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected())
                names << list->item(row)->text();
    // Replaces the targets by the selected names; no selection, or no list at all, passes an empty
    // list.
    i_core.selectInkNames(names);
    displayControlPoint(std::nullopt);
    if (!i_core.getTargets().isEmpty()) {
        enableControlEdit(true);
        const qint32 type = i_core.getFirstTargetType();
        _selectInterpolationBtn(type);
        // The first target's type is applied to the whole selection, so the buttons hold for every
        // target: if the first ink uses a spline and the second a line, the spline is applied to
        // both.
        i_core.applyTypeToTargets(type);
    } else {
        enableControlEdit(false);
        // Matches neither button, so the last choice stays visible while nothing is selected.
        _selectInterpolationBtn(AbPropCurve::SUPP_NONE);
    }
    _getViewer()->update();
}

void AbCurveEditorPanel::_displayAllInksChanged(cmn::StoppableCheckBox* box)
{
    if (box == nullptr)
        return;
    i_core.setDisplayAll(box->isChecked());
    _getViewer()->update();
}

// The result tells the caller whether the source belonged to the ink list; on false the event is
// still open for other handlers.
bool AbCurveEditorPanel::_updateInkList(QObject* source)
{
    if (_isInkList(source))
        _selectInksFromList();
    else if (source != nullptr && source->objectName() == QLatin1String(CHK_DSP))
        _displayAllInksChanged(dynamic_cast<cmn::StoppableCheckBox*>(source));
    else
        return false;
    return true;
}

void AbCurveEditorPanel::_setInkListDefault()
{
    i_core.setDisplayAll(true);
    // Set quietly because the core already has the value from the line above.
    _check(CHK_DSP)->setCheckedQuietly(true);
}

void AbCurveEditorPanel::_setInkListEnabled(bool enabled)
{
    for (const char* name : {LST_INKS, CHK_DSP})
        if (QWidget* w = i_mprCmp.getComponent(QLatin1String(name)))
            w->setEnabled(enabled);
}

// Adding the widgets to the new box moves them into it, so this is meant to be called once, after
// _createInkList().
QWidget* AbCurveEditorPanel::_inkGroup() const
{
    auto* group = new QGroupBox();
    auto* inner = new QGridLayout(group);
    cmn::WidgetLayout::tightBox(inner);
    inner->addWidget(i_mprCmp.getComponent(L(LBL_INKS)), 0, 0);
    inner->addWidget(i_mprCmp.getComponent(L(LST_INKS)), 1, 0);
    inner->addWidget(i_mprCmp.getComponent(L(CHK_DSP)), 2, 0);
    return group;
}

// ------------------------------------------------------------------ layout

QGridLayout* AbCurveEditorPanel::_layoutCurveGroups(QWidget* inkGroup, int first)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    const auto box = [](std::initializer_list<QWidget*> widgets, int columns) {
        auto* group = new QGroupBox();
        auto* inner = new QGridLayout(group);
        cmn::WidgetLayout::tightBox(inner);
        int i = 0;
        for (QWidget* w : widgets) {
            // Fills row by row: with two columns, the third widget (i = 2) goes to row 1, column
            // 0.
            inner->addWidget(w, i / columns, i % columns);
            ++i;
        }
        return group;
    };
    // The curve with its buttons below it on the left; the inks and the groups of the point in
    // one column beside it, so that the page is no wider than the editor's colour tab.
    QList<QWidget*> column;
    // A null group is left out, so a panel without an ink list starts its column with the point
    // controls.
    if (inkGroup != nullptr)
        column.append(inkGroup);
    column << box({at(LBL_IN), at(SPI_IN), at(LBL_OUT), at(SPI_OUT), at(BTN_UPDT), at(BTN_ADD)}, 2)
           << box({at(LBL_SUPP), at(RDO_SPLI), at(RDO_LINE)}, 1) << box({at(CHK_DPRV)}, 1);
    grid->addWidget(at(VWR_CRV), first, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(box({at(BTN_DFLT), at(BTN_UNDO)}, 2), first + 1, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* right = new QVBoxLayout();
    right->setSpacing(4);
    for (QWidget* group : column)
        right->addWidget(group);
    right->addStretch(1);
    // The column spans three rows beside the curve. With first = 0 the curve is in row 0, its
    // buttons in row 1, and row 2 takes the spare height, which keeps the buttons close under the
    // curve.
    grid->addLayout(right, first, 1, 3, 1);
    grid->setRowStretch(first + 2, 1);
    // Column 2 holds no widget and absorbs spare width, so the curve and the groups stay together
    // on the left.
    grid->setColumnStretch(2, 1);
    return grid;
}

} // namespace rip
