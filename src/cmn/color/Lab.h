#pragma once

#include <QtGlobal>
#include <optional>

namespace cmn {

// Value record of a CIELAB colour: lightness and the two colour axes.
class Lab {
public:
    Lab() = default;
    Lab(double L, double a, double b);
    // From boxed numbers; every box must be present (std::bad_optional_access otherwise).
    Lab(const std::optional<double>& L, const std::optional<double>& a, const std::optional<double>& b);
    virtual ~Lab() = default;
    Lab(const Lab&) = default;
    Lab& operator=(const Lab&) = default;

    double getL() const { return L; }
    void setL(double v) { L = v; }
    double getA() const { return a; }
    void setA(double v) { a = v; }
    double getB() const { return b; }
    void setB(double v) { b = v; }

    // A field-by-field copy.
    Lab clone() const;

    // True for the same object; false for null or another exact class; otherwise true when
    // every field is equal (exactly: a NaN field never equals).
    bool equals(const Lab* other) const;
    bool operator==(const Lab& other) const { return equals(&other); }

private:
    double L = 0.0;
    double a = 0.0;
    double b = 0.0;
};

} // namespace cmn
