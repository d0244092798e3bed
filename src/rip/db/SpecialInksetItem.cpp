/*
 * Keeps an ink set together with a text of its ink codes. The constructors derive the text from
 * the inks, while the XML table stores and restores both separately, so a decoded item shows the
 * text that was in the cache.
 */
#include "rip/db/SpecialInksetItem.h"

#include "cmn/util/ObjectUtil.h"
#include "rip/db/ProfileXml.h"

#include <QStringList>

namespace rip {

SpecialInksetItem::SpecialInksetItem(qint32 code, const QString& name, Inks inks)
    : SpecialInksetItem(std::optional<qint32>(code), name, std::move(inks))
{
}

// The text is computed from the member, since inks has been moved from by then; i_itmInk_a must
// therefore stay declared before i_sInkcodes.
SpecialInksetItem::SpecialInksetItem(std::optional<qint32> code, const QString& name, Inks inks)
    : cmn::NameItem(code, name), i_itmInk_a(std::move(inks)), i_sInkcodes(inkcodesOf(i_itmInk_a))
{
}

QString SpecialInksetItem::inkcodesOf(const Inks& inks)
{
    QStringList codes;
    // Null inks and inks without a code are skipped: codes 31, none and 35 give "31,35".
    for (const std::shared_ptr<cmn::NameItem>& ink : inks)
        if (ink && ink->getCode())
            codes << QString::number(*ink->getCode());
    return codes.join(QLatin1Char(','));
}

std::unique_ptr<cmn::NameItem> SpecialInksetItem::clone() const
{
    return std::make_unique<SpecialInksetItem>(*this);
}

bool SpecialInksetItem::equals(const cmn::NameItem* other) const
{
    if (!cmn::NameItem::equals(other))
        return false;
    const auto* o = dynamic_cast<const SpecialInksetItem*>(other);
    // Only the code text is compared here, so a difference in ink names alone does not make two
    // sets unequal.
    return o && cmn::ObjectUtil::equals(i_sInkcodes, o->i_sInkcodes);
}

const XmlClass& SpecialInksetItem::xmlClass() const
{
    return xmlTable();
}

const XmlTable<SpecialInksetItem>& SpecialInksetItem::xmlTable()
{
    static const XmlTable<SpecialInksetItem> t = [] {
        XmlTable<SpecialInksetItem> t(QStringLiteral("SpecialInksetItem"), false, {},
                                      profilexml::fullName("SpecialInksetItem"));
        profilexml::addNameItemProperties(t);
        t.property(
            QStringLiteral("inks"), [](const SpecialInksetItem& o) { return profilexml::nameItemsToValue(o.i_itmInk_a); },
            [](SpecialInksetItem& o, const XmlValue& v) { return profilexml::nameItemsFromValue(v, o.i_itmInk_a); });
        t.field(QStringLiteral("inkcodesString"), &SpecialInksetItem::i_sInkcodes);
        return t;
    }();
    return t;
}

} // namespace rip
