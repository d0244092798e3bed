#pragma once

#include "rip/properties/AbPropVxlDebugOutPort.h"

namespace rip {

// The null port, which only simulates a transfer at a given rate (and can write debug files).
class PropPortNull final : public AbPropVxlDebugOutPort {
public:
    static constexpr const char* MBPS = "Mbps";
    static constexpr const char* UPGRADE_BELOW = "1.01";

    // An empty folder is the in-memory form.
    explicit PropPortNull(const QString& folder);
    PropPortNull() : PropPortNull(QString()) {}

    qint32 querySimulatedMbps() const;

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPortNull(const PropPortNull& other) = default;
};

} // namespace rip
