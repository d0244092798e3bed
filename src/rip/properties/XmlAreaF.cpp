#include "rip/properties/XmlAreaF.h"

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
    return i_ctlrArea->isExistArea(i_sAreaName);
}

std::optional<IfXmlAreaStore::Area> XmlAreaF::_getArea() const
{
    QMutexLocker lock(&getLock());
    // Only a preset whose file exists: the store would make a new one for any other name.
    if (i_sAreaName.isNull() || !i_ctlrArea || !isSafeStoredName(i_sAreaName) || !i_ctlrArea->isExistArea(i_sAreaName))
        return std::nullopt;
    return i_ctlrArea->getArea(i_sAreaName);
}

XmlAreaF::RectRef XmlAreaF::getPrintArea() const
{
    const std::optional<IfXmlAreaStore::Area> area = _getArea();
    if (!area) return nullptr;
    return std::make_shared<cmn::RectDouble>(area->x, area->y, area->scan, area->feed);
}

XmlAreaF::PtRef XmlAreaF::getOrgPosition() const
{
    const std::optional<IfXmlAreaStore::Area> area = _getArea();
    if (!area) return nullptr;
    return std::make_shared<cmn::PtDouble>(area->originX, area->originY);
}

XmlAreaF::OptInt XmlAreaF::getPlacePolicyScan() const
{
    const std::optional<IfXmlAreaStore::Area> area = _getArea();
    if (!area) return std::nullopt;
    return area->policyScan;
}

XmlAreaF::OptInt XmlAreaF::getPlacePolicyFeed() const
{
    const std::optional<IfXmlAreaStore::Area> area = _getArea();
    if (!area) return std::nullopt;
    return area->policyFeed;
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
    if (i_sAreaName.isNull() && i_ctlrArea) i_sAreaName = i_ctlrArea->getDefaultAreaName();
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
