#pragma once

#include <QString>
#include <stdexcept>

namespace cmn {

// A programming error found at run time ("BUG(Null copy)", "BUG(Clone)", ...). It is not a
// flow-control exception: it ends up in the program-wide exception handler as any other
// unexpected failure.
class InternalError : public std::logic_error {
public:
    explicit InternalError(const QString& text);
    explicit InternalError(const char* text);

    QString text() const;
};

} // namespace cmn
