#include "rip/properties/XmlPrint.h"

#include "rip/db/SpecialInksetItem.h"

#include <QMutexLocker>

namespace rip {

XmlPrint::XmlPrint()
{
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
}

QString XmlPrint::getDeviceProfileName() const
{
    QMutexLocker lock(&getLock());
    return i_sDevProf;
}

void XmlPrint::setDeviceProfileName(const QString& name)
{
    QMutexLocker lock(&getLock());
    i_sDevProf = name;
}

std::optional<qint32> XmlPrint::getSpecialColorset() const
{
    QMutexLocker lock(&getLock());
    return i_cdSpecialColorset;
}

void XmlPrint::setSpecialColorset(const std::optional<qint32>& code)
{
    QMutexLocker lock(&getLock());
    i_cdSpecialColorset = code;
}

std::shared_ptr<SpecialInksetItem> XmlPrint::getSpecialInksetItem() const
{
    // Until the device profiles are looked up here, the chosen set is known by its code only.
    const qint32 code = getSpecialColorset().value_or(0);
    if (code == 0) return nullptr;
    return std::make_shared<SpecialInksetItem>(code, QString(QLatin1String("")));
}

void XmlPrint::_setDefaults()
{
    _fillTableDefaults();
}

const XmlTable<XmlPrint>& XmlPrint::xmlTable()
{
    static const XmlTable<XmlPrint> t = [] {
        XmlTable<XmlPrint> t(QStringLiteral("XmlPrint"));
        addBaseProperties(t);
        t.nameField(QStringLiteral("deviceProfileName"), &XmlPrint::i_sDevProf);
        t.field(QStringLiteral("specialColorset"), &XmlPrint::i_cdSpecialColorset, qint32(0));
        return t;
    }();
    return t;
}

} // namespace rip
