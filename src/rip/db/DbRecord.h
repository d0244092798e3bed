#pragma once

#include "cmn/util/TypecastTreeMap.h"

namespace rip {

// One row of the profile database: column name to a value of its own type (integer, long,
// float, double, boolean, string or date), as the library set it. The primitive getters need a
// present value of their type; getString and getDate give none for a missing column.
class DbRecord : public cmn::TypecastTreeMap {
public:
    DbRecord() = default;
};

} // namespace rip
