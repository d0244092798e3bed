#pragma once

#include "update/UpdatePlan.h"
#include "update/UpdaterOptions.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform {
class InstanceLock;
}

namespace update {

class IfUpdateReporter;
class ModuleListReader;
class UpdaterRegistry;

// The installation work of one update. It checks the whole of Module.list, the installation
// and every file first and only then changes anything, as one transaction (UpdateTransaction):
// either every module, shortcut and package is replaced and the new version recorded, or the
// installation is left as it was. It holds the installation's single-instance lock from the
// first check to the end, so the workstation cannot start meanwhile.
class ModuleInstaller
{
public:
    enum class Result {
        Success,
        Refused,            // stopped before any change
        RolledBack,         // failed while changing; every change undone
        RollbackIncomplete  // failed, and not every change could be undone
    };

    ModuleInstaller(UpdaterOptions options, IfUpdateReporter& reporter);
    ~ModuleInstaller();

    // True on success; every failure has been reported when it returns.
    bool run();
    Result result() const { return i_result; }

    // The exit code of the batch mode for a result: 0, 1, 2 or 3.
    static int exitCode(Result result);

private:
    Result work();
    bool checkInstallDir();
    bool lockInstallation();
    bool recoverInterrupted();
    // Whether the sections prefix0 .. prefix(count-1) are all in the list; refuses when not.
    bool hasSections(const char* prefix, int count);
    bool checkVersion();
    bool checkEdition();
    bool planSteps();
    bool planCopy(int step);
    bool planShortcuts(int step);
    bool planPrinterRename();
    bool planPackage();
    bool checkPlan();
    bool commitVersion(QString* error);

    // The owner that new files and folders in a folder get: the folder's, or for a folder the
    // plan creates, that of the folder it is created in.
    void ownerOf(const QString& folder, quint32& uid, quint32& gid) const;
    // Adds a file to the plan. A second file for the same destination with the same bytes adds
    // nothing; one with other bytes, or one where the plan makes a folder, refuses the update.
    bool addFile(PlannedFile file);
    // The bytes a planned file puts in place (modules expanded); nullopt when unreadable.
    static std::optional<QByteArray> newContent(const PlannedFile& file);
    // The plan's file that writes path, or null.
    PlannedFile* plannedAt(const QString& path);
    // Whether path is there once the plan so far has run.
    bool existsPlanned(const QString& path);
    // Plans the change of one shortcut file; false when it failed (and was reported).
    bool planShortcutChange(const QString& path, const QString& root, const struct ShortcutParam& param);
    bool refuse(const QString& text);

    QString groupFolder() const;

    UpdaterOptions i_options;
    IfUpdateReporter& i_reporter;
    std::unique_ptr<ModuleListReader> i_list;
    std::unique_ptr<UpdaterRegistry> i_registry;
    std::unique_ptr<platform::InstanceLock> i_lock;
    Result i_result = Result::Refused;

    QString i_sLang;          // the system language code
    QString i_sInstallDir;    // the installation folder, without a trailing separator
    QString i_sVersion;       // the installed version
    QString i_sNewVersion;
    QString i_sProductKey;    // the installed edition's key
    QString i_sStartMenuDir;  // the start-menu folder of the program group
    QString i_sDesktopDir;
    UpdatePlan i_plan;
};

} // namespace update
