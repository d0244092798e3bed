#pragma once

#include "cmn/lang/AbHolder.h"

#include <memory>

namespace cmn {

// Out-parameter holder of a 32-bit float: the caller creates it empty, passes it in and reads it after
// the call. Not synchronised: one holder belongs to one call on one thread.
class FLOAT final : public AbHolder {
public:
    using Box = std::shared_ptr<const float>;

    FLOAT() = default;
    explicit FLOAT(float v);
    // Holds exactly the given box; a null box leaves the holder empty.
    explicit FLOAT(Box box);

    // The held value, or 0.0f when empty.
    float floatValue() const;
    // The held box, or null when empty.
    Box getFloat() const;
    // Stores exactly the given box (null empties the holder).
    void setFloat(Box box);
    // Stores a new box with the value; every call makes a new box.
    void setfloat(float v);

    // A holder of the same class that refers to the same box.
    FLOAT clone() const;

protected:
    const void* heldBox() const override;

private:
    Box i_Float;
};

} // namespace cmn
