/*
 * Builds the nested tabs in which an adjustment set is edited and passes requests on to the panels
 * inside them. A subclass's _createComponents first lets the base create the outer pane, then adds
 * holders and panels, and each panel is registered as content on the way. The chosen set, display,
 * save and reflect requests go to the registered panels, while the job's parameters are just kept
 * here; the colour group reads the device profile from them to choose its curve tabs. A press of
 * the update button is handed to the mediator.
 */
#include "rip/editor/color/adjust/AbColorAdjustGroup.h"

#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/color/adjust/AbColorAdjustPanel.h"
#include "rip/editor/color/adjust/AbColorCurvePanel.h"
#include "rip/editor/color/adjust/AbDensityPanel.h"
#include "rip/editor/color/adjust/AbKRatioCurvePanel.h"
#include "rip/editor/color/adjust/MultiLimitCurvePanel.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/EmptyTabPanel.h"

#include <QGridLayout>
#include <QMutexLocker>
#include <QPushButton>
#include <QVBoxLayout>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

AbColorAdjustGroup::AbColorAdjustGroup(AbColorAdjustPanel* mediator, const QString& name, AbDeviceProfileControler* profiles)
    : AbMappablePanel(name), i_mdtrAdj(mediator), i_ctlrProf(profiles)
{
    // A plain widget does not paint the window colour of its palette by itself, so the fill must
    // be switched on for the colour to show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorLiteral::BACK_PANE);
    setPalette(p);
}

void AbColorAdjustGroup::_createComponents()
{
    i_mprCmp.addComponent(TabbedPaneFactory::getInstance().create(L(TAB_ADJ), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_UPDT), this));
}

void AbColorAdjustGroup::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    grid->addWidget(i_mprCmp.getComponent(L(TAB_ADJ)), 0, 0);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_UPDT)), 1, 0, Qt::AlignRight);
    grid->setRowStretch(0, 1);
}

// Nests three levels: the outer pane, a holder panel and an inner pane. _addHolder(PNL_DNSTY,
// TAB_DNSTY) maps the holder as pl___p109 and the pane in it as tp______d, and returns that pane
// as the parent for the editing panels. The outer pane must already be mapped.
QTabWidget* AbColorAdjustGroup::_addHolder(const char* holder, const char* pane)
{
    auto* outer = qobject_cast<QTabWidget*>(i_mprCmp.getComponent(L(TAB_ADJ)));
    auto* tab = new EmptyTabPanel(L(holder), outer);
    tab->build();
    cmn::StoppableTabbedPane* inner = TabbedPaneFactory::getInstance().create(L(pane), this);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(2, 2, 2, 2);
    // Adding the pane to the layout makes the holder its parent in place of the group.
    layout->addWidget(inner);
    i_mprCmp.addComponent(tab);
    i_mprCmp.addComponent(inner);
    return inner;
}

void AbColorAdjustGroup::_addAdjustContentColleague(IfColorAdjustContent* content)
{
    QMutexLocker guard(&i_lock);
    // Null and repeated entries are skipped, so a panel registered twice still gets each request
    // once.
    if (content != nullptr && !i_clgAdj_l.contains(content))
        i_clgAdj_l.append(content);
}

void AbColorAdjustGroup::_removeAdjustContentColleague(IfColorAdjustContent* content)
{
    QMutexLocker guard(&i_lock);
    i_clgAdj_l.removeAll(content);
}

QList<IfColorAdjustContent*> AbColorAdjustGroup::getContents() const
{
    // The caller gets a copy made under the lock and walks it without the lock, so a panel may
    // register or leave during a request without disturbing the loop.
    QMutexLocker guard(&i_lock);
    return i_clgAdj_l;
}

void AbColorAdjustGroup::_setEnabled()
{
    i_mprCmp.getComponent(L(BTN_UPDT))->setEnabled(i_propAdj != nullptr);
}

void AbColorAdjustGroup::forceSetTarget(const std::shared_ptr<AbPropCurve>& set)
{
    // The set is stored before the panels hear of it, so a panel calling getTarget() meanwhile
    // already gets the new one. A null set is passed on too and means that none is chosen; the
    // button is then disabled.
    i_propAdj = set;
    for (IfColorAdjustContent* c : getContents())
        c->forceSetTarget(set);
    _setEnabled();
}

void AbColorAdjustGroup::forceDisp()
{
    for (IfColorAdjustContent* c : getContents())
        c->forceDisp();
}

void AbColorAdjustGroup::forcePropertyUpdate()
{
    for (IfColorAdjustContent* c : getContents())
        c->forcePropertyUpdate();
}

void AbColorAdjustGroup::forceReflectProperty(const std::shared_ptr<AbPropCurve>& set)
{
    // The set is handed through without becoming the target: i_propAdj and the button stay as they
    // are.
    for (IfColorAdjustContent* c : getContents())
        c->forceReflectProperty(set);
}

void AbColorAdjustGroup::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    // The panels are not told about the job here; the subclasses add the rebuilding of their curve
    // tabs.
    i_prmEdit = edit;
    i_prmPrint = print;
}

void AbColorAdjustGroup::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr && source->objectName() == QLatin1String(BTN_UPDT) && i_mdtrAdj != nullptr)
        i_mdtrAdj->reportUpdatePressed();
}

// ------------------------------------------------------------------ colour method

void ClColorAdjustGroup::_createComponents()
{
    // The base call comes first because _addHolder looks up the outer pane it creates.
    AbColorAdjustGroup::_createComponents();
    QTabWidget* density = _addHolder(PNL_DNSTY, TAB_DNSTY);
    _addPanel<AllDensityPanel>(this, PNL_D_WHL, density);
    _addPanel<IllDensityPanel>(this, PNL_D_ILL, density);
    _addPanel<ImgDensityPanel>(this, PNL_D_IMG, density);
    QTabWidget* curves = _addHolder(PNL_CURVE, TAB_CURVE);
    // The four curve panels are created whatever the profile supports; _initCurveTab decides which
    // get a tab. A panel without a tab stays mapped and registered, so it still receives the
    // chosen set.
    _addPanel<LimitCurvePanel>(this, PNL_C_LMT, curves);
    _addPanel<MultiLimitCurvePanel>(this, PNL_C_MLM, curves);
    _addPanel<LinearizationPanel>(this, PNL_C_LNR, curves);
    _addPanel<GrayCurvePanel>(this, PNL_C_GRY, curves);
    QTabWidget* ratio = _addHolder(PNL_RATIO, TAB_RATIO);
    _addPanel<IllKRatioCurvePanel>(this, PNL_K_ILL, ratio);
    _addPanel<ImgKRatioCurvePanel>(this, PNL_K_IMG, ratio);
}

void ClColorAdjustGroup::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    AbColorAdjustGroup::forceSetTarget(edit, print);
    // Must follow the base call, which stores the print parameters that name the profile.
    _initCurveTab();
}

void ClColorAdjustGroup::_initCurveTab()
{
    auto* pane = qobject_cast<QTabWidget*>(i_mprCmp.getComponent(L(TAB_CURVE)));
    if (pane == nullptr)
        return;
    auto* stoppable = dynamic_cast<cmn::StoppableTabbedPane*>(pane);
    // Tabs come and go below, and the listeners should not see these passing states. The only
    // early return lies before this point, so each stop is matched by the start at the end.
    if (stoppable != nullptr)
        stoppable->stopListener();
    // removeTab takes the page out without deleting it, which is why the same panels can be added
    // again below.
    while (pane->count() > 0)
        pane->removeTab(0);
    // Without a profile controller or print parameters, or when the lookup gives nothing, the
    // profile is null and the pane stays empty.
    const std::shared_ptr<DeviceProfile> profile =
        i_ctlrProf != nullptr && i_prmPrint ? i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName()) : nullptr;
    if (profile) {
        // The table order is the tab order. A profile with single ink limit and gray balance alone
        // gives pl___p113s as tab 0 and pl___p112 as tab 1.
        const struct {
            const char* name;
            bool shown;
        } tabs[] = {{PNL_C_LMT, profile->isSupportSingleInkLimit()},
                    {PNL_C_MLM, profile->isSupportMultiInkLimit()},
                    {PNL_C_LNR, profile->isSupportLinearization()},
                    {PNL_C_GRY, profile->isSupportGrayBalance()}};
        for (const auto& t : tabs) {
            QWidget* panel = i_mprCmp.getComponent(L(t.name));
            if (!t.shown || panel == nullptr)
                continue;
            // The object name serves as the first title; localizing follows when the panel is
            // already in the pane.
            pane->addTab(panel, panel->objectName());
            ComponentLocalizer::getInstance().localizeFromComponent(panel);
        }
    }
    if (stoppable != nullptr)
        stoppable->startListener();
}

void ClColorAdjustGroup::reportCheckKRatioCurveValid(QWidget* source)
{
    if (source == nullptr)
        return;
    // pl_d_p103 leads to pl_k_p103 and pl_d_p104 to pl_k_p104. The third density panel, pl___c834,
    // has no counterpart, so its report ends at the null test.
    const char* target = source->objectName() == QLatin1String(PNL_D_ILL)   ? PNL_K_ILL
                         : source->objectName() == QLatin1String(PNL_D_IMG) ? PNL_K_IMG
                                                                             : nullptr;
    if (target == nullptr)
        return;
    // The cast gives null for an unmapped panel as well as for one of another type, and the report
    // is then dropped.
    if (auto* panel = dynamic_cast<KRatioCurvePanelOf*>(i_mprCmp.getComponent(L(target))))
        panel->forceCheckValid();
}

// ------------------------------------------------------------------ separation methods

void SpColorAdjustGroup::_createComponents()
{
    AbColorAdjustGroup::_createComponents();
    QTabWidget* curves = _addHolder(PNL_CURVE, TAB_CURVE);
    _addPanel<SeparationCurvePanel>(this, PNL_C_SEP, curves);
}

void SpColorAdjustGroup::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    AbColorAdjustGroup::forceSetTarget(edit, print);
    _initCurveTab();
}

void SpColorAdjustGroup::_initCurveTab()
{
    auto* pane = qobject_cast<QTabWidget*>(i_mprCmp.getComponent(L(TAB_CURVE)));
    QWidget* panel = i_mprCmp.getComponent(L(PNL_C_SEP));
    // Both are checked before the pane is emptied, so the tab is not taken away unless it can be
    // put back.
    if (pane == nullptr || panel == nullptr)
        return;
    // Emptying first keeps the panel from being added twice when the job or the profile changes;
    // the profile itself has no say in this tab.
    while (pane->count() > 0)
        pane->removeTab(0);
    pane->addTab(panel, panel->objectName());
    ComponentLocalizer::getInstance().localizeFromComponent(panel);
}

} // namespace rip
