/*
 * Builds the job editor's colour tab as a splitter with the list on the left and a scrolling pane
 * of sub-tabs on the right, and passes state between them. The editor calls forceSetTarget(),
 * which stores jobs and print parameters; a selection then arrives through
 * reportSelectionChanged(), which sends the job's edit parameters to the registered colleagues and
 * redraws the visible sub-tab and the list. Derived classes extend _createComponents() to add
 * sub-tabs first and the list last. The colour-method class also shows or hides sub-tabs and
 * resets job settings as the profile or special ink set changes.
 */
#include "rip/editor/color/AbColorEditPanel.h"

#include "cmn/widgets/DividerPlace.h"
#include "cmn/widgets/PageSize.h"
#include "cmn/util/NameItem.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/adjust/ClColorAdjustControler.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/AbColorEditListPanel.h"
#include "rip/editor/color/ColorClasses.h"
#include "rip/editor/color/IfColorEditColleague.h"
#include "rip/editor/color/IfColorPropEditColleague.h"
#include "rip/editor/color/IfColorReplaceSubTab.h"
#include "rip/editor/color/adjust/ClColorAdjustPanel.h"
#include "rip/editor/color/match/ColorMatchingPanel.h"
#include "rip/editor/color/special/SpecialColorAdjustPanel.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/SplitPaneFactory.h"

#include <QMutexLocker>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

AbColorEditPanel::AbColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode)
    : AbTabablePanel(name, pane), i_mdtrRoot(editor), i_iEditMode(editMode)
{
}

bool AbColorEditPanel::isClear(const std::shared_ptr<cmn::NameItem>& item)
{
    // A null item and an item without a code both end as "no code" and count as not clear; codes
    // 136 and 137 give true, 135 gives false.
    const std::optional<qint32> code = item ? item->getCode() : std::nullopt;
    return code && (*code == CLEAR || *code == CLEAR2);
}

cmn::StoppableTabbedPane* AbColorEditPanel::getSubTabs() const
{
    return dynamic_cast<cmn::StoppableTabbedPane*>(i_mprCmp.getComponent(L(TAB_FUNC)));
}

QSplitter* AbColorEditPanel::_splitter() const
{
    return qobject_cast<QSplitter*>(i_mprCmp.getComponent(L(SPL_HORI)));
}

void AbColorEditPanel::_createComponents()
{
    cmn::StoppableTabbedPane* tabs = TabbedPaneFactory::getInstance().create(L(TAB_FUNC), this);
    i_mprCmp.addComponent(tabs);
    QSplitter* split = SplitPaneFactory::getInstance().create(L(SPL_HORI), this, Qt::Horizontal);
    // An empty widget holds index 0 until _setListPanel() swaps the list in, so the sub-tab area
    // is at index 1 from the start.
    split->addWidget(new QWidget());
    // The sub-tabs scroll in a window smaller than their panels, so they never hold the editor
    // window at a size of their own.
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(tabs);
    // Only the sub-tab shown sets the width to scroll.
    cmn::PageSize::keep(tabs);
    split->addWidget(scroll);
    // Only index 1 gets a stretch factor, so extra window width goes to the sub-tabs while the
    // list tends to keep its width.
    split->setStretchFactor(1, 1);
    i_mprCmp.addComponent(split);
}

void AbColorEditPanel::_layoutComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_splitter());
}

void AbColorEditPanel::_addSubTab(AbTabablePanel* panel, bool profileColleague)
{
    cmn::StoppableTabbedPane* tabs = getSubTabs();
    // The panel puts itself into the pane during build(). With the listener stopped, that tab
    // change does not lead to update() and a display of a panel that is not yet registered as a
    // colleague.
    tabs->stopListener();
    panel->build();
    tabs->startListener();
    i_mprCmp.addComponent(panel);
    // Membership follows from the interfaces the panel implements: a panel lacking one is left out
    // of that list without any error. The profile list also needs the caller's flag.
    if (auto* colleague = dynamic_cast<IfColorEditColleague*>(panel))
        _addColleague(colleague);
    if (profileColleague)
        if (auto* colleague = dynamic_cast<IfDeviceProfileRelatedColleague*>(panel))
            _addDeviceProfileRelatedColleague(colleague);
}

void AbColorEditPanel::_setListPanel(AbColorEditListPanel* list)
{
    i_pnlThumbnail = list;
    auto* holder = new QWidget();
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(list);
    QSplitter* split = _splitter();
    // replaceWidget() hands the replaced widget back without a parent, so it has to be disposed of
    // here; deleteLater() waits for the event loop. It returns null if nothing was replaced.
    QWidget* old = split->replaceWidget(0, holder);
    if (old != nullptr)
        old->deleteLater();
    _addColleague(list);
}

void AbColorEditPanel::_addColleague(IfColorEditColleague* colleague)
{
    QMutexLocker guard(&i_lock);
    // The contains() check keeps a colleague registered twice from being told twice in each round.
    // Null is ignored, so callers may pass the result of a failed cast.
    if (colleague != nullptr && !i_clgThis_l.contains(colleague))
        i_clgThis_l.append(colleague);
}

void AbColorEditPanel::_addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lock);
    if (colleague != nullptr && !i_clgProf_l.contains(colleague))
        i_clgProf_l.append(colleague);
}

QList<IfColorEditColleague*> AbColorEditPanel::getColleagues() const
{
    QMutexLocker guard(&i_lock);
    // The caller gets its own copy made under the lock; later registrations or removals do not
    // alter it.
    return i_clgThis_l;
}

QList<IfDeviceProfileRelatedColleague*> AbColorEditPanel::getProfileColleagues() const
{
    QMutexLocker guard(&i_lock);
    return i_clgProf_l;
}

void AbColorEditPanel::_removeColleague(IfColorEditColleague* colleague)
{
    QMutexLocker guard(&i_lock);
    i_clgThis_l.removeAll(colleague);
}

void AbColorEditPanel::_removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague)
{
    QMutexLocker guard(&i_lock);
    i_clgProf_l.removeAll(colleague);
}

void AbColorEditPanel::forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print)
{
    // Only the list is given the new jobs here, along with the job selected so far. The sub-tabs
    // keep their old parameters until _setTarget() runs, from forceDisp() or
    // reportSelectionChanged().
    i_jobEdit_l = jobs;
    i_prmPrint = print;
    if (i_pnlThumbnail != nullptr)
        i_pnlThumbnail->forceSetTarget(EditJobLister::Jobs(jobs), i_strctJob);
}

void AbColorEditPanel::forceDisp()
{
    // Both calls are virtual, so a derived _setTarget() can still add or remove sub-tabs before
    // _disp() looks up the current one.
    _setTarget();
    _disp();
}

void AbColorEditPanel::forceDeviceProfileChanged()
{
    QList<IfDeviceProfileRelatedColleague*> colleagues;
    {
        // The list is copied under the lock and walked after its release, so a colleague may
        // register or remove others from inside its callback without disturbing the loop. One
        // added meanwhile is first told in the next round.
        QMutexLocker guard(&i_lock);
        colleagues = i_clgProf_l;
    }
    for (IfDeviceProfileRelatedColleague* c : colleagues)
        c->forceDeviceProfileChanged();
}

void AbColorEditPanel::forceSpecialColorsetChanged()
{
    // There is no colleague list for this interface, so the component map is searched instead. A
    // sub-tab taken out of the pane stays in the map and is therefore still told.
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* c = dynamic_cast<IfSpecialColorsetRelatedColleague*>(i_mprCmp.getComponent(name)))
            c->forceSpecialColorsetChanged();
}

void AbColorEditPanel::forcePropertyUpdate()
{
    QList<IfColorEditColleague*> colleagues;
    {
        QMutexLocker guard(&i_lock);
        colleagues = i_clgThis_l;
    }
    for (IfColorEditColleague* c : colleagues)
        if (auto* prop = dynamic_cast<IfColorPropEditColleague*>(c))
            prop->forcePropertyUpdate();
}

void AbColorEditPanel::forcePropertyDispose()
{
    QList<IfColorEditColleague*> colleagues;
    {
        QMutexLocker guard(&i_lock);
        colleagues = i_clgThis_l;
    }
    for (IfColorEditColleague* c : colleagues)
        if (auto* prop = dynamic_cast<IfColorPropEditColleague*>(c))
            prop->forcePropertyDispose();
}

void AbColorEditPanel::_setTarget()
{
    // Without a selected job there are no edit parameters to hand out, and the colleagues keep the
    // target they had.
    if (!i_strctJob)
        return;
    QList<IfColorEditColleague*> colleagues;
    {
        QMutexLocker guard(&i_lock);
        colleagues = i_clgThis_l;
    }
    // Hidden sub-tabs and the list are in this list too, so a sub-tab already has the current
    // target when it is shown later.
    for (IfColorEditColleague* c : colleagues)
        c->forceSetTarget(i_strctJob->getEditParam(), i_prmPrint);
}

void AbColorEditPanel::_disp()
{
    // Only the sub-tab in front is redrawn; another one is redrawn when the pane reports an event
    // and update() calls this again.
    if (cmn::StoppableTabbedPane* tabs = getSubTabs())
        if (auto* colleague = dynamic_cast<IfColorEditColleague*>(tabs->currentWidget()))
            colleague->forceDisp();
    if (i_pnlThumbnail != nullptr)
        i_pnlThumbnail->forceDisp();
}

void AbColorEditPanel::reportSelectionChanged(const EditJobLister::Job& job)
{
    // The job has to be stored first because _setTarget() reads it from the member, not from an
    // argument.
    i_strctJob = job;
    _setTarget();
    _disp();
}

void AbColorEditPanel::reportSelectedPageChanged(int page)
{
    i_iSelectedPage = page;
}

void AbColorEditPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    // Events from other components are ignored by comparing the object name, which is the name the
    // pane was created with.
    if (source != nullptr && source->objectName() == QLatin1String(TAB_FUNC))
        _disp();
}

void AbColorEditPanel::loadProperty()
{
    cmn::DividerPlace::place(_splitter(), PropEditorWindow::getInstance().getInteger(L(PropEditorWindow::COLOR_SPLIT_H)));
    AbTabablePanel::loadProperty();
}

void AbColorEditPanel::updateProperty()
{
    // The first size is the width of the list side, the value loadProperty() passes to the
    // divider. An empty size list leaves the stored value alone.
    if (QSplitter* split = _splitter(); split != nullptr && !split->sizes().isEmpty())
        PropEditorWindow::getInstance().set(L(PropEditorWindow::COLOR_SPLIT_H), static_cast<qint32>(split->sizes().constFirst()));
    AbTabablePanel::updateProperty();
}

// ------------------------------------------------------------------ colour method

AbClColorEditPanel::AbClColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode,
                                       const ColorTabStores& stores)
    : AbColorEditPanel(editor, name, pane, editMode),
      i_ctlrProf(stores.profiles != nullptr ? stores.profiles : EditorControler::getInstance().getClProfileControler()),
      i_stores(stores)
{
    // Writes the resolved controller back so that i_stores and i_ctlrProf name the same one. Each
    // store is resolved separately, so a caller may supply one and leave the rest to the editor
    // controller.
    i_stores.profiles = i_ctlrProf;
    if (i_stores.adjust == nullptr)
        i_stores.adjust = EditorControler::getInstance().getClColorAdjustControler();
    if (i_stores.special == nullptr)
        i_stores.special = EditorControler::getInstance().getSpecialColorAdjustControler();
    if (!i_stores.model)
        i_stores.model = EditorControler::getInstance().getModelProperty();
}

bool AbClColorEditPanel::_isColorReplaceable() const
{
    // An explicit value wins over the model: false suppresses the replacement and special-colour
    // sub-tabs even if the model allows them. With neither a value nor a model the answer is no.
    if (i_stores.replaceable)
        return *i_stores.replaceable;
    return i_stores.model && i_stores.model->isColorReplaceable();
}

IfColorReplaceSubTab* AbClColorEditPanel::_replaceSubTab() const
{
    // The cast gives null both when no replacement panel exists and when the panel lacks the
    // interface, so callers test just this result.
    return dynamic_cast<IfColorReplaceSubTab*>(i_pnlRep);
}

void AbClColorEditPanel::_createComponents()
{
    AbColorEditPanel::_createComponents();
    // The creation order fixes the tab order: matching at 0, adjustment at 1, then replacement at
    // 2 and special colours at 3 if present. _checkDischargeProfile() counts on matching being
    // first when it puts tabs back.
    _addSubTab(new ColorMatchingPanel(this, L(PNL_MATCH), getSubTabs(), i_ctlrProf), true);
    i_pnlAdj = new ClColorAdjustPanel(this, L(PNL_ADJ), getSubTabs(), i_stores.adjust, i_ctlrProf);
    _addSubTab(i_pnlAdj, true);
    // Leaving here keeps i_pnlRep and i_pnlSpecial null, which the later checks take as "this
    // sub-tab does not exist".
    if (!_isColorReplaceable())
        return;
    i_pnlRep = ColorClasses::createReplacePanel(this, L(PNL_REP), getSubTabs());
    if (i_pnlRep != nullptr)
        _addSubTab(i_pnlRep, true);
    i_pnlSpecial = new SpecialColorAdjustPanel(this, L(PNL_SPECIAL), getSubTabs(), i_iEditMode, i_stores.special,
                                               i_ctlrProf, i_stores.model);
    _addSubTab(i_pnlSpecial, true);
}

void AbClColorEditPanel::forceDisp()
{
    // The order switch is refreshed before the display so that the special-colour sub-tab is drawn
    // with its current state.
    if (_isColorReplaceable())
        _checkSpecialColorOrder();
    AbColorEditPanel::forceDisp();
}

void AbClColorEditPanel::forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print)
{
    AbColorEditPanel::forceSetTarget(jobs, print);
    // Has to follow the base call, which stores the print parameters whose profile name is looked
    // up here.
    _checkDischargeProfile();
}

void AbClColorEditPanel::forceDeviceProfileChanged()
{
    AbColorEditPanel::forceDeviceProfileChanged();
    // Replacement files are cleared in the edited jobs whenever the profile changes, after the
    // colleagues have been told; the tabs are then fitted to the new profile.
    _initReplaceFile();
    _checkDischargeProfile();
}

void AbClColorEditPanel::forceSpecialColorsetChanged()
{
    AbColorEditPanel::forceSpecialColorsetChanged();
    _checkSpecialColorset();
    _checkSpecialColorsetParam();
}

void AbClColorEditPanel::_setTarget()
{
    AbColorEditPanel::_setTarget();
    // This runs even when no job is selected, because the base version's early return ends only
    // that call; the replacement sub-tab then receives a null job.
    if (IfColorReplaceSubTab* rep = _replaceSubTab())
        rep->forceSetEditJob(i_strctJob);
    _checkSpecialColorset();
}

void AbClColorEditPanel::reportRenderingModeChanged()
{
    if (IfColorReplaceSubTab* rep = _replaceSubTab())
        rep->forceRenderingModeChanged();
}

void AbClColorEditPanel::reportSpecialColorCompositionChanged()
{
    _checkSpecialColorOrder();
}

void AbClColorEditPanel::reportRemoveColorReplaceProperty(const QString& name)
{
    for (const EditJobLister::Job& job : _getAllJobs())
        if (job && job->getEditParam() && job->getEditParam()->getColorReplaceFile() == name)
            job->getEditParam()->setColorReplaceFile(QString(""));
}

void AbClColorEditPanel::_checkDischargeProfile()
{
    cmn::StoppableTabbedPane* tabs = getSubTabs();
    if (tabs == nullptr || i_pnlAdj == nullptr)
        return;
    // With no controller, no print parameters or no profile found, the ink type becomes 0, which
    // is not a discharge type, so hidden tabs come back.
    const std::shared_ptr<DeviceProfile> profile =
        i_ctlrProf != nullptr && i_prmPrint ? i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName()) : nullptr;
    const qint32 ink = profile ? profile->getInteger(L(INK_TYPE_CODE)) : 0;
    const bool discharge = ink == 16 || ink == 20;
    // The sub-tabs a discharge profile hides, each with the index it returns to. The special
    // colours return only while a special ink set is chosen (the special-colour check would
    // take them away again at the next display anyway).
    const bool special = i_prmPrint && i_prmPrint->getSpecialColorset().value_or(0) != 0;
    const QList<std::pair<AbTabablePanel*, bool>> hidden = {
        {i_pnlAdj, true}, {i_pnlRep, true}, {i_pnlSpecial, special}};
    // Several tabs may be removed or inserted below; the listener stays off until the set is
    // complete, so no half-finished state is displayed.
    tabs->stopListener();
    // Index 0 belongs to the matching sub-tab. With all three panels present the targets are 1, 2
    // and 3; if the replacement panel is null it is skipped without counting, and the special
    // colours go to 2.
    int at = 1;
    for (const auto& [panel, restore] : hidden) {
        if (panel == nullptr)
            continue;
        const int index = tabs->indexOf(panel);
        if (discharge && index >= 0) {
            // QTabWidget::removeTab() takes the page out without deleting it, so the panel pointer
            // stays valid and the same panel, with its state, can be inserted again.
            tabs->removeTab(index);
        } else if (!discharge && index < 0 && restore) {
            // The index is capped at the tab count because an earlier panel may not be in the
            // pane. The object name serves as the tab text until the localizer has run.
            tabs->insertTab(std::min(at, tabs->count()), panel, panel->objectName());
            ComponentLocalizer::getInstance().localizeFromComponent(panel);
        }
        ++at;
    }
    tabs->startListener();
}

void AbClColorEditPanel::_initReplaceFile()
{
    for (const EditJobLister::Job& job : _getAllJobs())
        if (job && job->getEditParam())
            job->getEditParam()->setColorReplaceFile(QString(""));
}

void AbClColorEditPanel::_checkSpecialColorset()
{
    cmn::StoppableTabbedPane* tabs = getSubTabs();
    if (tabs == nullptr || i_pnlSpecial == nullptr)
        return;
    // An unset ink set and the value 0 both mean that none is chosen.
    const bool chosen = i_prmPrint && i_prmPrint->getSpecialColorset().value_or(0) != 0;
    const int index = tabs->indexOf(i_pnlSpecial);
    tabs->stopListener();
    // A discharge profile keeps the special colours hidden with the adjustment.
    const bool discharged = i_pnlAdj != nullptr && tabs->indexOf(i_pnlAdj) < 0;
    if (chosen && index < 0 && !discharged) {
        const int rep = i_pnlRep != nullptr ? tabs->indexOf(i_pnlRep) : -1;
        // With matching, adjustment and replacement at 0 to 2, the tab goes to 3; without a
        // replacement tab it goes to the end.
        tabs->insertTab(rep >= 0 ? rep + 1 : tabs->count(), i_pnlSpecial, i_pnlSpecial->objectName());
        ComponentLocalizer::getInstance().localizeFromComponent(i_pnlSpecial);
    } else if (!chosen && index >= 0) {
        tabs->removeTab(index);
    }
    tabs->startListener();
}

void AbClColorEditPanel::_checkSpecialColorOrder()
{
    if (i_pnlSpecial == nullptr)
        return;
    // One source is enough: overprint in the print parameters, or special-colour composition in a
    // single edited job, enables the order setting. Unset values count as off.
    bool enabled = i_prmPrint && i_prmPrint->getSpecialColorOverPrint().value_or(false);
    for (const EditJobLister::Job& job : _getAllJobs())
        enabled = enabled || (job && job->getEditParam() && job->getEditParam()->getSpecialColorComposition().value_or(false));
    i_pnlSpecial->forceSetSpecialColorOrderEnabled(enabled);
}

bool AbClColorEditPanel::_IsContainClear() const
{
    if (!i_prmPrint)
        return false;
    for (const auto& item : i_prmPrint->getSpecialInksetColorCodes())
        if (isClear(item))
            return true;
    return false;
}

bool AbClColorEditPanel::_IsOnlyClear() const
{
    if (!i_prmPrint)
        return false;
    const auto items = i_prmPrint->getSpecialInksetColorCodes();
    // An empty set must be excluded here, since the loop below would otherwise let it pass as
    // consisting of clear inks only.
    if (items.isEmpty())
        return false;
    for (const auto& item : items)
        if (!isClear(item))
            return false;
    return true;
}

void AbClColorEditPanel::_checkSpecialColorsetParam()
{
    if (!i_prmPrint)
        return;
    QList<std::shared_ptr<XmlEdit>> edits;
    // Null jobs and jobs without edit parameters are dropped here, because repairSpecialColorset()
    // dereferences each entry unchecked.
    for (const EditJobLister::Job& job : _getAllJobs())
        if (job && job->getEditParam())
            edits << job->getEditParam();
    repairSpecialColorset(i_prmPrint->getSpecialInksetColorCodes(), i_prmPrint->getSpecialColorset().value_or(0) != 0,
                          edits, *i_prmPrint);
}

void AbClColorEditPanel::repairSpecialColorset(const QList<std::shared_ptr<cmn::NameItem>>& items, bool chosen,
                                               const QList<std::shared_ptr<XmlEdit>>& edits, XmlPrint& print)
{
    // Starts false for an empty list, so "only clear" needs at least one item. Codes 10 and 136
    // give onlyClear false and containClear true; 136 and 137 give true for both.
    bool onlyClear = !items.isEmpty();
    bool containClear = false;
    for (const auto& item : items) {
        onlyClear = onlyClear && isClear(item);
        containClear = containClear || isClear(item);
    }
    if (!chosen || onlyClear)
        print.setSpecialColorOverPrint(false);
    for (const std::shared_ptr<XmlEdit>& edit : edits) {
        // The branches cover a set with only clear inks, a set with none, and no set at all. A
        // chosen set mixing clear and other inks matches no branch, so its emphasis and
        // composition switches stay as the job had them.
        if (chosen && onlyClear) {
            edit->setSpecialInkEmphasis(false);
            edit->setSpecialInkEmphasisMaxDensity(nullptr);
            edit->setSpecialColorComposition(false);
        } else if (chosen && !containClear) {
            // Without a clear ink there is nothing for clear composition to act on; the other
            // switches are kept.
            edit->setClearComposition(false);
        } else if (!chosen) {
            edit->setSpecialInkEmphasis(false);
            edit->setSpecialInkEmphasisMaxDensity(nullptr);
            edit->setSpecialColorComposition(false);
            edit->setClearComposition(false);
            edit->setSpecialColorCompositionDensity(nullptr);
            edit->setSpecialColorAdjustFile(QString(""));
            print.setOverPrintColor(nullptr);
        }
        // The arrays depend on the items alone and are set after the branches, so these values are
        // the ones that remain. Items 10, 136 and 137 give emphasis [0], since clear inks get no
        // entry, and density [255, 255, 255], one per ink.
        if (!items.isEmpty()) {
            auto emphasis = std::make_shared<XmlEdit::IntArray>();
            auto density = std::make_shared<XmlEdit::IntArray>();
            for (const auto& item : items) {
                if (!isClear(item))
                    emphasis->append(0);
                density->append(255);
            }
            edit->setSpecialInkEmphasisMaxDensity(emphasis);
            edit->setSpecialColorCompositionDensity(density);
        } else {
            edit->setSpecialInkEmphasisMaxDensity(nullptr);
            edit->setSpecialColorCompositionDensity(nullptr);
        }
        // Both files are cleared for each job in every case, including a change from one chosen
        // set to another.
        edit->setColorReplaceFile(QString(""));
        edit->setSpecialColorAdjustFile(QString(""));
    }
    // One flag per ink, clear ones included, all on: three items give [true, true, true]. This
    // stands outside the loop and so also applies when there are no jobs.
    if (!items.isEmpty())
        print.setOverPrintColor(std::make_shared<QList<bool>>(items.size(), true));
    else
        print.setOverPrintColor(nullptr);
}

ClJobsColorEditPanel::ClJobsColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode,
                                           const ColorTabStores& stores)
    : AbClColorEditPanel(editor, name, pane, editMode, stores)
{
    // Built in the concrete constructor because a virtual call made while a base is being
    // constructed would not reach this class's _createComponents().
    build();
}

void ClJobsColorEditPanel::_createComponents()
{
    AbClColorEditPanel::_createComponents();
    // Added after the sub-tabs, the list is last among the colour colleagues and is told after
    // them.
    _setListPanel(new JobsColorEditListPanel(this));
}

ClPagesColorEditPanel::ClPagesColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode,
                                           const ColorTabStores& stores)
    : AbClColorEditPanel(editor, name, pane, editMode, stores)
{
    build();
}

void ClPagesColorEditPanel::_createComponents()
{
    AbClColorEditPanel::_createComponents();
    _setListPanel(new PagesColorEditListPanel(this));
}

void ClPagesColorEditPanel::forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print)
{
    AbClColorEditPanel::forceSetTarget(jobs, print);
    // The page is set again after the base has given the list its new jobs; it is 1 until a page
    // has been reported.
    if (auto* list = dynamic_cast<PageColorEditListPanel*>(i_pnlThumbnail))
        list->forceSetSelectedPage(i_iSelectedPage);
}

void ClPagesColorEditPanel::reportSelectedPageChanged(int page)
{
    i_iSelectedPage = page;
    // The replacement sub-tab learns the page before _disp(), so if it is in front it is drawn for
    // the new page. Targets are not sent again, as the job stays the same.
    if (IfColorReplaceSubTab* rep = _replaceSubTab())
        rep->forceSetSelectedPage(page);
    _disp();
}

// ------------------------------------------------------------------ separation methods

void AbSpColorEditPanel::_createComponents()
{
    AbColorEditPanel::_createComponents();
    // i_pnlRep, i_pnlSpecial and the discharge check belong to the colour-method class, so this
    // adjustment sub-tab is not hidden by a profile change.
    i_pnlAdj = new SpColorAdjustPanel(this, L(PNL_ADJ), getSubTabs());
    _addSubTab(i_pnlAdj, true);
}

void AbSpColorEditPanel::forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print)
{
    AbColorEditPanel::forceSetTarget(jobs, print);
    // As with the colour method's page tab, the page follows the new jobs; a list of another type
    // fails the cast and is left alone.
    if (auto* list = dynamic_cast<PageColorEditListPanel*>(i_pnlThumbnail))
        list->forceSetSelectedPage(i_iSelectedPage);
}

ApColorEditPanel::ApColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode)
    : AbSpColorEditPanel(editor, name, pane, editMode)
{
    build();
}

void ApColorEditPanel::_createComponents()
{
    AbSpColorEditPanel::_createComponents();
    _setListPanel(new ApColorEditListPanel(this));
}

RpColorEditPanel::RpColorEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode)
    : AbSpColorEditPanel(editor, name, pane, editMode)
{
    build();
}

void RpColorEditPanel::_createComponents()
{
    AbSpColorEditPanel::_createComponents();
    // The list needs the splitter made by the base call above, whose placeholder it replaces.
    _setListPanel(new RpColorEditListPanel(this));
}

} // namespace rip
