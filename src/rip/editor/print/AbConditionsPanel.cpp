/*
 * Builds the print-settings tab and relays requests between the editor and the panels inside it.
 * Each concrete class finishes its own construction through _init(), which creates the panes and
 * panels and then the profile table. Panels register in one or both of two mutex-protected lists:
 * one receives targets and redraws, the other hears of profile changes. Reports from the panels
 * travel the other way, to the editor. After a new target, a redraw or a profile change, the
 * calibration tab is inserted or removed to match the current profile.
 */
#include "rip/editor/print/AbConditionsPanel.h"

#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/print/DeviceProfilePanel.h"
#include "rip/editor/print/IfConditionColleague.h"
#include "rip/editor/print/PrintModePanelFactory.h"
#include "rip/editor/print/SplitDivider.h"
#include "rip/editor/print/adjust/DeviceAdjustPanel.h"
#include "rip/editor/print/calibration/CalibrationPanel.h"
#include "rip/editor/print/profile/AbProfileInfoPanel.h"
#include "rip/editor/print/screen/RpAmScreenPanel.h"
#include "rip/editor/print/table/AbProfileTabler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QGridLayout>
#include <QSplitter>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Runs one step and hands whatever it throws to the exception handler, so that in the loops below
// a failing panel does not keep the next ones from being served.
template <class F>
void guarded(F f)
{
    try {
        f();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace

AbConditionsPanel::AbConditionsPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 method)
    : AbTabablePanel(name, pane)
    , i_mdtrRoot(editor)
    , i_idxMethod(method)
{
}

// Defined here because AbProfileTabler is only forward-declared in the header, and the unique_ptr
// needs the complete type to delete it.
AbConditionsPanel::~AbConditionsPanel() = default;

// Kept out of the base constructor, where the pure virtual _createLowerPanels() and _buildTable()
// have no override to reach yet. The table comes second because it is taken from i_pnlProf, which
// _createComponents() makes.
void AbConditionsPanel::_init()
{
    build();
    _buildTable();
}

// The printer number is read anew at every call, whereas the method is the one stored at
// construction.
AbDeviceProfileControler* AbConditionsPanel::getProfileControler() const
{
    return ClassUtil::getDeviceProfileControlerInstance(EditorControler::getInstance().getPrinterNo(), i_idxMethod);
}

// Returns a copy made under the lock. Callers loop over it with the mutex released, so a panel may
// add or remove colleagues during a call without deadlocking on the non-recursive mutex or
// disturbing the loop.
QList<IfConditionColleague*> AbConditionsPanel::getColleagues() const
{
    QMutexLocker guard(&i_lockClg);
    return i_clgThis_l;
}

QList<IfDeviceProfileRelatedColleague*> AbConditionsPanel::getDeviceProfileRelatedColleagues() const
{
    QMutexLocker guard(&i_lockClg);
    return i_clgProfRel_l;
}

// Duplicates are not filtered: a colleague added twice is called twice, and _removeColleague()
// drops both entries. The list holds plain pointers and owns nothing.
void AbConditionsPanel::_addColleague(IfConditionColleague* colleague)
{
    QMutexLocker guard(&i_lockClg);
    i_clgThis_l.append(colleague);
}

void AbConditionsPanel::_addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lockClg);
    i_clgProfRel_l.append(colleague);
}

void AbConditionsPanel::_removeColleague(IfConditionColleague* colleague)
{
    QMutexLocker guard(&i_lockClg);
    i_clgThis_l.removeAll(colleague);
}

void AbConditionsPanel::_removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lockClg);
    i_clgProfRel_l.removeAll(colleague);
}

// Despite the name, a panel enters just the lists whose interface it implements, perhaps neither.
// A null panel enters none.
void AbConditionsPanel::_addBoth(QWidget* panel)
{
    if (auto* c = dynamic_cast<IfConditionColleague*>(panel))
        _addColleague(c);
    if (auto* c = dynamic_cast<IfDeviceProfileRelatedColleague*>(panel))
        _addDeviceProfileRelatedColleague(c);
}

// The panes come first because the panels take them as constructor arguments. The profile panel is
// registered ahead of the lower panels, so it is the first to get targets and redraws; it is not
// in the profile-change list.
void AbConditionsPanel::_createComponents()
{
    i_tabTop = TabbedPaneFactory::getInstance().create(L(TAB_TOP), this);
    i_tabBtm = TabbedPaneFactory::getInstance().create(L(TAB_BTM), this);
    i_splVert = SplitPaneFactory::getInstance().create(L(SPL_VERT), this, Qt::Vertical, i_tabTop, i_tabBtm);
    i_mprCmp.addComponent(i_tabTop);
    i_mprCmp.addComponent(i_tabBtm);
    i_mprCmp.addComponent(i_splVert);

    i_pnlProf = new DeviceProfilePanel(this, L(PNL_PROF), i_tabTop, i_idxMethod);
    i_mprCmp.addComponent(i_pnlProf);
    _addColleague(i_pnlProf);

    _createLowerPanels();
}

void AbConditionsPanel::_createModeAndInfoPanels(bool color)
{
    i_pnlMode = PrintModePanelFactory::create(this, i_tabBtm, color);
    // The factory may return null, in which case the tab goes without a mode panel.
    if (i_pnlMode != nullptr) {
        i_mprCmp.addComponent(i_pnlMode);
        _addBoth(i_pnlMode);
    }
    if (color)
        i_pnlInfo = new ClProfileInfoPanel(this, L(PNL_INFO), i_tabBtm);
    else
        i_pnlInfo = new SpProfileInfoPanel(this, L(PNL_INFO), i_tabBtm);
    i_mprCmp.addComponent(i_pnlInfo);
    _addBoth(i_pnlInfo);
}

void AbConditionsPanel::_createDeviceAdjustPanel()
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    // i_pnlDev stays null on this path, so users of getDeviceAdjustPanel() must expect null.
    if (!model || !model->isDeviceAdjustable())
        return;
    i_pnlDev = new DeviceAdjustPanel(this, L(PNL_DEV), i_tabBtm);
    i_mprCmp.addComponent(i_pnlDev);
    _addBoth(i_pnlDev);
}

void AbConditionsPanel::_createCalibrationPanel()
{
    i_pnlCarib = new CalibrationPanel(this, L(PNL_CALIB), i_tabBtm);
    i_mprCmp.addComponent(i_pnlCarib);
    _addBoth(i_pnlCarib);
}

void AbConditionsPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_splVert, 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
}

void AbConditionsPanel::forceSetTarget(const std::shared_ptr<XmlPrint>& print)
{
    // Stored before the loop, so a panel that calls getTarget() while it is being served already
    // sees the new document.
    i_prmPrint = print;
    for (IfConditionColleague* c : getColleagues())
        guarded([&] { c->forceSetTarget(print); });
    // The calibration panel, being a colleague, was given the target in the loop; what remains is
    // to show or hide its tab.
    _dispCalibration(false);
}

void AbConditionsPanel::forceDisp()
{
    for (IfConditionColleague* c : getColleagues())
        guarded([&] { c->forceDisp(); });
    _dispCalibration(true);
}

// The panels are told before the editor, and the calibration tab is adjusted last. The separate
// guards let the later stages run even if an earlier one throws.
void AbConditionsPanel::reportProfileChanged()
{
    for (IfDeviceProfileRelatedColleague* c : getDeviceProfileRelatedColleagues())
        guarded([&] { c->forceDeviceProfileChanged(); });
    if (i_mdtrRoot != nullptr)
        guarded([&] { i_mdtrRoot->reportProfileChanged(); });
    _dispCalibration(false);
}

void AbConditionsPanel::reportPrintMarginChanged()
{
    if (i_mdtrRoot != nullptr)
        i_mdtrRoot->reportPrintMarginChanged();
}

void AbConditionsPanel::reportSpecialColorsetChanged()
{
    if (i_mdtrRoot != nullptr)
        i_mdtrRoot->reportSpecialColorsetChanged();
}

void AbConditionsPanel::_dispCalibration(bool full)
{
    if (i_pnlCarib == nullptr || i_tabBtm == nullptr)
        return;
    guarded([&] {
        // Stays null without a controller, a target or a matching profile, which counts as having
        // no calibrations.
        std::shared_ptr<DeviceProfile> profile;
        if (AbDeviceProfileControler* profiles = getProfileControler(); profiles != nullptr && i_prmPrint)
            profile = profiles->getProfileInfo(i_prmPrint->getDeviceProfileName());
        // An index of -1 means the tab is not shown. With two calibrations and index -1 the tab is
        // added; with none and index 3 it is removed; with none and index -1 nothing happens.
        const int index = i_tabBtm->indexOf(i_pnlCarib);
        if (profile && !profile->getCalibrations().isEmpty()) {
            if (index < 0) {
                // Adding or removing a page can change the current tab, so the listener is stopped
                // meanwhile. The page goes to the end, which is its proper place because every
                // _createLowerPanels() here makes it last.
                i_tabBtm->stopListener();
                i_tabBtm->addTab(i_pnlCarib, i_pnlCarib->objectName());
                i_tabBtm->startListener();
                ComponentLocalizer::getInstance().localizeFromComponent(i_pnlCarib);
            }
            if (full) {
                i_pnlCarib->forceSetTarget(i_prmPrint);
                i_pnlCarib->forceDisp();
            }
        } else if (index >= 0) {
            i_tabBtm->stopListener();
            // QTabWidget takes the page out without deleting it, so i_pnlCarib stays valid and can
            // be inserted again later.
            i_tabBtm->removeTab(index);
            i_tabBtm->startListener();
        }
    });
}

// Walks the component map and not the colleague lists, so any registered component with the
// property interface is reached. The test against this prevents endless recursion should the map
// hold this panel.
void AbConditionsPanel::forcePropertyUpdate()
{
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<IfPropertyManagedColleague*>(i_mprCmp.getComponent(name)); c != nullptr && c != this)
            guarded([&] { c->forcePropertyUpdate(); });
}

void AbConditionsPanel::forcePropertyDispose()
{
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<IfPropertyManagedColleague*>(i_mprCmp.getComponent(name)); c != nullptr && c != this)
            guarded([&] { c->forcePropertyDispose(); });
}

void AbConditionsPanel::loadProperty()
{
    loadDivider(i_splVert, PropEditorWindow::PRINT_SPLIT_V, DEFAULT_SPLIT);
    AbTabablePanel::loadProperty();
}

// Must use the same key as loadProperty(), or the stored divider position would not be found
// again.
void AbConditionsPanel::updateProperty()
{
    storeDivider(i_splVert, PropEditorWindow::PRINT_SPLIT_V);
    AbTabablePanel::updateProperty();
}

// ------------------------------------------------------------------ the methods

ClConditionsPanel::ClConditionsPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32)
    : AbConditionsPanel(editor, name, pane, EditorControler::getInstance().getMethod())
{
    // Called in the body of the final class, where virtual calls reach its own overrides.
    _init();
}

void ClConditionsPanel::_buildTable()
{
    i_tbrProf = std::make_unique<ClProfileTabler>(this, i_pnlProf->getTable());
}

void ClConditionsPanel::_createLowerPanels()
{
    _createModeAndInfoPanels(true);
    _createDeviceAdjustPanel();
    _createCalibrationPanel();
}

void AbSpConditionsPanel::_buildTable()
{
    i_tbrProf = std::make_unique<SpProfileTabler>(this, i_pnlProf->getTable());
}

ApConditionsPanel::ApConditionsPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32)
    : AbSpConditionsPanel(editor, name, pane, EditorControler::getInstance().getMethod())
{
    _init();
}

void ApConditionsPanel::_createLowerPanels()
{
    _createModeAndInfoPanels(false);
    _createDeviceAdjustPanel();
    _createCalibrationPanel();
}

RpConditionsPanel::RpConditionsPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32)
    : AbSpConditionsPanel(editor, name, pane, EditorControler::getInstance().getMethod())
{
    // The body runs after the member initializers. Run any earlier, _init() would have its
    // i_pnlScreen overwritten by the nullptr initializer.
    _init();
}

void RpConditionsPanel::_createLowerPanels()
{
    _createModeAndInfoPanels(false);
    // The AM screen does not follow the device profile.
    i_pnlScreen = new RpAmScreenPanel(this, L(PNL_SCREEN), i_tabBtm);
    i_mprCmp.addComponent(i_pnlScreen);
    // Registered for targets and redraws alone; _addBoth() would also enter it for profile changes
    // if it had that interface.
    _addColleague(i_pnlScreen);
    _createDeviceAdjustPanel();
    _createCalibrationPanel();
}

} // namespace rip
