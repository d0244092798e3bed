#pragma once

#include "cmn/lang/AbHolder.h"

#include <memory>

namespace cmn {

// Out-parameter holder of a boolean: the caller creates it empty, passes it in and reads it after
// the call. Not synchronised: one holder belongs to one call on one thread.
class BOOLEAN final : public AbHolder {
public:
    using Box = std::shared_ptr<const bool>;

    BOOLEAN() = default;
    explicit BOOLEAN(bool v);
    // Holds exactly the given box; a null box leaves the holder empty.
    explicit BOOLEAN(Box box);

    // The held value, or false when empty.
    bool booleanValue() const;
    // The held box, or null when empty.
    Box getBoolean() const;
    // Stores exactly the given box (null empties the holder).
    void setBoolean(Box box);
    // Stores a new box with the value; every call makes a new box.
    void setboolean(bool v);

    // A holder of the same class that refers to the same box.
    BOOLEAN clone() const;

protected:
    const void* heldBox() const override;

private:
    Box i_Boolean;
};

} // namespace cmn
