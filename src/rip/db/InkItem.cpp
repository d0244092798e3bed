/*
 * Adds an optional attribute to the code and name of cmn::NameItem and carries it through cloning,
 * comparison and the XML table.
 */
#include "rip/db/InkItem.h"

#include "rip/db/ProfileXml.h"

namespace rip {

InkItem::InkItem(qint32 code, const QString& name, qint32 attr) : cmn::NameItem(code, name), i_iAttr(attr)
{
}

InkItem::InkItem(std::optional<qint32> code, const QString& name, std::optional<qint32> attr)
    : cmn::NameItem(code, name), i_iAttr(attr)
{
}

std::unique_ptr<cmn::NameItem> InkItem::clone() const
{
    return std::make_unique<InkItem>(*this);
}

bool InkItem::equals(const cmn::NameItem* other) const
{
    if (!cmn::NameItem::equals(other))
        return false;
    // The base class knows nothing of the attribute, so the cast is needed to reach it. Two absent
    // attributes are equal, while an absent one differs from 0.
    const auto* o = dynamic_cast<const InkItem*>(other);
    return o && i_iAttr == o->i_iAttr;
}

const XmlClass& InkItem::xmlClass() const
{
    return xmlTable();
}

const XmlTable<InkItem>& InkItem::xmlTable()
{
    static const XmlTable<InkItem> t = [] {
        XmlTable<InkItem> t(QStringLiteral("InkItem"), false, {}, profilexml::fullName("InkItem"));
        profilexml::addNameItemProperties(t);
        t.field(QStringLiteral("attr"), &InkItem::i_iAttr);
        return t;
    }();
    return t;
}

} // namespace rip
