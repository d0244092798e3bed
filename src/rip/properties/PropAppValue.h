#pragma once

#include "rip/properties/AbAutoSaveTextProperty.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// "CurrentMode.properties" in the Env folder: the operator's current choices that survive a
// restart (current method, last input folder, current print condition per method, backup and
// restore folders and options, spool and status-polling switches). It writes itself on every
// change; users read and write the keys with the typed accessors and the constants below.
class PropAppValue final : public AbAutoSaveTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "CurrentMode.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Current application value setting";

    static constexpr const char* METHOD = "Method";
    static constexpr const char* CONDITION_CL = "ConditionCl";
    static constexpr const char* CONDITION_AP = "ConditionAp";
    static constexpr const char* CONDITION_RP = "ConditionRp";
    static constexpr const char* INPUT_DIR = "InputDir";
    static constexpr const char* FILE_FILTER = "FileFilter";   // no default
    static constexpr const char* DEL_ON_SPOOL_ERR = "DeleteOnSpoolError";
    static constexpr const char* FORCE_FILE_COPY = "ForceFileCopy";
    static constexpr const char* AUTO_PRINTER_STATUS_UPDATE = "AutoPrinterStatusUpdate";
    static constexpr const char* BACKUP_DIR = "BackupDir";
    static constexpr const char* BACKUP_RIP_DATA = "BackupRipData";
    static constexpr const char* DELETE_AFTER_BACKUP = "DeleteAfterBackup";
    static constexpr const char* RESTORE_DIR = "RestoreDir";
    static constexpr const char* RESTORE_RIP_DATA = "RestoreRipData";
    static constexpr const char* RESTORE_FILE_FILTER = "RestoreFileFilter";
    static constexpr const char* DELETE_TMP_AFTER_RESTORE = "DeleteTmpAfterRestore";
    static constexpr const char* ENABLE_GRADATION_INTERPORATION = "EnableGradationInterpolation";

    static PropAppValue& getInstance() { return PropSingleton<PropAppValue>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropAppValue>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    void _setDefaults() override;

private:
    PropAppValue();
    void _initInstance();

    friend class PropSingleton<PropAppValue>;
};

} // namespace rip
