#pragma once

#include "cmn/util/TypecastTreeMap.h"
#include "platform/include/ZvkScnCtrl3.h"

namespace rip {

// One connected scanner as the scanner library reports it: key to a boxed value of the type the
// library set, keys in sorted order. The typed getters take the value as stored and throw
// cmn::TypecastException for a missing key or a value of another type.
class ScannerRecord : public cmn::TypecastTreeMap {
public:
    // The key of the scanner's name.
    static constexpr const char* SCN_NAME = platform::ZVK_SCN_NAME_KEY;

    ScannerRecord() = default;
};

} // namespace rip
