#pragma once

#include "cmn/lang/AbHolder.h"

#include <QtGlobal>
#include <memory>

namespace cmn {

// Out-parameter holder of a signed 32-bit value: the caller creates it empty, passes it in and reads it after
// the call. Not synchronised: one holder belongs to one call on one thread.
class INTEGER final : public AbHolder {
public:
    using Box = std::shared_ptr<const qint32>;

    INTEGER() = default;
    explicit INTEGER(qint32 v);
    // Holds exactly the given box; a null box leaves the holder empty.
    explicit INTEGER(Box box);

    // The held value, or 0 when empty.
    qint32 intValue() const;
    // The held box, or null when empty.
    Box getInteger() const;
    // Stores exactly the given box (null empties the holder).
    void setInteger(Box box);
    // Stores a new box with the value; every call makes a new box.
    void setint(qint32 v);

    // A holder of the same class that refers to the same box.
    INTEGER clone() const;

protected:
    const void* heldBox() const override;

private:
    Box i_Integer;
};

} // namespace cmn
