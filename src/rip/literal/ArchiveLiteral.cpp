#include "rip/literal/ArchiveLiteral.h"

#include "rip/literal/AppStatLiteral.h"
#include "rip/literal/LiteralText.h"
#include "rip/stat/AppStat.h"

namespace rip {

bool ArchiveLiteral::isKivCore()
{
    return AppStat::getInstance().getCore() == AppStatLiteral::CORE_KIV;
}

QString ArchiveLiteral::getBackupJobExtension()
{
    return QString::fromLatin1(isKivCore() ? EXT_JOB_QN3 : EXT_JOB_CPSI);
}

QString ArchiveLiteral::getBackupJobFileTypeDescription()
{
    return LiteralText::get(isKivCore() ? KEY_DESC_BACKUP_JOB_KIV : KEY_DESC_JOB_CPSI);
}

QStringList ArchiveLiteral::getRestoreJobExtensions()
{
    if (isKivCore()) {
        return {QString::fromLatin1(EXT_JOB_QN3), QString::fromLatin1(EXT_JOB_KIV2),
                QString::fromLatin1(EXT_JOB_KIV)};
    }
    return {QString::fromLatin1(EXT_JOB_CPSI)};
}

QString ArchiveLiteral::getRestoreJobFileTypeDescription()
{
    return LiteralText::get(isKivCore() ? KEY_DESC_RESTORE_JOB_KIV : KEY_DESC_JOB_CPSI);
}

} // namespace rip
