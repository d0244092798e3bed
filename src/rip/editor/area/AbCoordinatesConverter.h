#pragma once

#include "cmn/math/RectDouble.h"

#include <QtGlobal>

#include <memory>

namespace rip {

class AbInfArea;
class AbPropArea;

// Sits between the widgets of the print-area tab and the print-area preset. A preset stores the
// print area's offsets from the right and the near edge of the largest printable area and the
// origin from the print area's right-bottom corner; a converter turns a stored value into the
// value shown and an entered value into the value stored, and applies the knock-on changes that
// a size change or a drag in the viewer needs so that what the operator sees stays put.
//
// One converter serves the tab, its viewer and its panels for the tab's lifetime; the target
// preset changes with the preset the tab selects. The lengths are mm. The policy and fixed-origin
// mappings are their own inverse. Every other operation needs a target and raises
// std::logic_error without one.
class AbCoordinatesConverter
{
public:
    explicit AbCoordinatesConverter(std::shared_ptr<AbInfArea> infArea);
    virtual ~AbCoordinatesConverter();
    AbCoordinatesConverter(const AbCoordinatesConverter&) = delete;
    AbCoordinatesConverter& operator=(const AbCoordinatesConverter&) = delete;

    // The shown offset of the print area, and the stored offset for a shown one.
    virtual double CnvClipFeedOffsetToDisp() const = 0;
    virtual double CnvClipFeedOffsetToValue(double value) const = 0;
    // The stored length for a length entered in place of the stored one (oldValue); the caller
    // stores the answer as "AreaFeed" afterwards. May move the offset and the origin.
    virtual double CnvClipFeedToValue(double oldValue, double newValue) = 0;
    virtual double CnvClipScanOffsetToDisp() const = 0;
    virtual double CnvClipScanOffsetToValue(double value) const = 0;
    virtual double CnvClipScanToValue(double oldValue, double newValue) = 0;
    // Resets the print area to the rectangle (the largest valid area) and the origin to the
    // model's default origin.
    virtual void CnvDefaultToValue(const cmn::RectDouble& rect) = 0;
    // Fixed-origin choice shown <-> stored.
    virtual qint32 CnvFixOrgToValue(qint32 index) const = 0;
    // Keeps the shown origin in place after a step of a resize drag in the viewer.
    virtual void CnvOrgAreaImageToValue() = 0;
    // The shown origin, and the stored origin for a shown one.
    virtual double CnvOrgFeedToDisp() const = 0;
    virtual double CnvOrgFeedToValue(double value) const = 0;
    virtual double CnvOrgSacnToDisp() const = 0;
    virtual double CnvOrgScanToValue(double value) const = 0;
    // Placement policy shown <-> stored.
    virtual qint32 CnvPolicyToValue(qint32 index) const = 0;
    // The stored origin of a centred origin (half the print area) and of a corner origin.
    virtual double getOrgFeedCenterrValue() const;
    virtual double getOrgFeedCornerValue() const = 0;
    virtual double getOrgScanCenterrValue() const;
    virtual double getOrgScanCornerValue() const = 0;
    // Record the print area (size and offsets) and the origin's distance from the print area's
    // left and far edges, at the start of a drag and before each of its steps.
    virtual void setClipBeforeValue();
    virtual void setOrgBeforeValue();
    virtual void setTarget(std::shared_ptr<AbPropArea> propArea);

    std::shared_ptr<AbPropArea> getTarget() const { return i_propArea; }

protected:
    // The target; raises std::logic_error when there is none.
    AbPropArea& _target() const;
    double _get(const char* key) const;
    void _put(const char* key, double value) const;
    // The largest printable width and length of the model.
    double _maxScan() const;
    double _maxFeed() const;

    std::shared_ptr<AbInfArea> i_infArea;
    std::shared_ptr<AbPropArea> i_propArea;
    double i_mmClipBeforeWidth = 0.0;
    double i_mmClipBeforeHeight = 0.0;
    double i_mmClipBeforeX = 0.0;
    double i_mmClipBeforeY = 0.0;
    double i_mmOrgBeforeScan = 0.0;
    double i_mmOrgBeforeFeed = 0.0;
};

} // namespace rip
