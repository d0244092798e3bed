#pragma once

#include "cmn/lang/AbHolder.h"

#include <memory>

namespace cmn {

// Out-parameter holder of a 64-bit float: the caller creates it empty, passes it in and reads it after
// the call. Not synchronised: one holder belongs to one call on one thread.
class DOUBLE final : public AbHolder {
public:
    using Box = std::shared_ptr<const double>;

    DOUBLE() = default;
    explicit DOUBLE(double v);
    // Holds exactly the given box; a null box leaves the holder empty.
    explicit DOUBLE(Box box);

    // The held value, or 0.0 when empty.
    double doubleValue() const;
    // The held box, or null when empty.
    Box getDouble() const;
    // Stores exactly the given box (null empties the holder).
    void setDouble(Box box);
    // Stores a new box with the value; every call makes a new box.
    void setdouble(double v);

    // A holder of the same class that refers to the same box.
    DOUBLE clone() const;

protected:
    const void* heldBox() const override;

private:
    Box i_Double;
};

} // namespace cmn
