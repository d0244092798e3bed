#pragma once

#include "cmn/util/NameItem.h"

#include <QList>
#include <QString>

#include <memory>

namespace rip {

// One special-colour ink set of a device profile: its code and name (NameItem) and its inks in
// order (ink code and name). The set code files the adjustment sets of the set.
class SpecialInksetItem final : public cmn::NameItem {
public:
    SpecialInksetItem() = default;
    SpecialInksetItem(qint32 code, const QString& name, QList<std::shared_ptr<cmn::NameItem>> inks = {});

    QList<std::shared_ptr<cmn::NameItem>> getInks() const { return i_itmInk_a; }

private:
    QList<std::shared_ptr<cmn::NameItem>> i_itmInk_a;
};

} // namespace rip
