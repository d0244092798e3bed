#pragma once

#include <optional>

namespace cmn {

// a point in mm.
// Bean properties "x", "y"; a property that is 0.0 is not written to a document.
class PtDouble {
public:
    PtDouble() = default;
    PtDouble(double x, double y);
    // From boxed numbers; an absent number is not accepted (std::bad_optional_access).
    PtDouble(const std::optional<double>& x, const std::optional<double>& y);
    virtual ~PtDouble() = default;
    PtDouble(const PtDouble&) = default;
    PtDouble& operator=(const PtDouble&) = default;

    double getX() const { return x; }
    void setX(double v) { x = v; }
    double getY() const { return y; }
    void setY(double v) { y = v; }

    // An independent field-by-field copy.
    PtDouble clone() const;

    // True for the same object; false for null or an object of another exact class; otherwise
    // true when every field compares equal as a number (0.0 equals -0.0, NaN equals nothing).
    bool equals(const PtDouble* other) const;
    bool operator==(const PtDouble& other) const { return equals(&other); }

private:
    double x = 0.0;
    double y = 0.0;
};

} // namespace cmn
