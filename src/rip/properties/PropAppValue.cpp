/*
 * Sets up the store of current choices and fills in its defaults. The constructor sets only
 * version, header and path, while _initProperty is run from _initInstance.
 */
#include "rip/properties/PropAppValue.h"

#include "cmn/util/MessageFormat.h"
#include "rip/literal/ArchiveLiteral.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
}

PropAppValue::PropAppValue()
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    // Without an XmlEnv instance the path is left as the base class set it.
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_sMyFullPath = cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryEnvDir_(), getFileName());
}

void PropAppValue::_initInstance()
{
    _initProperty();
}

void PropAppValue::_setDefaults()
{
    AbAutoSaveTextProperty::_setDefaults();
    const QString empty = QString(QLatin1String(""));
    // The containsKey guard in both helpers keeps a value that is already there, so a stored
    // choice isn't overwritten by its default.
    const auto text = [this](const char* key, const QString& v) { if (!containsKey(L(key))) set(L(key), v); };
    const auto flag = [this](const char* key, bool v) { if (!containsKey(L(key))) set(L(key), v); };
    // The cast fixes the value's type as qint32, which selects the matching set overload.
    if (!containsKey(L(METHOD))) set(L(METHOD), qint32(0));
    text(CONDITION_CL, empty);
    text(CONDITION_AP, empty);
    text(CONDITION_RP, empty);
    text(INPUT_DIR, empty);
    flag(DEL_ON_SPOOL_ERR, true);
    flag(FORCE_FILE_COPY, true);
    flag(AUTO_PRINTER_STATUS_UPDATE, false);
    text(BACKUP_DIR, empty);
    flag(BACKUP_RIP_DATA, false);
    flag(DELETE_AFTER_BACKUP, false);
    text(RESTORE_DIR, empty);
    flag(RESTORE_RIP_DATA, false);
    text(RESTORE_FILE_FILTER, L(ArchiveLiteral::EXT_JOB_QN3));
    flag(DELETE_TMP_AFTER_RESTORE, true);
    flag(ENABLE_GRADATION_INTERPORATION, false);
}

} // namespace rip
