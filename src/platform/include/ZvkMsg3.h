#pragma once

// Message library: texts of C run-time error numbers and of system error codes.

#include <QString>

namespace platform {

class ZvkMsg3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // Null when there is no text for the number.
    virtual QString getAnsiMsg(int errnum) = 0;
    // The system's text of a system error code; null for a code it does not know.
    virtual QString getNativeMsg(int code) = 0;

protected:
    ~ZvkMsg3() = default;
};

inline constexpr const char* ZVKMSG3_FACTORY = "ZvkMsg3_create";
using ZvkMsg3Factory = ZvkMsg3* (*)();

} // namespace platform
