#pragma once

#include <QtGlobal>

#include <memory>

namespace rip {

class AbInfArea;
class AbPropArea;

// Brings a print-area preset back into a valid state after the operator changed its print area
// or origin: the print area at least the minimum size and inside the model's largest area, the
// origin where the tab variant wants it. Works on the stored (right-bottom) values of the
// preset. A value set to 0 is written as the whole number 0.
class AbPrintAreaDelegator
{
public:
    // What changed (the argument of changePropValue and crctClipValue).
    static constexpr int IDX_CLIP_SCAN = 0;
    static constexpr int IDX_CLIP_FEED = 1;
    static constexpr int IDX_CLIP_SIZE = 2;
    static constexpr int IDX_CLIP_SCAN_OFFSET = 3;
    static constexpr int IDX_CLIP_FEED_OFFSET = 4;
    static constexpr int IDX_CLIP_OFFSET = 5;
    static constexpr int IDX_ORG_SCAN = 6;
    static constexpr int IDX_ORG_FEED = 7;
    static constexpr int IDX_PLCY_SCAN = 8;
    static constexpr int IDX_PLCY_FEED = 9;
    static constexpr int IDX_FIX_ORG = 10;
    static constexpr int IDX_NONE = 11;

    static constexpr double MIN_AREA = 25.4;

    explicit AbPrintAreaDelegator(std::shared_ptr<AbInfArea> table);
    virtual ~AbPrintAreaDelegator() = default;

    // The whole correction after a change of that kind.
    virtual void changePropValue(int code);
    // The print-area step alone (during a drag; the change is reported afterwards).
    virtual void crctClipValue(int code) { _crctClip(code); }
    virtual void crctOrgFeed() { _crctOrgFeed(); }
    virtual void crctOrgScan() { _crctOrgScan(); }
    virtual void setPrintAreaFeedLimit(double mm) { i_dMinAreaFeed = mm; }
    virtual void setPrintAreaScanLimit(double mm) { i_dMinAreaScan = mm; }
    virtual void setTarget(std::shared_ptr<AbPropArea> area) { i_propArea = std::move(area); }

protected:
    virtual void _crctClip(int code) = 0;
    virtual void _crctOrgFeed() = 0;
    virtual void _crctOrgScan() = 0;

    // One axis of the preset: size, offset and origin keys, the minimum and the largest length.
    struct Axis
    {
        const char* size;
        const char* offset;
        const char* origin;
        const char* fixed;
        double minimum;
        double largest;
    };
    Axis _scan() const;
    Axis _feed() const;
    double _get(const char* key) const;
    // Stores a length that differs from the stored one; 0 as the whole number 0.
    void _put(const char* key, double value);

    // The standard rules of one axis: a size change (minimum first, else cut at the far edge)
    // and an offset change (a negative offset becomes 0 and nothing more, else pulled back from
    // the far edge), and a move of the whole area.
    void _crctSize(const Axis& a);
    void _crctOffset(const Axis& a);
    void _crctMove(const Axis& a);

    std::shared_ptr<AbInfArea> i_infArea;
    std::shared_ptr<AbPropArea> i_propArea;
    double i_dMinAreaScan = MIN_AREA;
    double i_dMinAreaFeed = MIN_AREA;
};

// The print area clamped into the largest area, the origin into the print area.
class PrintAreaDelegator final : public AbPrintAreaDelegator
{
public:
    using AbPrintAreaDelegator::AbPrintAreaDelegator;

protected:
    void _crctClip(int code) override;
    void _crctOrgFeed() override;
    void _crctOrgScan() override;
};

// As the standard one, except that the print area stays centred on the axis chosen as fixed
// ("FixOrgScan" or "FixOrgFeed" 2) and the origin is always the print area's centre.
class FixOrgPrintAreaDelegator final : public AbPrintAreaDelegator
{
public:
    using AbPrintAreaDelegator::AbPrintAreaDelegator;

protected:
    void _crctClip(int code) override;
    void _crctOrgFeed() override;
    void _crctOrgScan() override;

private:
    bool _isCentred(const Axis& a) const;
};

// The print area centred across the table and starting at its near edge; the origin its
// right-bottom corner.
class DetectPrintAreaDelegator final : public AbPrintAreaDelegator
{
public:
    using AbPrintAreaDelegator::AbPrintAreaDelegator;

protected:
    void _crctClip(int code) override;
    void _crctOrgFeed() override;
    void _crctOrgScan() override;
};

} // namespace rip
