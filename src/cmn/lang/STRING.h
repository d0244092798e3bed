#pragma once

#include "cmn/lang/AbHolder.h"

#include <QString>
#include <memory>

namespace cmn {

// Out-parameter holder of a text: the caller creates it empty, passes it in and reads it after
// the call. Not synchronised: one holder belongs to one call on one thread.
class STRING final : public AbHolder {
public:
    using Box = std::shared_ptr<const QString>;

    STRING() = default;
    // Holds a new box with the text; a null text leaves the holder empty.
    explicit STRING(const QString& text);

    // The held text, or a null text when empty.
    QString getString() const;
    // Stores a new box with the text (every call makes a new box); a null text empties the holder.
    void setString(const QString& text);

    // The held box, or null when empty.
    Box getBox() const;

    // A holder that refers to the same box.
    STRING clone() const;

protected:
    const void* heldBox() const override;

private:
    Box i_String;
};

} // namespace cmn
