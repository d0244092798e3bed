#pragma once

#include <optional>

namespace cmn {

// a size in mm; width runs in the scan direction, height in the feed direction.
// Bean properties "width", "height"; a property that is 0.0 is not written to a document.
class DimDouble {
public:
    DimDouble() = default;
    DimDouble(double width, double height);
    // From boxed numbers; an absent number is not accepted (std::bad_optional_access).
    DimDouble(const std::optional<double>& width, const std::optional<double>& height);
    virtual ~DimDouble() = default;
    DimDouble(const DimDouble&) = default;
    DimDouble& operator=(const DimDouble&) = default;

    double getWidth() const { return width; }
    void setWidth(double v) { width = v; }
    double getHeight() const { return height; }
    void setHeight(double v) { height = v; }

    // Swaps width and height (the size turned by 90 degrees).
    void exchange();
    // height / width and width / height; a zero side gives an infinite or NaN ratio.
    double getHwRatio() const;
    double getWhRatio() const;

    // An independent field-by-field copy.
    DimDouble clone() const;

    // True for the same object; false for null or an object of another exact class; otherwise
    // true when every field compares equal as a number (0.0 equals -0.0, NaN equals nothing).
    bool equals(const DimDouble* other) const;
    bool operator==(const DimDouble& other) const { return equals(&other); }

private:
    double width = 0.0;
    double height = 0.0;
};

} // namespace cmn
