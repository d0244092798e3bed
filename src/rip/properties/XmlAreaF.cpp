#include "rip/properties/XmlAreaF.h"

#include "rip/adjust/PrintAreaControler.h"
#include "rip/properties/AbPropArea.h"
#include "rip/properties/XmlPropertyCompare.h"

#include <QMutexLocker>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }
const char* const PRINT_AREA_NAME = "printAreaName";

// A geometry property of the preset: written with the document, ignored when read.
template <class V>
void addDerived(XmlTable<XmlAreaF>& t, const char* name, V (XmlAreaF::*getter)() const)
{
    t.property(
        L(name), [getter](const XmlAreaF& a) { return xmltraits::Traits<V>::toValue((a.*getter)()); },
        [](XmlAreaF&, const XmlValue&) { return true; });
    t.notCopied(L(name));
}

} // namespace

XmlAreaF::XmlAreaF()
{
    i_sPropVersion = L(MY_VERSION);
}

QString XmlAreaF::getPrintAreaName() const
{
    QMutexLocker lock(&getLock());
    return i_sAreaName;
}

void XmlAreaF::setPrintAreaName(const QString& name)
{
    QMutexLocker lock(&getLock());
    i_sAreaName = name;
}

bool XmlAreaF::isExistPrintAreaFile() const
{
    QMutexLocker lock(&getLock());
    if (i_sAreaName.isEmpty() || !i_ctlrArea || !isSafeStoredName(i_sAreaName)) return false;
    return i_ctlrArea->isExistProperty(i_sAreaName);
}

std::shared_ptr<AbPropArea> XmlAreaF::_getArea() const
{
    QMutexLocker lock(&getLock());
    // Only a preset whose file exists: the store would make a new one for any other name.
    if (i_sAreaName.isNull() || !i_ctlrArea || !isSafeStoredName(i_sAreaName) ||
        !i_ctlrArea->isExistProperty(i_sAreaName))
        return nullptr;
    return i_ctlrArea->getProperty(i_sAreaName);
}

XmlAreaF::RectRef XmlAreaF::getPrintArea() const
{
    const std::shared_ptr<AbPropArea> area = _getArea();
    if (!area) return nullptr;
    return std::make_shared<cmn::RectDouble>(area->getDouble(L(AbPropArea::AREA_X)), area->getDouble(L(AbPropArea::AREA_Y)),
                                             area->getDouble(L(AbPropArea::AREA_SCAN)),
                                             area->getDouble(L(AbPropArea::AREA_FEED)));
}

XmlAreaF::PtRef XmlAreaF::getOrgPosition() const
{
    const std::shared_ptr<AbPropArea> area = _getArea();
    if (!area) return nullptr;
    return std::make_shared<cmn::PtDouble>(area->getDouble(L(AbPropArea::ORG_X)), area->getDouble(L(AbPropArea::ORG_Y)));
}

XmlAreaF::OptInt XmlAreaF::getPlacePolicyScan() const
{
    const std::shared_ptr<AbPropArea> area = _getArea();
    if (!area) return std::nullopt;
    return area->getInteger(L(AbPropArea::PLCY_SCAN));
}

XmlAreaF::OptInt XmlAreaF::getPlacePolicyFeed() const
{
    const std::shared_ptr<AbPropArea> area = _getArea();
    if (!area) return std::nullopt;
    return area->getInteger(L(AbPropArea::PLCY_FEED));
}

void XmlAreaF::setOrgPosition(const PtRef&) {}
void XmlAreaF::setPlacePolicyFeed(const OptInt&) {}
void XmlAreaF::setPlacePolicyScan(const OptInt&) {}
void XmlAreaF::setPrintArea(const RectRef&) {}

bool XmlAreaF::equals(const AbXmlProperty* other) const
{
    static const QStringList compared = {L(PRINT_AREA_NAME)};
    if (other == this) return true;
    if (!other || &other->xmlClass() != &xmlClass()) return false;
    const QString differs = XmlPropertyCompare::firstDifference(xmlClass(), *this, *other, compared, compared);
    if (differs.isNull()) return true;
    XmlPropertyCompare::reportDifference(xmlClass(), differs);
    return false;
}

void XmlAreaF::_setDefaults()
{
    _fillTableDefaults();
    QMutexLocker lock(&getLock());
    if (i_sAreaName.isNull() && i_ctlrArea) i_sAreaName = i_ctlrArea->getDefaultPropertyName();
}

const XmlTable<XmlAreaF>& XmlAreaF::xmlTable()
{
    static const XmlTable<XmlAreaF> t = [] {
        XmlTable<XmlAreaF> t(QStringLiteral("XmlAreaF"));
        addBaseProperties(t);
        // Joined to the store's folder as the preset's file name.
        t.nameField(L(PRINT_AREA_NAME), &XmlAreaF::i_sAreaName);
        addDerived(t, "printArea", &XmlAreaF::getPrintArea);
        addDerived(t, "orgPosition", &XmlAreaF::getOrgPosition);
        addDerived(t, "placePolicyScan", &XmlAreaF::getPlacePolicyScan);
        addDerived(t, "placePolicyFeed", &XmlAreaF::getPlacePolicyFeed);
        return t;
    }();
    return t;
}

} // namespace rip
