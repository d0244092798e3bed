#pragma once

namespace cmn {

// Common base of the out-parameter holders (BOOLEAN .. STRING).
//
// A holder refers to an immutable shared box, or to nothing. Two holders are equal exactly when
// they are of the same class and refer to the very same box (or both are empty): a holder and
// its clone are equal, two holders each set to the same value are not.
class AbHolder {
public:
    virtual ~AbHolder() = default;

    // True for this very holder; false for null or a holder of another exact class; otherwise
    // true when both refer to the same box object or both are empty.
    bool equals(const AbHolder* other) const;

    friend bool operator==(const AbHolder& a, const AbHolder& b) { return a.equals(&b); }

protected:
    AbHolder() = default;
    AbHolder(const AbHolder&) = default;
    AbHolder& operator=(const AbHolder&) = default;

    // The box held, or nullptr when empty; only its identity is used.
    virtual const void* heldBox() const = 0;
};

} // namespace cmn
