#pragma once

#include <exception>

namespace cmn {

// An exception handler: every catch site hands what it caught to one. Reusable operations
// that can fail take the handler to report to as an argument:
//   rip::SimpleExceptionHandler  normal operation (logs by kind, aborts on a bug),
//   rip::IgnoreExceptionHandler  where a failure is expected and harmless,
//   cmn::StderrExceptionHandler  before the environment document and the logs exist.
// Also the exception listener of the XML encoder and decoder.
class AbExceptionHandler
{
public:
    virtual ~AbExceptionHandler() = default;

    // Listener entry: calls handleException and drops the answer.
    virtual void exceptionThrown(std::exception_ptr e);

    // Handles one caught exception: true when it was ignorable (the flow ended in an orderly
    // way: a normal return or a skip), false for a failure. A null pointer counts as a failure
    // and is otherwise ignored.
    virtual bool handleException(std::exception_ptr t) = 0;

    // handleException of the exception being handled; call it inside a catch block.
    bool handleCurrentException() { return handleException(std::current_exception()); }

protected:
    AbExceptionHandler() = default;
};

} // namespace cmn
