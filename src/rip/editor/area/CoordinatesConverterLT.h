#pragma once

#include "rip/editor/area/AbCoordinatesConverter.h"

namespace rip {

// The print area shown from its left-top corner: the offsets are shown from the left and the far
// edge of the largest printable area and the origin from the print area's left and far edges.
// A size change keeps the far edge and the shown origin where they are; the print area grows or
// shrinks at its near edge.
class CoordinatesConverterLT final : public AbCoordinatesConverter
{
public:
    explicit CoordinatesConverterLT(std::shared_ptr<AbInfArea> infArea);

    double CnvClipFeedOffsetToDisp() const override;
    double CnvClipFeedOffsetToValue(double value) const override;
    double CnvClipFeedToValue(double oldValue, double newValue) override;
    double CnvClipScanOffsetToDisp() const override;
    double CnvClipScanOffsetToValue(double value) const override;
    double CnvClipScanToValue(double oldValue, double newValue) override;
    void CnvDefaultToValue(const cmn::RectDouble& rect) override;
    qint32 CnvFixOrgToValue(qint32 index) const override;
    void CnvOrgAreaImageToValue() override;
    double CnvOrgFeedToDisp() const override;
    double CnvOrgFeedToValue(double value) const override;
    double CnvOrgSacnToDisp() const override;
    double CnvOrgScanToValue(double value) const override;
    qint32 CnvPolicyToValue(qint32 index) const override;
    double getOrgFeedCornerValue() const override;
    double getOrgScanCornerValue() const override;

private:
    // One axis of the preset: its size, offset and origin keys and the model's largest length.
    struct Axis
    {
        const char* size;
        const char* offset;
        const char* origin;
        double max;
    };
    Axis _scan() const;
    Axis _feed() const;

    // The offset from the far edge of the largest area, for a stored offset.
    double _farOffset(const Axis& axis, double offset) const;
    double _clipToValue(const Axis& axis, double oldValue, double newValue);
    // One axis of CnvOrgAreaImageToValue: sizeBefore and offsetBefore as recorded before the
    // step, originBefore the recorded distance of the origin from the far edge (adjusted here).
    void _keepOrigin(const Axis& axis, double sizeBefore, double offsetBefore, double& originBefore);
};

} // namespace rip
