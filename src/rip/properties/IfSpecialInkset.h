#pragma once

#include "cmn/util/NameItem.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

// A special-colour ink set of a device profile (SpecialInksetItem, of the profile database above
// the settings files), as the special-colour and replacement sets file and fill themselves by it.
class IfSpecialInkset
{
public:
    virtual ~IfSpecialInkset() = default;

    virtual std::optional<qint32> getCode() const = 0;
    // Its inks in order (ink code and name).
    virtual QList<std::shared_ptr<cmn::NameItem>> getInks() const = 0;
    // The ink codes joined by "," ("31,32,35"); empty without inks.
    virtual QString getInkcodesString() const = 0;
};

} // namespace rip
