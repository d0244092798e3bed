#pragma once

#include "cmn/exception/AbExceptionHandler.h"

namespace rip {

// What the loggers, the localisers and the sounds of the base reach of the application's
// exception handlers (rip/exception), which log through these loggers and show their messages
// through these localisers: the handlers they report their own failures to. Installed at
// start-up as cmn::Installed<IfExceptionHandlers> (FoundationServices::install()). Until then,
// and in a run that installs none, every failure goes to cmn::StderrExceptionHandler.
class IfExceptionHandlers
{
public:
    virtual ~IfExceptionHandlers() = default;

    // SimpleExceptionHandler, the program-wide one.
    virtual cmn::AbExceptionHandler& getSimpleHandler() = 0;
    // IgnoreExceptionHandler, for failures that are expected and harmless.
    virtual cmn::AbExceptionHandler& getIgnoreHandler() = 0;
    // LocalizeExceptionHandler, the text lookups' one.
    virtual cmn::AbExceptionHandler& getLocalizeHandler() = 0;

    // The installed handlers, or the standard error's.
    static cmn::AbExceptionHandler& simple();
    static cmn::AbExceptionHandler& ignore();
    static cmn::AbExceptionHandler& localize();
};

} // namespace rip
