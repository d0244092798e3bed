#pragma once

#include <optional>

namespace cmn {

// a rectangle in mm: its corner nearest the origin and its size.
// Bean properties "x", "y", "width", "height"; a property that is 0.0 is not written to a document.
class RectDouble {
public:
    RectDouble() = default;
    RectDouble(double x, double y, double width, double height);
    // From boxed numbers; an absent number is not accepted (std::bad_optional_access).
    RectDouble(const std::optional<double>& x, const std::optional<double>& y, const std::optional<double>& width, const std::optional<double>& height);
    virtual ~RectDouble() = default;
    RectDouble(const RectDouble&) = default;
    RectDouble& operator=(const RectDouble&) = default;

    double getX() const { return x; }
    void setX(double v) { x = v; }
    double getY() const { return y; }
    void setY(double v) { y = v; }
    double getWidth() const { return width; }
    void setWidth(double v) { width = v; }
    double getHeight() const { return height; }
    void setHeight(double v) { height = v; }

    // An independent field-by-field copy.
    RectDouble clone() const;

    // True for the same object; false for null or an object of another exact class; otherwise
    // true when every field compares equal as a number (0.0 equals -0.0, NaN equals nothing).
    bool equals(const RectDouble* other) const;
    bool operator==(const RectDouble& other) const { return equals(&other); }

private:
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

} // namespace cmn
