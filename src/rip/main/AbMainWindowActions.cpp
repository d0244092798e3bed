#include "rip/main/AbMainWindowActions.h"

#include "cmn/action/IfActionCommand.h"
#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionFactory.h"
#include "rip/action/ActionMapper.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/MainCommandRegistry.h"

#include <QTimer>

namespace rip {

using A = ActionLiteral;

const QList<AbMainWindowActions::Binding>& AbMainWindowActions::getBaseBindings()
{
    static const QList<Binding> rows{
        {A::M_FILE, nullptr, {}},
        {A::M_FILE_OPEN, "CmdFileOpen", {}},
        {A::M_FILE_RESTORE, "CmdFileRestore",
         {"EnblrNoOutOfMemory", "EnblrJobListActive", "EnblrCloseJobEditor", "EnblrNoExecutingJob"}},
        {A::M_FILE_EXIT, "CmdFileExit", {}},
        {A::M_EDIT, nullptr, {}},
        {A::M_EDIT_SEL_ALL, "CmdEditSelAll", {}},
        {A::M_EDIT_UNSEL_ALL, "CmdEditUnselAll", {}},
        {A::M_JOB, nullptr, {}},
        {A::M_JOB_PROP, "CmdJobProp", {"EnblrOnlyOneJobSelecting", "EnblrNotEditing"}},
        {A::M_JOB_EDIT, "CmdJobEdit",
         {"EnblrJobListActive", "EnblrEditableTable", "EnblrOneMoreJobsSelecting", "EnblrSameEditorMethod",
          "EnblrSamePrinterSelecting", "EnblrJobStandby"}},
        {A::M_JOB_COMPOSITE, "CmdJobComposite",
         {"EnblrSupportComposition", "EnblrJobListActive", "EnblrEditableTable", "EnblrTwoMoreJobsSelecting",
          "EnblrNotArranged", "EnblrCompositableJob", "EnblrSamePrinterSelecting", "EnblrJobStandby"}},
        {A::M_JOB_DEL_RIP, "CmdJobDelRip",
         {"EnblrJobListActive", "EnblrEditableTable", "EnblrOneMoreJobsSelecting", "EnblrJobStandby"}},
        {A::M_JOB_DEL_ALL, "CmdJobDelAll", {"EnblrJobListActive", "EnblrOneMoreJobsSelecting", "EnblrJobStandby"}},
        {A::M_JOB_RIPnPRN, "CmdJobRIPnPrn",
         {"EnblrJobListActive", "EnblrFullColorTable", "EnblrOneMoreJobsSelecting", "EnblrSinglePrint",
          "EnblrNotGrouping", "EnblrJobStandby"}},
        {A::M_JOB_RIP_PRN, "CmdJobRIP_Prn",
         {"EnblrJobListActive", "EnblrEditableTable", "EnblrOneMoreJobsSelecting", "EnblrJobStandby"}},
        {A::M_JOB_RIP, "CmdJobRIP",
         {"EnblrJobListActive", "EnblrEditableTable", "EnblrOneMoreJobsSelecting", "EnblrJobStandby"}},
        {A::M_JOB_PRN, "CmdJobPrn",
         {"EnblrJobListActive", "EnblrOneMoreJobsSelecting", "EnblrRipped", "EnblrJobStandby"}},
        {A::M_JOB_UNGRP, "CmdJobUngroup",
         {"EnblrJobListActive", "EnblrEditableTable", "EnblrOneMoreJobsSelecting", "EnblrJobStandby"}},
        {A::M_JOB_STOP, "CmdJobStop", {"EnblrExecListActive", "EnblrOneMoreJobsSelecting"}},
        {A::M_JOB_DUP, "CmdJobDup",
         {"EnblrJobListActive", "EnblrOneMoreJobsSelecting", "EnblrNotGrouping", "EnblrJobStandby"}},
        {A::M_JOB_BACKUP, "CmdJobBackup",
         {"EnblrJobListActive", "EnblrCloseJobEditor", "EnblrNoExecutingJob", "EnblrOneMoreJobsSelecting",
          "EnblrJobStandby"}},
        {A::M_JOB_POWER_OFF, "CmdJobPowerOff", {"EnblrSupportPowerOff", "EnblrOnlyOneJobSelecting"}},
        {A::M_JOB_CUT_MENU, nullptr, {}},
        {A::M_JOB_RIPnPRN_CUT, "CmdJobRIPnPrn_Cut",
         {"EnblrSupportCut", "EnblrJobListActive", "EnblrFullColorTable", "EnblrOneMoreJobsSelecting",
          "EnblrSinglePrint", "EnblrNotGrouping", "EnblrJobStandby"}},
        {A::M_JOB_RIP_PRN_CUT, "CmdJobRIP_Prn_Cut",
         {"EnblrSupportCut", "EnblrJobListActive", "EnblrEditableTable", "EnblrOneMoreJobsSelecting",
          "EnblrJobStandby"}},
        {A::M_JOB_PRN_CUT, "CmdJobPrn_Cut",
         {"EnblrSupportCut", "EnblrJobListActive", "EnblrOneMoreJobsSelecting", "EnblrEditableTable", "EnblrRipped",
          "EnblrJobStandby"}},
        {A::M_JOB_CUT, "CmdJobCut",
         {"EnblrSupportCut", "EnblrJobListActive", "EnblrOneMoreJobsSelecting", "EnblrEditableTable", "EnblrRipped",
          "EnblrJobStandby"}},
    };
    return rows;
}

AbMainWindowActions::AbMainWindowActions(AbMainWindow* root) : i_mdtrRoot(root), i_mprAct(std::make_unique<ActionMapper>())
{
}

AbMainWindowActions::~AbMainWindowActions() = default;

void AbMainWindowActions::build()
{
    _buildAction();
}

void AbMainWindowActions::_buildAction()
{
    _createActions();
    i_mprAct->localize();
}

void AbMainWindowActions::_createActions()
{
    for (const Binding& row : getBaseBindings())
        _createAction(row.key);
}

void AbMainWindowActions::_createAction(const char* key)
{
    QObject* owner = i_mdtrRoot != nullptr ? static_cast<QObject*>(i_mdtrRoot) : &i_objPause;
    cmn::ObservableAction* action = ActionFactory::getInstance().create(QString::fromLatin1(key), this, owner);
    action->setObjectName(QString::fromLatin1(key));
    i_mprAct->addAction(action);
}

cmn::ObservableAction* AbMainWindowActions::getAction(const QString& key) const
{
    return i_mprAct->getAction(key);
}

void AbMainWindowActions::setEnabler()
{
    _bind(getBaseBindings());
}

void AbMainWindowActions::_bind(const QList<Binding>& rows)
{
    for (const Binding& row : rows) {
        const QString key = QString::fromLatin1(row.key);
        cmn::ObservableAction* action = i_mprAct->getAction(key);
        if (action == nullptr)
            continue;
        action->clearEnableChecker();
        if (row.command == nullptr)
            continue;
        for (const char* name : row.enablers)
            if (cmn::IfEnableChecker* checker = MainCommandRegistry::getEnabler(QString::fromLatin1(name)))
                action->addEnableChecker(checker);
        std::unique_ptr<cmn::IfActionCommand> command = MainCommandRegistry::createCommand(QString::fromLatin1(row.command));
        if (!command)
            continue;
        i_mprAct->setCommand(action, command.get(), false);
        i_cmd_m[key] = std::move(command);
    }
}

bool AbMainWindowActions::_isExecuting() const
{
    QMutexLocker guard(&i_lock);
    return i_bExecuting;
}

bool AbMainWindowActions::_setExecuting(bool executing)
{
    QMutexLocker guard(&i_lock);
    if (executing && i_bExecuting)
        return false;
    i_bExecuting = executing;
    return true;
}

void AbMainWindowActions::update(const QString& key, const cmn::ActionEvent* event)
{
    if (!_setExecuting(true))
        return;
    try {
        if (i_mdtrRoot != nullptr && key != QLatin1String(ActionLiteral::M_FILE_EXIT))
            i_mdtrRoot->reportActionStart();
        i_mprAct->forceCommand(key, event);
    } catch (...) {
        // A failing command is dropped (and logged); the next one may run after the pause.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    QTimer::singleShot(COMMAND_PAUSE_MSEC, &i_objPause, [this] { _setExecuting(false); });
}

} // namespace rip
