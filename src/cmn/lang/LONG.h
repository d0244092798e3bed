#pragma once

#include "cmn/lang/AbHolder.h"

#include <QtGlobal>
#include <memory>

namespace cmn {

// Out-parameter holder of a signed 64-bit value: the caller creates it empty, passes it in and reads it after
// the call. Not synchronised: one holder belongs to one call on one thread.
class LONG final : public AbHolder {
public:
    using Box = std::shared_ptr<const qint64>;

    LONG() = default;
    // Holds exactly the given box; a null box leaves the holder empty.
    explicit LONG(Box box);

    // The held value, or 0 when empty.
    qint64 longValue() const;
    // The held box, or null when empty.
    Box getLong() const;
    // Stores exactly the given box (null empties the holder).
    void setLong(Box box);
    // Stores a new box with the value; every call makes a new box.
    void setlong(qint64 v);

    // A holder of the same class that refers to the same box.
    LONG clone() const;

protected:
    const void* heldBox() const override;

private:
    Box i_Long;
};

} // namespace cmn
