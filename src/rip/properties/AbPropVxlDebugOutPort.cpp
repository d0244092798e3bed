#include "rip/properties/AbPropVxlDebugOutPort.h"

namespace rip {

AbPropVxlDebugOutPort::AbPropVxlDebugOutPort(qint32 portCode, bool statusActive, const char* upgradeBelow)
    : AbPropOutPort(portCode, QString::fromLatin1(MY_VERSION), statusActive, true), i_pUpgradeBelow(upgradeBelow)
{
}

void AbPropVxlDebugOutPort::_setDefaults()
{
    AbPropOutPort::_setDefaults();
    _setIfAbsent(MAX_FILE_OUTPUT, qint32(0));
}

void AbPropVxlDebugOutPort::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    if (i_pUpgradeBelow && _isOlder(storedVersion, i_pUpgradeBelow)) {
        const bool fileOutput = getBoolean(QString::fromLatin1(FILE_OUTPUT));
        remove(QString::fromLatin1(FILE_OUTPUT));
        _setIfAbsent(MAX_FILE_OUTPUT, qint32(fileOutput ? 1 : 0));
    }
    AbPropOutPort::_versionChange(storedVersion, currentVersion);
}

qint32 AbPropVxlDebugOutPort::_queryMaxFileOutput() const
{
    return getInteger(QString::fromLatin1(MAX_FILE_OUTPUT));
}

} // namespace rip
