/*
 * Builds the tabs for one method and hands them the condition they work on. The constructor
 * settles the method and the model property, from which _createComponents decides which tabs
 * exist. forceSetTarget only passes the condition on; forceDisp afterwards works out whether it
 * can be applied and redraws the pages. reportParamChanged does all of this for the setting tabs
 * in one go. A change of tab is passed to the condition editor by the tab's title.
 */
#include "rip/condition/ConditionPropGroup.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/condition/AbConditionWindow.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/AbPropAppliablePanel.h"
#include "rip/condition/IfConditionEditor.h"
#include "rip/condition/PropHotPanel.h"
#include "rip/condition/PropSpoolPanel.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlPrint.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>

#include <stdexcept>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

QString compose(const char* pattern, const QVariantList& args)
{
    return cmn::MessageFormat::format(L(pattern), args);
}

} // namespace

// The composed text is the name by which createTab looks up a tab. If the pattern or the method
// description changes so that no tab answers to it, _addTab ends the program.
QString ConditionPropGroup::getImagePanelName(qint32 method)
{
    return compose(PTN_IMAGE, {MethodLiteral::getMethodDesc(method)});
}

QString ConditionPropGroup::getColorPanelName(const QString& core, qint32 method)
{
    return compose(PTN_COLOR, {core, MethodLiteral::getMethodDesc(method)});
}

QString ConditionPropGroup::getPrintPanelName(const QString& core, qint32 method)
{
    return compose(PTN_PRINT, {core, MethodLiteral::getMethodDesc(method)});
}

ConditionPropGroup::ConditionPropGroup(AbConditionWindow* window, const QString& name,
                                       AbEditableConditionControler* store, qint32 method)
    : AbMappablePanel(name)
    , i_mdtrRoot(window)
    , i_ctlrCnd(store)
    , i_idxMethod(method)
{
    // The editor's model property comes first and the store's is the fallback. This must precede
    // build(), because _createComponents reads it; if it stays null, the area and cut tabs are
    // left out.
    i_propModel = IfConditionEditor::get().getModelProperty();
    if (!i_propModel && store != nullptr)
        i_propModel = store->getModelProperty();
    // Without this a child widget does not paint the Window colour set in the palette below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorLiteral::BACK_PANE);
    setPalette(palette);
    build();
}

ConditionPropGroup::~ConditionPropGroup() = default;

QTabWidget* ConditionPropGroup::getTabPane() const
{
    return i_tabPane;
}

void ConditionPropGroup::_createComponents()
{
    i_tabPane = TabbedPaneFactory::getInstance().create(L(TAB_PANE), this);
    i_mprCmp.addComponent(i_tabPane);
    // Not put into i_pnlApp_l, so the loops over that list pass it by, and forceSetTarget has to
    // serve it separately.
    i_pnlHot = new PropHotPanel(this, L(TAB_HOT), i_tabPane, i_ctlrCnd);
    i_mprCmp.addComponent(i_pnlHot);
    const AppStat& stat = AppStat::getInstance();
    // The spool tab exists only for core 0. It joins i_pnlApp_l and is thus enabled and given its
    // target together with the setting tabs.
    if (stat.getCore() == 0) {
        auto* spool = new PropSpoolPanel(this, L(TAB_SPOOL), i_tabPane, i_ctlrCnd);
        spool->init();
        i_pnlApp_l.append(spool);
        i_mprCmp.addComponent(spool);
    }
    const QString core = stat.getCoreDesc();
    _addTab(getImagePanelName(i_idxMethod), TAB_IMAGE);
    _addTab(getColorPanelName(core, i_idxMethod), TAB_COLOR);
    _addTab(getPrintPanelName(core, i_idxMethod), TAB_PRINT);
    // The two tests are independent, so a flat model that also cuts gets both tabs.
    if (i_propModel && i_propModel->isFlat())
        _addTab(QStringLiteral("PropAreaPanel"), TAB_AREA);
    if (i_propModel && i_propModel->getBoolean(L(AbPropModel::F_CUTTING)))
        _addTab(QStringLiteral("PropCutPanel"), TAB_CUT);
}

void ConditionPropGroup::_addTab(const QString& simpleName, const char* name)
{
    try {
        AbPropAppliablePanel* tab = AbPropAppliablePanel::createTab(simpleName, this, L(name), i_tabPane, i_ctlrCnd);
        // Turning null into an exception sends an unknown tab name down the same path as a
        // constructor that throws. Only tabs that were really made reach the list, so its loops
        // need no null test.
        if (tab == nullptr)
            throw std::runtime_error("no setting tab " + simpleName.toStdString());
        i_pnlApp_l.append(tab);
        i_mprCmp.addComponent(tab);
    } catch (...) {
        // A setting tab that cannot be made is a broken installation.
        SimpleExceptionHandler::getInstance().handleCurrentException();
        Epilogue::getInstance().exit(false);
    }
}

void ConditionPropGroup::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_tabPane, 0, 0);
}

bool ConditionPropGroup::isAppliable() const
{
    // Three things are needed: a target, its print parameters, and a profile in them for this
    // group's method. A profile for another method is not enough.
    if (!i_propCnd)
        return false;
    const std::shared_ptr<XmlPrint> print = i_propCnd->getPrintParam();
    return print && print->isExistProfile(i_idxMethod);
}

void ConditionPropGroup::forceDisp()
{
    const bool appliable = isAppliable();
    for (AbPropAppliablePanel* tab : i_pnlApp_l)
        tab->forceApplyEnabled(appliable);
    // Goes over the pages of the tab pane and not over i_pnlApp_l, so a page outside that list is
    // redrawn too if it is a colleague of the window.
    for (int i = 0; i < i_tabPane->count(); ++i)
        if (auto* colleague = dynamic_cast<IfConditionWindowColleague*>(i_tabPane->widget(i)))
            colleague->forceDisp();
}

void ConditionPropGroup::forceSetTarget(std::shared_ptr<PropCondition> condition)
{
    // From here on the member is used, since the parameter is empty after the move. A null
    // condition is passed on as well and takes the target away from the tabs.
    i_propCnd = std::move(condition);
    if (i_pnlHot != nullptr)
        i_pnlHot->forceSetTarget(i_propCnd);
    for (AbPropAppliablePanel* tab : i_pnlApp_l)
        tab->forceSetTarget(i_propCnd);
}

void ConditionPropGroup::reportHotFolderChanging(bool changing, QObject* source)
{
    if (i_mdtrRoot != nullptr)
        i_mdtrRoot->reportHotFolderChanging(changing, source);
}

void ConditionPropGroup::reportParamChanged()
{
    const bool appliable = isAppliable();
    // The display comes last so that each tab redraws with the target and the apply state just
    // given to it. The hot-folder tab is not touched.
    for (AbPropAppliablePanel* tab : i_pnlApp_l) {
        tab->forceApplyEnabled(appliable);
        tab->forceSetTarget(i_propCnd);
        tab->forceDisp();
    }
}

void ConditionPropGroup::update(QObject* source, const cmn::ComponentEvent& event)
{
    // Events from other sources and other kinds of event from the tab pane are ignored.
    if (source != i_tabPane || event.getType() != cmn::ComponentEvent::StateChanged)
        return;
    try {
        _processTabChanged();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void ConditionPropGroup::_processTabChanged()
{
    // The index is -1 while the pane has no page, so it is tested before the page is looked up.
    const int index = i_tabPane->currentIndex();
    // The editor brings forward its own tab of the same title; the hot-folder tab asks nothing.
    if (index < 0 || dynamic_cast<AbPropAppliablePanel*>(i_tabPane->widget(index)) == nullptr)
        return;
    IfConditionEditor::get().changeCurrentColleague(i_tabPane->tabText(index));
}

} // namespace rip
