#pragma once

#include <QString>
#include <QStringList>

namespace rip {

// File extensions (without the dot) and file-type descriptions of the zip archives: settings
// backups and job archives. Which job archive applies follows the engine core of the
// application status: the Kiv core writes the current generation and reads it and the two
// earlier Kiv generations; every other core value counts as the PostScript core.
class ArchiveLiteral final
{
public:
    ArchiveLiteral() = delete;

    static constexpr const char* EXT_ENV = "qnare";
    static constexpr const char* EXT_JOB_CPSI = "qnarc";
    static constexpr const char* EXT_JOB_QN3 = "qnaj3";
    static constexpr const char* EXT_JOB_KIV2 = "qnaj2";
    static constexpr const char* EXT_JOB_KIV = "qnarj";

    // Literal keys of the file-type descriptions.
    static constexpr const char* KEY_DESC_JOB_CPSI = "d009";
    static constexpr const char* KEY_DESC_BACKUP_JOB_KIV = "d012";
    static constexpr const char* KEY_DESC_RESTORE_JOB_KIV = "d013";

    static QString getBackupJobExtension();
    static QString getBackupJobFileTypeDescription();
    // The restorable extensions, the current one first.
    static QStringList getRestoreJobExtensions();
    static QString getRestoreJobFileTypeDescription();

    // Whether the application status names the Kiv engine core.
    static bool isKivCore();
};

} // namespace rip
