#pragma once

#include "rip/exception/AbLoggingExceptionHandler.h"

#include <QRecursiveMutex>

#include <exception>

namespace rip {

// The exception listener of every XML encode, decode and read-back check, and the owner of the
// one process-wide XML lock that serialises them all (operator prompts of the save and load
// included). The lock is re-entrant: code holding it may call the handler, save or load again.
//
//     QMutexLocker lock(&XmlExceptionHandler::getLock());
//     XmlExceptionHandler& h = XmlExceptionHandler::getInstance();
//     h.clearException();
//     ... encode or decode, reporting problems through h.exceptionThrown(...) ...
//     const bool ok = !h.getException();
//
// A decoder problem of the kind "the file names a property or setter the class does not have"
// (XmlCodecException::Kind::NoSuchMethod) is ignorable: it is logged as ignored and not recorded.
// Every other problem goes to the program-wide handling (logged as handled, memory clean-up) and
// is recorded as the last exception.
class XmlExceptionHandler final : public AbLoggingExceptionHandler {
public:
    // The singleton, created on first use; both hold the class lock.
    static XmlExceptionHandler& getInstance();
    static void disposeInstance();

    // The XML lock. It lives as long as the process (disposeInstance does not replace it).
    static QRecursiveMutex& getLock();

    // Listener entry of the encoder and decoder: handleException, and a failure verdict records
    // the exception as the last one.
    void exceptionThrown(std::exception_ptr e) override;

    // handleException (inherited): the program-wide handling of one exception, logged by kind,
    // with this handler's verdict; true when it was ignorable.

    // Verdict: true for a missing property or method (NoSuchMethod) and for the orderly flow
    // exceptions (normal return, skip); false otherwise.
    bool _checkException(std::exception_ptr e) override;

    void clearException();
    // The last exception recorded since the last clear, or null.
    std::exception_ptr getException() const;

private:
    XmlExceptionHandler() = default;

    std::exception_ptr i_excptThrwn;
};

} // namespace rip
