#pragma once

namespace cmn {

// An object that can write its state into another object of its exact class.
class Copiable {
public:
    static constexpr const char* BUG_NULL_COPY = "BUG(Null copy)";
    static constexpr const char* BUG_DIFFERENT_COPY = "BUG(Different copy)";
    static constexpr const char* BUG_CLONE = "BUG(Clone)";

    virtual ~Copiable() = default;

    // Writes this object's state into target (from the receiver into the argument). Copying
    // onto itself does nothing; a null target or one of another exact class is an InternalError.
    // References are shared, not deep-copied.
    virtual void copy(Copiable* target) const = 0;

protected:
    // The common checks of copy(): throws InternalError "BUG(Null copy)" for a null target and
    // "BUG(Different copy)" for a target of another exact class; returns false when target is
    // this very object (nothing to do) and true when the copy should go on.
    bool checkCopyTarget(const Copiable* target) const;
};

} // namespace cmn
