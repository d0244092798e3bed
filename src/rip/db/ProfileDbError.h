#pragma once

#include <QString>

#include <source_location>
#include <stdexcept>

namespace rip {

// A profile record or controller that could not be built because the profile database failed.
// By the time it is thrown the failure has been shown, logged and the abnormal end requested.
class ProfileLoadException : public std::runtime_error
{
public:
    explicit ProfileLoadException(const QString& what);
};

// What the profile records and controllers do when the profile database fails.
class ProfileDbError final
{
public:
    ProfileDbError() = delete;

    static constexpr const char* KEY_NATIVE = "EJ0_PRF000_NATIVE";
    static constexpr const char* FAILED = "{0} failed with status {1}.";

    // A status other than 0 shows "EJ0_PRF000_NATIVE" and leaves the operation with an abnormal
    // return.
    static void check(int status, const char* operation,
                      const std::source_location& point = std::source_location::current());

    // In a catch block: hands what was caught to the program-wide handler and requests the
    // abnormal end of the application unless it was an ignorable exception. A
    // ProfileLoadException was reported already and is passed over.
    static void report();

    // In a catch block: report(), then throws ProfileLoadException.
    [[noreturn]] static void failBuild(const QString& what);
};

} // namespace rip
