#pragma once

#include <QString>

#include <optional>

namespace rip {

// The values of one log settings set that configure a logger (the keys "ConsoleOutput",
// "FileOutput", "FileSize", "FileCount", "Level" and "FileName"). An absent value is a key that
// could not be read.
struct LogSettings
{
    std::optional<bool> consoleOutput;
    std::optional<bool> fileOutput;
    std::optional<qint32> fileSize;
    std::optional<qint32> fileCount;
    QString level;    // null when absent
    QString fileName; // null for the per-job and per-layout logs
};

} // namespace rip
