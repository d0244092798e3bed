/*
 * Declares the log settings entry for file access: fixed names and limits, plus static accessors
 * that forward to the shared PropSingleton instance.
 */
#pragma once

#include "rip/properties/AbPropLog.h"

namespace rip {

// The settings of "FileIo.log" ("FileIoLog.properties").
class PropFileIoLog final : public AbPropLog {
public:
    static constexpr const char* MY_FILE_NAME = "FileIoLog.properties";
    static constexpr const char* MY_HEADER = "File access log setting";
    static constexpr const char* DEFAULT_FILE_NAME = "FileIo.log";
    // 5 * 1024 * 1024, that is 5 MiB.
    static constexpr qint32 DEFAULT_FILE_SIZE = 5242880;
    static constexpr qint32 DEFAULT_FILE_COUNT = 2;

    static PropFileIoLog& getInstance() { return PropSingleton<PropFileIoLog>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropFileIoLog>::disposeInstance(); }

    void _setDefaults() override;

private:
    // Lets PropSingleton reach the private constructor, which keeps outside code from making a
    // second instance.
    friend class PropSingleton<PropFileIoLog>;
    PropFileIoLog();
};

} // namespace rip
