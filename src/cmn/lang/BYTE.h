#pragma once

#include "cmn/lang/AbHolder.h"

#include <QtGlobal>
#include <memory>

namespace cmn {

// Out-parameter holder of a signed 8-bit value: the caller creates it empty, passes it in and reads it after
// the call. Not synchronised: one holder belongs to one call on one thread.
class BYTE final : public AbHolder {
public:
    using Box = std::shared_ptr<const qint8>;

    BYTE() = default;
    explicit BYTE(qint8 v);
    // Holds exactly the given box; a null box leaves the holder empty.
    explicit BYTE(Box box);

    // The held value, or 0 when empty.
    qint8 byteValue() const;
    // The held box, or null when empty.
    Box getByte() const;
    // Stores exactly the given box (null empties the holder).
    void setByte(Box box);
    // Stores a new box with the value; every call makes a new box.
    void setbyte(qint8 v);

    // A holder of the same class that refers to the same box.
    BYTE clone() const;

protected:
    const void* heldBox() const override;

private:
    Box i_Byte;
};

} // namespace cmn
