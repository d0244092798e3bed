#pragma once

#include "rip/exception/AbLoggingExceptionHandler.h"

namespace rip {

// The handler of the text lookups: a key missing from a bundle (MissingResourceException)
// logs the WARNING "NO RESOURCE [key]" and nothing else; any other exception is handled as the
// logging base does. Always answers false.
class LocalizeExceptionHandler final : public AbLoggingExceptionHandler
{
public:
    static LocalizeExceptionHandler& getInstance();
    static void disposeInstance();

    bool handleException(std::exception_ptr t) override;

private:
    LocalizeExceptionHandler() = default;
};

} // namespace rip
