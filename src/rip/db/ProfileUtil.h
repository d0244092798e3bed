#pragma once

#include <QString>

namespace rip {

// Whether a profile's file is in the device or input profile folder of the environment
// document. False when the test itself fails, when there is no environment document, and for
// a name that would leave the folder (a separator, "." or ".."); never asks or shows anything.
class ProfileUtil final {
public:
    ProfileUtil() = delete;

    static bool isExistDeviceProfile(const QString& name);
    static bool isExistInputProfile(const QString& name);
};

} // namespace rip
