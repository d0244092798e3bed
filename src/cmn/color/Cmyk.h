#pragma once

#include <QtGlobal>
#include <optional>

namespace cmn {

// Value record of a CMYK colour; the scale (percent or device steps) is the filler's.
class Cmyk {
public:
    Cmyk() = default;
    Cmyk(qint16 c, qint16 m, qint16 y, qint16 k);
    // From boxed numbers; every box must be present (std::bad_optional_access otherwise).
    Cmyk(const std::optional<qint16>& c, const std::optional<qint16>& m, const std::optional<qint16>& y, const std::optional<qint16>& k);
    virtual ~Cmyk() = default;
    Cmyk(const Cmyk&) = default;
    Cmyk& operator=(const Cmyk&) = default;

    qint16 getC() const { return c; }
    void setC(qint16 v) { c = v; }
    qint16 getM() const { return m; }
    void setM(qint16 v) { m = v; }
    qint16 getY() const { return y; }
    void setY(qint16 v) { y = v; }
    qint16 getK() const { return k; }
    void setK(qint16 v) { k = v; }

    // A field-by-field copy.
    Cmyk clone() const;

    // True for the same object; false for null or another exact class; otherwise true when
    // every field is equal.
    bool equals(const Cmyk* other) const;
    bool operator==(const Cmyk& other) const { return equals(&other); }

private:
    qint16 c = 0;
    qint16 m = 0;
    qint16 y = 0;
    qint16 k = 0;
};

} // namespace cmn
