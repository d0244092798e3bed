#include "rip/properties/PropCut.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/adjust/AbAdjustControler.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropCut::PropCut(const AbAdjustControler& store, const QString& name) : i_ctlrAdj(&store), i_sCut(name)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    i_sMyFullPath = store.getPropertyPath(name);
    cmn::BOOLEAN exists;
    if (!_isExistProperty(exists)) return;
    if (exists.booleanValue())
        _loadProperty();
    else
        _setDefaults();
}

void PropCut::_setDefaults()
{
    AbTextProperty::_setDefaults();
    if (!containsKey(L(CUT_MODE))) set(L(CUT_MODE), qint32(0));
    if (!containsKey(L(COLOR_NAME_CUT_COUNT))) set(L(COLOR_NAME_CUT_COUNT), qint32(0));
}

qint32 PropCut::getCutMode() const { return getInteger(L(CUT_MODE)); }
qint32 PropCut::getEntryCount() const { return getInteger(L(COLOR_NAME_CUT_COUNT)); }

bool PropCut::isCutName(const QString& colorName) const
{
    return _getCutChoices().value(colorName, 0) != 0;
}

QMap<QString, qint32> PropCut::_getCutChoices() const
{
    QMap<QString, qint32> choices;
    const qint32 count = getEntryCount();
    for (qint32 i = 0; i < count; ++i) {
        const QString key = cmn::MessageFormat::format(L(INDEXED_KEY), L(COLOR_NAME_CUT), i);
        const QStringList fields = getString(key).split(L(FIELD_SEPARATOR));
        if (fields.size() != FIELD_COUNT) continue;
        bool okChoice = false, okSpeed = false, okPress = false, okOffset = false;
        const qint32 choice = fields[1].toInt(&okChoice);
        fields[3].toInt(&okSpeed);
        fields[4].toInt(&okPress);
        fields[5].toDouble(&okOffset);
        if (!okChoice || !okSpeed || !okPress || !okOffset)
            cmn::ExceptionUtil::abnormalReturn(cmn::MessageFormat::format(
                QStringLiteral("Cut set [{0}] entry {1}: not a number [{2}]"), i_sCut, key, getString(key)));
        choices.insert(fields[0], choice);
    }
    return choices;
}

} // namespace rip
