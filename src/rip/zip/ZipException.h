#pragma once

#include <QString>

#include <stdexcept>

namespace rip {

// A failure of writing a ZIP archive (a bad entry, a compressor failure, a write failure).
class ZipException : public std::runtime_error
{
public:
    explicit ZipException(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

} // namespace rip
