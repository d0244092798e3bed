/*
 * Loads hand-set switches, then fills whichever keys are still missing; saving is turned into a
 * successful no-op, so the filled values stay in memory.
 */
#include "rip/properties/PropDebug.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/literal/AppStatLiteral.h"
#include "rip/stat/AppStat.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
}

PropDebug::PropDebug()
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    // Without an XmlEnv instance no path is assigned here.
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_sMyFullPath = cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryEnvDir_(), getFileName());
}

void PropDebug::_initInstance()
{
    cmn::BOOLEAN exists;
    if (_isExistProperty(exists) && exists.booleanValue()) _loadProperty();
    // Runs after the load so that stored values win: MaxPrinter=8 stays 8, a missing one becomes
    // 4.
    _setDefaults();
}

void PropDebug::_setDefaults()
{
    AbTextProperty::_setDefaults();
    const auto flag = [this](const char* key) { if (!containsKey(L(key))) set(L(key), false); };
    flag(ENABLE_JOB_BACKUP);
    if (!containsKey(L(MAX_PRINTER))) set(L(MAX_PRINTER), DEFAULT_MAX_PRINTER);
    flag(IGNORE_1394_BUS_REPETITION);
    flag(ENABLE_NULL_PORT);
    flag(ENABLE_PSVR_PORT);
}

bool PropDebug::_saveProperty(const QString&)
{
    return true;
}

bool PropDebug::isJobBackuppable() const
{
    // For CORE_KIV the key is not even read.
    return AppStat::getInstance().getCore() == AppStatLiteral::CORE_KIV || getBoolean(L(ENABLE_JOB_BACKUP));
}

} // namespace rip
