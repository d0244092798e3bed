#pragma once

#include "cmn/util/NameItem.h"
#include "rip/properties/XmlObject.h"

#include <optional>

namespace rip {

template <class T> class XmlTable;

// One ink of a device profile: its colour code and name (NameItem) and its attribute
// (InkColorInfo: 0 a full-strength ink, 1 a light ink).
class InkItem final : public cmn::NameItem, public XmlObject {
public:
    InkItem() = default;
    InkItem(qint32 code, const QString& name, qint32 attr);
    InkItem(std::optional<qint32> code, const QString& name, std::optional<qint32> attr);
    InkItem(const InkItem&) = default;
    InkItem& operator=(const InkItem&) = default;

    std::optional<qint32> getAttr() const { return i_iAttr; }
    void setAttr(std::optional<qint32> attr) { i_iAttr = attr; }

    std::unique_ptr<cmn::NameItem> clone() const override;
    // The NameItem equality (same class, code and name) and equal attributes.
    bool equals(const cmn::NameItem* other) const override;

    const XmlClass& xmlClass() const override;
    static const XmlTable<InkItem>& xmlTable();

private:
    std::optional<qint32> i_iAttr;
};

} // namespace rip
