#include "rip/properties/AbPropService.h"

#include "cmn/util/MessageFormat.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
constexpr qint32 WATCH_INTERVAL_DEFAULT = 100;
constexpr qint32 TIMEOUT_DEFAULT = 10;
constexpr qint32 RETRY_DEFAULT = 3;
} // namespace

AbPropService::AbPropService(const char* desc, const char* name, const char* version)
    : i_sDesc(L(desc)), i_sName(L(name))
{
    i_sPropVersion = L(version);
    i_sHeader = cmn::MessageFormat::format(L(HEADER), i_sName);
    i_sMyFullPath = _envFilePath(cmn::MessageFormat::format(L(MY_FILE_NAME), i_sDesc));
}

AbPropService::~AbPropService() = default;

qint32 AbPropService::_getDefaultWatchInterval() const
{
    return WATCH_INTERVAL_DEFAULT;
}

void AbPropService::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setIfAbsent(WATCH_INTERVAL, _getDefaultWatchInterval());
    _setIfAbsent(START_TIMEOUT, TIMEOUT_DEFAULT);
    _setIfAbsent(STOP_TIMEOUT, TIMEOUT_DEFAULT);
    _setIfAbsent(START_RETRY, RETRY_DEFAULT);
    _setIfAbsent(STOP_RETRY, RETRY_DEFAULT);
    _setIfAbsent(IGNORE, false);
}

} // namespace rip
