#pragma once

#include <QString>

#include <source_location>

namespace cmn {

// The only way to raise the four flow-control exceptions. Each operation throws and never
// returns; the exception records the caller of the operation as its throw point.
//
//     if (!ok)
//         ExceptionUtil::abnormalReturn();          // logged as "at rip::JobDir.load:123"
//
// A catch site hands what it caught to an exception handler:
//
//     } catch (...) {
//         return SimpleExceptionHandler::getInstance().handleCurrentException();
//     }
class ExceptionUtil final
{
public:
    ExceptionUtil() = delete;

    // NormalReturnException: the operation finished early and successfully.
    [[noreturn]] static void normalReturn(
        const std::source_location& point = std::source_location::current());
    [[noreturn]] static void normalReturn(
        const QString& message, const std::source_location& point = std::source_location::current());

    // AbnormalReturnException: the operation failed in an expected way.
    [[noreturn]] static void abnormalReturn(
        const std::source_location& point = std::source_location::current());
    [[noreturn]] static void abnormalReturn(
        const QString& message, const std::source_location& point = std::source_location::current());

    // BugAbortException: an internal inconsistency; the handler aborts the program.
    [[noreturn]] static void bugAbort(
        const std::source_location& point = std::source_location::current());
    [[noreturn]] static void bugAbort(
        const QString& message, const std::source_location& point = std::source_location::current());

    // ProcessSkipException: the rest of the operation is skipped.
    [[noreturn]] static void skip(
        const std::source_location& point = std::source_location::current());
    [[noreturn]] static void skip(
        const QString& message, const std::source_location& point = std::source_location::current());
};

} // namespace cmn
