/*
 * Gives the condition window's tabs their common life cycle: building them by name, feeding the
 * selected condition's documents to the information panels, and saving taken documents back into
 * the condition folder. The registered factory constructs a tab and then runs init, so that
 * components exist before the first enabling and display. Afterwards forceApplyEnabled records the
 * flag and forceSetTarget hands over the documents, while buttons and display follow at the next
 * forceDisp. The _put...Param methods share one helper that saves a document first and caches it
 * only on success.
 */
#include "rip/condition/AbPropAppliablePanel.h"

#include "cmn/widgets/WholeWidth.h"
#include "cmn/util/MessageFormat.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/condition/IfConditionEditor.h"
#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropAreaPanel.h"
#include "rip/info/IfPropEditPanel.h"
#include "rip/info/IfPropPrintPanel.h"
#include "rip/instance/ClassUtil.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QAbstractButton>
#include <QDir>
#include <QGridLayout>
#include <QScrollArea>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

using Registered = ClassUtil::WindowFactory<AbPropAppliablePanel, ConditionPropGroup*, QString, QTabWidget*,
                                            AbEditableConditionControler*>;

} // namespace

// ----- the tabs built by name -----

QString AbPropAppliablePanel::getTabClassName(const QString& simpleName)
{
    return cmn::MessageFormat::format(L(PTN_TAB), QVariantList{simpleName});
}

void AbPropAppliablePanel::registerTab(const QString& simpleName, TabFactory make)
{
    ClassUtil::registerWindowFactory<AbPropAppliablePanel, ConditionPropGroup*, QString, QTabWidget*,
                                     AbEditableConditionControler*>(
        getTabClassName(simpleName),
        Registered([make](ConditionPropGroup* g, QString n, QTabWidget* p, AbEditableConditionControler* s) {
            AbPropAppliablePanel* tab = make(g, n, p, s);
            // Runs on the finished object because init calls virtual methods; called from the base
            // constructor, they would not reach the subclass's overrides.
            tab->init();
            return tab;
        }));
}

bool AbPropAppliablePanel::isTabRegistered(const QString& simpleName)
{
    return ClassUtil::isRegistered(getTabClassName(simpleName));
}

AbPropAppliablePanel* AbPropAppliablePanel::createTab(const QString& simpleName, ConditionPropGroup* group,
                                                      const QString& name, QTabWidget* pane,
                                                      AbEditableConditionControler* store)
{
    return ClassUtil::newWindowInstance<AbPropAppliablePanel, ConditionPropGroup*, QString, QTabWidget*,
                                        AbEditableConditionControler*>(getTabClassName(simpleName), group, name,
                                                                       pane, store);
}

// ----- construction -----

AbPropAppliablePanel::AbPropAppliablePanel(ConditionPropGroup* group, const QString& name, QTabWidget* pane,
                                           AbEditableConditionControler* store)
    : AbTabablePanel(name, pane)
    , i_mdtrGrp(group)
    , i_ctlrCnd(store)
{
    // Without a store both controllers stay null, so a subclass has to test them before use, as
    // _setRenderingVisible does with i_ctlrProf.
    if (store != nullptr) {
        i_ctlrProf = ClassUtil::getDeviceProfileControlerInstance(store->getPrinterNo(), store->getMethod());
        i_ctlrAdj = ClassUtil::getColorAdjustControlerInstance(store->getPrinterNo(), store->getMethod());
    }
    // The address of a reference is never null, which is why the tabs call i_ctlrEdtr without a
    // test.
    i_ctlrEdtr = &IfConditionEditor::get();
    i_propModel = i_ctlrEdtr->getModelProperty();
    // The editor's model wins and the store's is only the fallback. With neither, i_propModel
    // stays null and its users must test it.
    if (!i_propModel && store != nullptr)
        i_propModel = store->getModelProperty();
}

AbPropAppliablePanel::~AbPropAppliablePanel() = default;

void AbPropAppliablePanel::init()
{
    // Has to come first: the enabling step walks the registered buttons and the display step walks
    // i_pnlInfo_l, and both are still empty before the components are built.
    build();
    _setEnabled();
    // A new tab has no condition and its appliable flag is false, so this first pass clears the
    // panels.
    _dispProperty();
}

void AbPropAppliablePanel::_buildPanel()
{
    // The subclass's override runs here and adds its panels, so the row count used below already
    // includes them. Three panels fill rows 0 to 2, rowCount() gives 3, and row 3 becomes the
    // filler. A panel added after this point would land in that stretched row.
    _createComponents();
    // The filler row below the panels takes the remaining height.
    if (i_grdInfo != nullptr)
        i_grdInfo->setRowStretch(i_grdInfo->rowCount(), 1);
    i_mprCmp.localize();
    _layoutComponents();
}

void AbPropAppliablePanel::_createComponents()
{
    i_scpInfo = ScrollPaneFactory::getInstance().create(L(SCP_INFO), ScrollPaneFactory::HORIZONTAL_SCROLLBAR_AS_NEEDED,
                                                        ScrollPaneFactory::VERTICAL_SCROLLBAR_AS_NEEDED);
    i_scpInfo->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area resize its view to the viewport; otherwise the filler row would have no
    // spare height to take.
    i_scpInfo->setWidgetResizable(true);
    i_pnlInfo = PanelFactory::getInstance().create(L(PNL_INFO));
    // The plain panel comes with a flow layout; the rows need a grid.
    delete i_pnlInfo->layout();
    // Qt refuses a second layout on a widget that still has one, so the old layout must be gone
    // before this constructor installs the grid. The panel then owns the grid.
    i_grdInfo = new QGridLayout(i_pnlInfo);
    i_grdInfo->setContentsMargins(0, 0, 0, 0);
    i_grdInfo->setSpacing(2);
    i_scpInfo->setWidget(i_pnlInfo);
    // The values are never cut: the widest row sets the least width of the pane.
    cmn::WholeWidth::keep(i_scpInfo);
    i_mprCmp.addComponent(i_scpInfo);
    i_mprCmp.addComponent(i_pnlInfo);
}

void AbPropAppliablePanel::_addInfoPanel(AbPropertyInfoPanel* panel)
{
    // Before the base _createComponents has run there is no grid, and the panel would be left out
    // without a message. Subclasses therefore call the base version before they add panels.
    if (panel == nullptr || i_grdInfo == nullptr)
        return;
    // The number of panels so far is the next free row: the first goes to row 0, the second to row
    // 1. Adding to the grid also makes the panel a child of i_pnlInfo, which then owns it, so
    // i_pnlInfo_l holds plain pointers.
    i_grdInfo->addWidget(panel, i_pnlInfo_l.size(), 0);
    i_pnlInfo_l.append(panel);
    i_mprCmp.addComponent(panel);
}

// ----- the colleague operations -----

void AbPropAppliablePanel::forceApplyEnabled(bool appliable)
{
    i_bAppliable = appliable;
}

void AbPropAppliablePanel::forceDisp()
{
    _setEnabled();
    _dispProperty();
}

void AbPropAppliablePanel::forceSetTarget(std::shared_ptr<PropCondition> condition)
{
    i_propCnd = std::move(condition);
    // A take puts a new document object into the condition, while the panels were handed the
    // earlier one; calling this method again passes the new one on.
    const std::shared_ptr<XmlPrint> print = i_propCnd ? i_propCnd->getPrintParam() : nullptr;
    const std::shared_ptr<XmlEdit> edit = i_propCnd ? i_propCnd->getEditParam() : nullptr;
    const std::shared_ptr<AbXmlArea> area = i_propCnd ? i_propCnd->getAreaParam() : nullptr;
    for (AbPropertyInfoPanel* panel : i_pnlInfo_l) {
        // A panel that leaves a field as it was for a value it does not know must not show
        // the previous condition's value there.
        panel->clear();
        // The three casts stand side by side, not as alternatives, so a panel that implements
        // several of the interfaces gets a document for each. Null is passed on too, which
        // replaces the document of the previous condition.
        if (auto* p = dynamic_cast<IfPropPrintPanel*>(panel))
            p->forceSetProperty(print);
        if (auto* p = dynamic_cast<IfPropEditPanel*>(panel))
            p->forceSetProperty(edit);
        if (auto* p = dynamic_cast<IfPropAreaPanel*>(panel))
            p->forceSetProperty(area);
    }
}

void AbPropAppliablePanel::_dispProperty()
{
    for (AbPropertyInfoPanel* panel : i_pnlInfo_l) {
        if (i_bAppliable)
            panel->forceDisp();
        else
            panel->clear();
    }
}

void AbPropAppliablePanel::_setApplyEnabled(bool)
{
}

void AbPropAppliablePanel::_setEnabled()
{
    const bool enabled = i_propCnd != nullptr && !AppStat::getInstance().isHotFolderChanging();
    for (QWidget* button : _getButtons())
        button->setEnabled(enabled);
    // Must follow the loop, which sets every button, the apply buttons included. The hook then has
    // the last word on those, so that apply can be off while take stays on.
    _setApplyEnabled(i_bAppliable);
}

QList<QWidget*> AbPropAppliablePanel::_getButtons() const
{
    QList<QWidget*> buttons;
    // Only components registered in i_mprCmp are found, and the cast drops the panes and panels
    // among them. A button that a subclass does not register is left out of the enabling step.
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* b = qobject_cast<QAbstractButton*>(i_mprCmp.getComponent(name)))
            buttons.append(b);
    return buttons;
}

// ----- taking into the condition -----

bool AbPropAppliablePanel::_put(const QString& fileName, bool saved)
{
    // The result is passed through unchanged, so putInto can decide on it; without a store a
    // failed save is still returned as false but no message appears.
    if (!saved && i_ctlrCnd != nullptr && i_propCnd)
        i_ctlrCnd->showError(MsgLocalizer::getInstance().getFormatString(
            L(MSG_SAVE), QVariant(QDir(i_propCnd->getDir()).filePath(fileName))));
    return saved;
}

namespace {

// Saves the fresh document into the condition folder, then caches it there; false (and the
// cached document kept) when the save failed.
template <class D>
bool putInto(const std::shared_ptr<PropCondition>& condition, const std::shared_ptr<D>& fresh,
             void (PropCondition::*set)(std::shared_ptr<D>), const std::function<bool(const QString&, bool)>& report)
{
    // A missing condition or document gives false without a message; the save error is kept for a
    // write that was tried and failed.
    if (!condition || !fresh)
        return false;
    const QString path = QDir(condition->getDir()).filePath(D::getFileName());
    if (!report(D::getFileName(), fresh->saveProperty(path)))
        return false;
    (condition.get()->*set)(fresh);
    return true;
}

} // namespace

bool AbPropAppliablePanel::_putEditParam(const std::shared_ptr<XmlEdit>& fresh)
{
    // The lambda is needed because _put is a private member that the free function putInto cannot
    // call itself. The document type is deduced from the arguments, so the setter and the document
    // must belong together.
    return putInto(i_propCnd, fresh, &PropCondition::setEditParam, [this](const QString& f, bool ok) { return _put(f, ok); });
}

bool AbPropAppliablePanel::_putPrintParam(const std::shared_ptr<XmlPrint>& fresh)
{
    return putInto(i_propCnd, fresh, &PropCondition::setPrintParam, [this](const QString& f, bool ok) { return _put(f, ok); });
}

bool AbPropAppliablePanel::_putAreaParam(const std::shared_ptr<AbXmlArea>& fresh)
{
    return putInto(i_propCnd, fresh, &PropCondition::setAreaParam, [this](const QString& f, bool ok) { return _put(f, ok); });
}

bool AbPropAppliablePanel::_putSpoolInfo(const std::shared_ptr<XmlSpool>& fresh)
{
    return putInto(i_propCnd, fresh, &PropCondition::setSpoolInfo, [this](const QString& f, bool ok) { return _put(f, ok); });
}

} // namespace rip
