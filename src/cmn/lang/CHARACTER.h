#pragma once

#include "cmn/lang/AbHolder.h"

#include <QChar>
#include <memory>

namespace cmn {

// Out-parameter holder of a 16-bit character: the caller creates it empty, passes it in and reads it after
// the call. Not synchronised: one holder belongs to one call on one thread.
class CHARACTER final : public AbHolder {
public:
    using Box = std::shared_ptr<const QChar>;

    CHARACTER() = default;
    explicit CHARACTER(QChar v);
    // Holds exactly the given box; a null box leaves the holder empty.
    explicit CHARACTER(Box box);

    // The held value, or QChar(0) when empty.
    QChar charValue() const;
    // The held box, or null when empty.
    Box getCharacter() const;
    // Stores exactly the given box (null empties the holder).
    void setCharacter(Box box);
    // Stores a new box with the value; every call makes a new box.
    void setchar(QChar v);

    // A holder of the same class that refers to the same box.
    CHARACTER clone() const;

protected:
    const void* heldBox() const override;

private:
    Box i_Char;
};

} // namespace cmn
