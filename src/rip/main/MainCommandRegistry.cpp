#include "rip/main/MainCommandRegistry.h"

#include "cmn/action/IfActionCommand.h"
#include "cmn/action/IfEnableChecker.h"
#include "cmn/lang/Installed.h"
#include "rip/info/IfJobSelection.h"
#include "rip/main/command/CmdEnvOption.h"
#include "rip/main/command/CmdEnvVersion.h"
#include "rip/main/command/CmdFileExit.h"
#include "rip/main/command/CmdFileOpen.h"
#include "rip/main/command/CmdFileRestore.h"
#include "rip/main/command/CmdJobBackup.h"
#include "rip/main/command/CmdJobDelAll.h"
#include "rip/main/command/CmdJobDelRip.h"
#include "rip/main/command/CmdJobDup.h"
#include "rip/main/command/CmdJobProp.h"
#include "rip/main/command/CmdJobUngroup.h"
#include "rip/main/command/CmdEditSelAll.h"
#include "rip/main/command/CmdEditUnselAll.h"
#include "rip/main/command/CmdJobComposite.h"
#include "rip/main/command/CmdJobEdit.h"
#include "rip/main/command/CmdJobStop.h"
#include "rip/main/command/CmdJobPowerOff.h"
#include "rip/main/command/JobRunCommands.h"
#include "rip/main/enabler/EnblrJobListActive.h"
#include "rip/main/enabler/EnblrExecListActive.h"
#include "rip/main/enabler/EnblrEditableTable.h"
#include "rip/main/enabler/EnblrFullColorTable.h"
#include "rip/main/enabler/EnblrOneMoreJobsSelecting.h"
#include "rip/main/enabler/EnblrTwoMoreJobsSelecting.h"
#include "rip/main/enabler/EnblrOnlyOneJobSelecting.h"
#include "rip/main/enabler/EnblrSamePrinterSelecting.h"
#include "rip/main/enabler/EnblrSameEditorMethod.h"
#include "rip/main/enabler/EnblrJobStandby.h"
#include "rip/main/enabler/EnblrNotEditing.h"
#include "rip/main/enabler/EnblrNotGrouping.h"
#include "rip/main/enabler/EnblrNotArranged.h"
#include "rip/main/enabler/EnblrSinglePrint.h"
#include "rip/main/enabler/EnblrRipped.h"
#include "rip/main/enabler/EnblrSupportComposition.h"
#include "rip/main/enabler/EnblrSupportCut.h"
#include "rip/main/enabler/EnblrSupportPowerOff.h"
#include "rip/main/enabler/EnblrCompositableJob.h"
#include "rip/main/enabler/EnblrSimultaneouslyEdit.h"
#include "rip/main/enabler/EnblrCloseJobEditor.h"
#include "rip/main/enabler/EnblrNoExecutingJob.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"

#include <QHash>
#include <QMutex>

#include <mutex>

namespace rip {

namespace {
QMutex c_lock;
QHash<QString, MainCommandRegistry::CommandFactory>& commands()
{
    static QHash<QString, MainCommandRegistry::CommandFactory> table;
    return table;
}
QHash<QString, MainCommandRegistry::EnablerAccessor>& enablers()
{
    static QHash<QString, MainCommandRegistry::EnablerAccessor> table;
    return table;
}

template <class C>
void command(const char* name)
{
    MainCommandRegistry::registerCommand(QString::fromLatin1(name), [] { return std::make_unique<C>(); });
}

template <class E>
void enabler(const char* name)
{
    MainCommandRegistry::registerEnabler(QString::fromLatin1(name), [] { return &E::getInstance(); });
}
} // namespace

void MainCommandRegistry::registerCommand(const QString& className, CommandFactory factory)
{
    QMutexLocker guard(&c_lock);
    commands().insert(className, std::move(factory));
}

void MainCommandRegistry::registerEnabler(const QString& className, EnablerAccessor accessor)
{
    QMutexLocker guard(&c_lock);
    enablers().insert(className, std::move(accessor));
}

void MainCommandRegistry::unregister(const QString& className)
{
    QMutexLocker guard(&c_lock);
    commands().remove(className);
    enablers().remove(className);
}

std::unique_ptr<cmn::IfActionCommand> MainCommandRegistry::createCommand(const QString& className)
{
    CommandFactory factory;
    {
        QMutexLocker guard(&c_lock);
        factory = commands().value(className);
    }
    return factory ? factory() : nullptr;
}

cmn::IfEnableChecker* MainCommandRegistry::getEnabler(const QString& className)
{
    EnablerAccessor accessor;
    {
        QMutexLocker guard(&c_lock);
        accessor = enablers().value(className);
    }
    return accessor ? accessor() : nullptr;
}

bool MainCommandRegistry::isRegistered(const QString& className)
{
    QMutexLocker guard(&c_lock);
    return commands().contains(className) || enablers().contains(className);
}

namespace {

// The information windows' view of the selection: the first selected row of the main window's
// active job table.
class SelectedJob final : public IfJobSelection
{
public:
    std::optional<std::pair<qint32, QString>> getSelectedJob() const override
    {
        const QList<std::shared_ptr<JobInfo>> rows = SelectionWalk::getSelectedJobs();
        if (rows.isEmpty())
            return std::nullopt;
        return std::make_pair(qint32(rows.first()->getMethod()), rows.first()->getSubDir());
    }
};

} // namespace

void MainCommandRegistry::registerShellClasses()
{
    static std::once_flag c_once;
    std::call_once(c_once, [] {
        command<CmdFileExit>("CmdFileExit");
        command<CmdFileOpen>("CmdFileOpen");
        command<CmdFileRestore>("CmdFileRestore");
        command<CmdJobDelAll>("CmdJobDelAll");
        command<CmdJobDelRip>("CmdJobDelRip");
        command<CmdJobDup>("CmdJobDup");
        command<CmdJobUngroup>("CmdJobUngroup");
        command<CmdJobBackup>("CmdJobBackup");
        command<CmdJobProp>("CmdJobProp");
        command<CmdEnvOption>("CmdEnvOption");
        command<CmdEnvVersion>("CmdEnvVersion");
        enabler<EnblrNoOutOfMemory>("EnblrNoOutOfMemory");
        enabler<EnblrCloseJobEditor>("EnblrCloseJobEditor");
        enabler<EnblrNoExecutingJob>("EnblrNoExecutingJob");
        command<CmdEditSelAll>("CmdEditSelAll");
        command<CmdEditUnselAll>("CmdEditUnselAll");
        command<CmdJobStop>("CmdJobStop");
        command<CmdJobPowerOff>("CmdJobPowerOff");
        command<CmdJobRIP>("CmdJobRIP");
        command<CmdJobRIP_Prn>("CmdJobRIP_Prn");
        command<CmdJobRIP_Prn_Cut>("CmdJobRIP_Prn_Cut");
        command<CmdJobRIPnPrn>("CmdJobRIPnPrn");
        command<CmdJobRIPnPrn_Cut>("CmdJobRIPnPrn_Cut");
        command<CmdJobPrn>("CmdJobPrn");
        command<CmdJobPrn_Cut>("CmdJobPrn_Cut");
        command<CmdJobCut>("CmdJobCut");
        command<CmdJobEdit>("CmdJobEdit");
        command<CmdJobComposite>("CmdJobComposite");
        enabler<EnblrJobListActive>("EnblrJobListActive");
        enabler<EnblrExecListActive>("EnblrExecListActive");
        enabler<EnblrEditableTable>("EnblrEditableTable");
        enabler<EnblrFullColorTable>("EnblrFullColorTable");
        enabler<EnblrOneMoreJobsSelecting>("EnblrOneMoreJobsSelecting");
        enabler<EnblrTwoMoreJobsSelecting>("EnblrTwoMoreJobsSelecting");
        enabler<EnblrOnlyOneJobSelecting>("EnblrOnlyOneJobSelecting");
        enabler<EnblrSamePrinterSelecting>("EnblrSamePrinterSelecting");
        enabler<EnblrSameEditorMethod>("EnblrSameEditorMethod");
        enabler<EnblrJobStandby>("EnblrJobStandby");
        enabler<EnblrNotEditing>("EnblrNotEditing");
        enabler<EnblrNotGrouping>("EnblrNotGrouping");
        enabler<EnblrNotArranged>("EnblrNotArranged");
        enabler<EnblrSinglePrint>("EnblrSinglePrint");
        enabler<EnblrRipped>("EnblrRipped");
        enabler<EnblrSupportComposition>("EnblrSupportComposition");
        enabler<EnblrSupportCut>("EnblrSupportCut");
        enabler<EnblrSupportPowerOff>("EnblrSupportPowerOff");
        enabler<EnblrCompositableJob>("EnblrCompositableJob");
        enabler<EnblrSimultaneouslyEdit>("EnblrSimultaneouslyEdit");
        cmn::Installed<IfJobSelection>::install(std::make_shared<SelectedJob>());
    });
}

} // namespace rip
