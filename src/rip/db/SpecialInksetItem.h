#pragma once

#include "cmn/util/NameItem.h"
#include "rip/properties/IfSpecialInkset.h"
#include "rip/properties/XmlObject.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

template <class T> class XmlTable;

// One special-colour ink set of a device profile: its code and name (NameItem), its inks in
// order (ink code and name) and the ink codes joined by "," ("31,32,35"; empty without inks),
// which identify the set across models. The set code files the adjustment sets of the set,
// which read it as their IfSpecialInkset.
class SpecialInksetItem final : public cmn::NameItem, public XmlObject, public IfSpecialInkset {
public:
    using Inks = QList<std::shared_ptr<cmn::NameItem>>;

    SpecialInksetItem() = default;
    // Both derive the ink-code text from the inks.
    SpecialInksetItem(qint32 code, const QString& name, Inks inks = {});
    SpecialInksetItem(std::optional<qint32> code, const QString& name, Inks inks);
    SpecialInksetItem(const SpecialInksetItem&) = default;
    SpecialInksetItem& operator=(const SpecialInksetItem&) = default;

    std::optional<qint32> getCode() const override { return NameItem::getCode(); }
    Inks getInks() const override { return i_itmInk_a; }
    // The setters serve the cache decoder and derive nothing.
    void setInks(const Inks& inks) { i_itmInk_a = inks; }
    QString getInkcodesString() const override { return i_sInkcodes; }
    void setInkcodesString(const QString& codes) { i_sInkcodes = codes; }

    // A copy with its own ink list (the ink items themselves are shared).
    std::unique_ptr<cmn::NameItem> clone() const override;
    // Same class, equal code, name and ink codes.
    bool equals(const cmn::NameItem* other) const override;

    // The ink codes of inks in order joined by ",", or an empty text without inks.
    static QString inkcodesOf(const Inks& inks);

    const XmlClass& xmlClass() const override;
    static const XmlTable<SpecialInksetItem>& xmlTable();

private:
    Inks i_itmInk_a;
    QString i_sInkcodes;
};

} // namespace rip
