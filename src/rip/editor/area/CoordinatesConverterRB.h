#pragma once

#include "rip/editor/area/AbCoordinatesConverter.h"

namespace rip {

// The print area shown from its right-bottom corner, as it is stored: every shown value is the
// stored one, and the stored origin already moves with the right-bottom corner.
class CoordinatesConverterRB final : public AbCoordinatesConverter
{
public:
    explicit CoordinatesConverterRB(std::shared_ptr<AbInfArea> infArea);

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
};

} // namespace rip
