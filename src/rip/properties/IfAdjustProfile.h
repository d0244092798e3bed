#pragma once

#include "cmn/util/NameItem.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

// The device profile a colour-adjustment set is bound by (DeviceProfile, of the profile
// database above the settings files), as the sets and their curve panels read it: its code,
// name and format version, which curves it supports and the inks they are drawn for.
class IfAdjustProfile
{
public:
    using Inks = QList<std::shared_ptr<cmn::NameItem>>;

    virtual ~IfAdjustProfile() = default;

    virtual std::optional<qint32> getCode() const = 0;
    virtual QString getName() const = 0;
    virtual qint32 getMajorVersion() const = 0;
    virtual bool isSupportGrayBalance() const = 0;
    virtual bool isSupportMultiInkLimit() const = 0;
    virtual bool isSupportLinearization() const = 0;
    virtual bool isSupportSingleInkLimit() const = 0;

    // The profile's inks in order (code and name).
    virtual Inks getProfileInkItems() const = 0;
    // The inks of the linearisation and two-segment limit curves; none (not empty) for profiles
    // of format version 2.
    virtual std::optional<Inks> getAdjustableInkItems() const = 0;
    // The four inks of the gray-balance curves, colours 1 to 4.
    virtual const Inks& getGrayBalanceInks() const = 0;
    // The codes of the profile's inks that are no light inks (attribute bit 0 clear), in order.
    virtual QList<qint32> getFullStrengthInkCodes() const = 0;
    // The code of the first special ink set whose ink codes are that text ("31,32,35"); none
    // when no set has them or that set has no code.
    virtual std::optional<qint32> getSpecialInksetCode(const QString& inkcodes) const = 0;
    // The profile's equality (DeviceProfile::equals); false for none and for another kind.
    virtual bool isSameProfile(const IfAdjustProfile* other) const = 0;
};

} // namespace rip
