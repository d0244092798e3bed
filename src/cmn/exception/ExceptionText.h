#pragma once

#include <QString>

#include <exception>

namespace cmn {

// Texts and tests of a caught exception, for logs and handlers.
class ExceptionText final
{
public:
    ExceptionText() = delete;

    // The description line: the exception's type and, when it has one, ": " and its message
    // ("std::runtime_error: disk full").
    static QString getDescription(std::exception_ptr e);

    // The exception's own message (what()), empty when none; "null" text for a null pointer.
    static QString getMessage(std::exception_ptr e);

    // The stack trace as it is written to logs: the description line, a frame line
    // ("\tat rip::JobDir.load(JobDir.cpp:12)") for a flow-control exception, then for every
    // nested cause "Caused by: " and its description; each line ends with a line feed.
    static QString getStackTrace(std::exception_ptr e);

    // The nested cause (std::nested_exception) of an exception, or null.
    static std::exception_ptr getCause(std::exception_ptr e);

    // Whether the exception is an allocation failure (std::bad_alloc), directly or as a cause
    // anywhere in its chain of nested causes.
    static bool isOutOfMemory(std::exception_ptr e);

    // The readable (demangled) name of a type.
    static QString typeName(const std::type_info& type);
};

} // namespace cmn
