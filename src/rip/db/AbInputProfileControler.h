#pragma once

#include "rip/db/AbProfileControler.h"

namespace rip {

// Base of the CMYK and RGB input-profile controllers (process-wide, not tied to a model).
class AbInputProfileControler : public AbProfileControler {
public:
    // The profile's input-profile name, or an empty text when the code is not loaded.
    QString getProfileName(const std::optional<qint32>& code) const override;

protected:
    AbInputProfileControler() = default;
};

} // namespace rip
