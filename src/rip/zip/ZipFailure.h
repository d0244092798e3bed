#pragma once

#include <exception>

namespace rip::zipfailure {

// Hands a failure of the archive writer to the program-wide handler; true when the handler
// calls it ignorable.
bool handle(const std::exception_ptr& failure);

} // namespace rip::zipfailure
