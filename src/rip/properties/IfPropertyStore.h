#pragma once

#include <QString>

namespace rip {

// What a set file asks of the store above it that keeps it (the adjustment and colour
// collection stores): the store's folder. The store is the set's owner and outlives it.
class IfPropertyStore
{
public:
    // "{0}{1}{2}.{3}" of the folder, the separator, the name and "properties".
    static constexpr const char* FILE_PATTERN = "{0}{1}{2}.{3}";
    // "{0}{1}{2}{3}{4}.{5}" of the folder, the separator, the group folder, the separator, the
    // name and "properties".
    static constexpr const char* GROUP_FILE_PATTERN = "{0}{1}{2}{3}{4}.{5}";

    virtual ~IfPropertyStore() = default;

    // The store folder, without a trailing separator.
    virtual QString getPropertyDir() const = 0;
};

} // namespace rip
