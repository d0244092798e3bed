#pragma once

#include "cmn/lang/AbHolder.h"

#include <QtGlobal>
#include <memory>

namespace cmn {

// Out-parameter holder of a signed 16-bit value: the caller creates it empty, passes it in and reads it after
// the call. Not synchronised: one holder belongs to one call on one thread.
class SHORT final : public AbHolder {
public:
    using Box = std::shared_ptr<const qint16>;

    SHORT() = default;
    explicit SHORT(qint16 v);
    // Holds exactly the given box; a null box leaves the holder empty.
    explicit SHORT(Box box);

    // The held value, or 0 when empty.
    qint16 shortValue() const;
    // The held box, or null when empty.
    Box getShort() const;
    // Stores exactly the given box (null empties the holder).
    void setShort(Box box);
    // Stores a new box with the value; every call makes a new box.
    void setshort(qint16 v);

    // A holder of the same class that refers to the same box.
    SHORT clone() const;

protected:
    const void* heldBox() const override;

private:
    Box i_Short;
};

} // namespace cmn
