/*
 * Builds a read-only table of hot-folder settings with a create and a remove button, and keeps
 * both in step with the target condition. A caller hands over a condition with forceSetTarget()
 * and then calls forceDisp(), which sets the buttons and refills the fields. A press reaches
 * update(), passes the checks of _processCreate() or _processRemove() and ends in _runPort(),
 * which gives the window a task to run. That task works on values copied beforehand, since the
 * target may be replaced in the meantime.
 */
#include "rip/condition/PropHotPanel.h"

#include "cmn/widgets/WholeWidth.h"
#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/TextField.h"
#include "rip/condition/AbConditionWindow.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// The rows: label, field and the hot-folder setting it shows.
struct Row
{
    const char* label;
    const char* field;
    const char* key;
};
// The order here is the order on screen. Creation and display both loop over this table, so a new
// entry needs no other code in this file.
constexpr Row ROWS[] = {
    {PropHotPanel::LBL_DIR, PropHotPanel::TXT_DIR, PropHotFolder::HOT_DIR},
    {PropHotPanel::LBL_SHARE, PropHotPanel::TXT_SHARE, PropHotFolder::HOT_SHARE},
    {PropHotPanel::LBL_PRINTER, PropHotPanel::TXT_PRINTER, PropHotFolder::PRINTER_NAME},
    {PropHotPanel::LBL_SHARED_PRINTER, PropHotPanel::TXT_SHARED_PRINTER, PropHotFolder::SHARED_PRINTER},
    {PropHotPanel::LBL_PORT, PropHotPanel::TXT_PORT, PropHotFolder::PORT_NAME},
};

} // namespace

PropHotPanel::PropHotPanel(ConditionPropGroup* group, const QString& name, QTabWidget* pane,
                           AbEditableConditionControler* store)
    : AbTabablePanel(name, pane)
    , i_mdtrGrp(group)
    , i_ctlrCnd(store)
{
    // The widgets must exist before the next two calls, which use them. No condition is set yet,
    // so both buttons start disabled and the fields empty.
    build();
    _setEnabled();
    _dispProperty();
}

void PropHotPanel::_createComponents()
{
    i_scpView = ScrollPaneFactory::getInstance().create(L(SCP_VIEW), ScrollPaneFactory::HORIZONTAL_SCROLLBAR_AS_NEEDED,
                                                        ScrollPaneFactory::VERTICAL_SCROLLBAR_AS_NEEDED);
    i_scpView->setFrameShape(QFrame::NoFrame);
    i_scpView->setWidgetResizable(true);
    i_pnlView = PanelFactory::getInstance().create(L(PNL_VIEW));
    // A widget holds one layout at a time: with an old one in place, Qt would not install the new
    // grid.
    delete i_pnlView->layout();
    auto* grid = new QGridLayout(i_pnlView);
    grid->setContentsMargins(4, 4, 4, 4);
    int row = 0;
    for (const Row& r : ROWS) {
        QLabel* label = LabelFactory::getInstance().create(L(r.label));
        cmn::TextField* field = TextFieldFactory::getInstance().create(L(r.field));
        field->setReadOnly(true);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        // Registration is what lets _field() find the field again by its name.
        i_mprCmp.addComponent(label);
        i_mprCmp.addComponent(field);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    i_btnCreate = ButtonFactory::getInstance().create(L(BTN_CREATE), this);
    i_btnRemove = ButtonFactory::getInstance().create(L(BTN_REMOVE), this);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(i_btnCreate);
    buttons->addWidget(i_btnRemove);
    // After the five rows row is 5: the buttons span both columns of row 5, and the empty row 6
    // takes the spare height, keeping everything at the top.
    grid->addLayout(buttons, row, 0, 1, 2);
    grid->setRowStretch(row + 1, 1);
    i_scpView->setWidget(i_pnlView);
    // The values are never cut: the widest row sets the least width of the pane.
    cmn::WholeWidth::keep(i_scpView);
    for (QWidget* w : std::initializer_list<QWidget*>{i_scpView, i_pnlView, i_btnCreate, i_btnRemove})
        i_mprCmp.addComponent(w);
}

void PropHotPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_scpView, 0, 0);
}

cmn::TextField* PropHotPanel::_field(const char* name) const
{
    // Null when the component found is not a text field, so callers test the result.
    return dynamic_cast<cmn::TextField*>(i_mprCmp.getComponent(L(name)));
}

void PropHotPanel::forceSetTarget(std::shared_ptr<PropCondition> condition)
{
    i_propCnd = std::move(condition);
}

void PropHotPanel::forceDisp()
{
    _setEnabled();
    _dispProperty();
}

void PropHotPanel::_setEnabled()
{
    // A removable condition without a hot folder enables only Create, one with a hot folder only
    // Remove. While a hot-folder change is running, or without a condition, both are off.
    const bool usable = i_propCnd && i_propCnd->getBoolean(L(PropCondition::REMOVABLE))
                        && !AppStat::getInstance().isHotFolderChanging();
    const bool bound = i_propCnd && i_propCnd->getBoolean(L(PropCondition::B_HOT_FOLDER));
    i_btnCreate->setEnabled(usable && !bound);
    i_btnRemove->setEnabled(usable && bound);
}

void PropHotPanel::_dispProperty()
{
    std::shared_ptr<PropHotFolder> hot;
    try {
        if (i_propCnd && i_propCnd->getBoolean(L(PropCondition::B_HOT_FOLDER)))
            if (AbHotControler* controler = ClassUtil::getHotControlerInstance())
                hot = controler->getProperty(i_propCnd->getInteger(L(PropCondition::I_PORT_NO)));
    } catch (...) {
        // After a failure hot is still null, so the loop below blanks the fields.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    // Each field is written even without a hot folder; otherwise the values of the condition shown
    // before would stay.
    for (const Row& r : ROWS)
        if (cmn::TextField* field = _field(r.field))
            field->setText(hot ? hot->getString(L(r.key)) : QString());
}

void PropHotPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (event.getType() != cmn::ComponentEvent::ActionPerformed)
        return;
    try {
        if (source == i_btnCreate)
            _processCreate();
        else if (source == i_btnRemove)
            _processRemove();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void PropHotPanel::_processCreate()
{
    // Checked again at the press, because the buttons show the state of the last display and a
    // change may have begun since.
    if (!i_propCnd || AppStat::getInstance().isHotFolderChanging())
        return;
    // A name of 11 characters passes without a question, one of 12 is asked about.
    if (i_propCnd->getName().length() > MAX_OLD_WIN_NAME) {
        const QString text = MsgIssue::concat(
            MsgLocalizer::getInstance().getFormatString(L(MSG_OVER_OLD_WIN_NAME), QVariant(QString::number(MAX_OLD_WIN_NAME))),
            MsgLocalizer::getInstance().getString(L(MSG_OK)));
        // Only No cancels; a closed question goes on.
        if (MsgIssue::warningYesNo(text) == 1)
            return;
    }
    _runPort(true);
}

void PropHotPanel::_processRemove()
{
    if (!i_propCnd || AppStat::getInstance().isHotFolderChanging())
        return;
    _runPort(false);
}

void PropHotPanel::_runPort(bool on)
{
    AbConditionWindow* window = i_mdtrGrp ? i_mdtrGrp->getWindow() : nullptr;
    if (window == nullptr || i_ctlrCnd == nullptr)
        return;
    // Name, store and guidance are fetched before the task starts, so a later forceSetTarget()
    // cannot redirect it to another condition.
    const QString name = i_propCnd->getName();
    AbEditableConditionControler* store = i_ctlrCnd;
    QWidget* guidance = store->getConditionWindowGuidance();
    auto format = [](const char* key, const QString& n) {
        return MsgLocalizer::getInstance().getFormatString(L(key), QVariant(n));
    };
    window->runChange(
        this,
        [this, store, guidance, name, on, format] {
            if (on) {
                // Held to the end of this branch, so the result message is also shown before
                // another create of this tab can begin. Removal does not take the lock.
                QMutexLocker lock(&i_lockCreate);
                if (store->forcePort(name, true, guidance))
                    store->showInfo(format(MSG_CREATED, name));
                else
                    store->showWarning(format(MSG_CREATE_FAILED, name));
            } else if (store->forcePort(name, false, guidance)) {
                store->showInfo(format(MSG_REMOVED, name));
            } else {
                store->showWarning(format(MSG_REMOVE_FAILED, name));
            }
        },
        {});
}

} // namespace rip
