#pragma once

#include <QMutex>
#include <QString>

#include <stdexcept>

namespace platform {
class ZvkMsg3;
}

namespace cmn {

// A native entry point that cannot be reached because its library is missing.
class NativeLibraryError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Binding of the native message library: texts of C run-time error numbers and of system
// error codes. Loaded on first use; a missing library prints "No library [ZvkMsg3]." once
// and the class stays usable, but its text operations then throw NativeLibraryError.
class NativeMessage final
{
public:
    static constexpr const char* DLL_NAME = "ZvkMsg3";
    static constexpr const char* NO_LIBRARY = "No library [{0}].";

    static NativeMessage& getInstance();

    static void initialize();
    static void cleaning();

    // The C run-time's text of an errno value (null when the library has none).
    QString getAnsiMsg(int code);
    // The system's text of a system error code (null when the library has none).
    QString getNativeMsg(int code);

private:
    NativeMessage() = default;
    static platform::ZvkMsg3* _api();

    QMutex i_lock;
};

} // namespace cmn
