#pragma once

#include <QtGlobal>
#include <optional>

namespace cmn {

// Value record of an RGB colour; the scale (percent or device steps) is the filler's.
class Rgb {
public:
    Rgb() = default;
    Rgb(qint16 r, qint16 g, qint16 b);
    // From boxed numbers; every box must be present (std::bad_optional_access otherwise).
    Rgb(const std::optional<qint16>& r, const std::optional<qint16>& g, const std::optional<qint16>& b);
    virtual ~Rgb() = default;
    Rgb(const Rgb&) = default;
    Rgb& operator=(const Rgb&) = default;

    qint16 getR() const { return r; }
    void setR(qint16 v) { r = v; }
    qint16 getG() const { return g; }
    void setG(qint16 v) { g = v; }
    qint16 getB() const { return b; }
    void setB(qint16 v) { b = v; }

    // A field-by-field copy.
    Rgb clone() const;

    // True for the same object; false for null or another exact class; otherwise true when
    // every field is equal.
    bool equals(const Rgb* other) const;
    bool operator==(const Rgb& other) const { return equals(&other); }

private:
    qint16 r = 0;
    qint16 g = 0;
    qint16 b = 0;
};

} // namespace cmn
