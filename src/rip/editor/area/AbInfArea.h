#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"

#include <QColor>
#include <QList>

namespace rip {

class AbPropModel;

// The table of a flatbed printer model as the print-area tab, its viewer and the flatbed previews
// draw it: the table size, the margins between the table edge and the largest printable area,
// the default origin and the size of the placement sample drawn at the origin. All lengths are
// mm; width runs across the table (scan), height along it (feed).
//
// One class per model, "InfArea" + model code + sub code, made by InfAreaFactory. The object is
// built in two phases: the constructor sets the model's constants, init() reads the largest
// printable area from the model's property set and then lets the model class lay out its table.
// After init() the object does not change.
class AbInfArea
{
public:
    static constexpr const char* CLASS_PREFIX = "InfArea";
    static inline const QColor COLOR_TABLE{230, 230, 230};
    static inline const QColor COLOR_TABLE_OUTSIDE{200, 200, 200};
    static inline const QColor COLOR_VALID_AREA{0, 0, 0};

    virtual ~AbInfArea() = default;
    AbInfArea(const AbInfArea&) = delete;
    AbInfArea& operator=(const AbInfArea&) = delete;

    // The second phase: the largest area from "AreaScan" and "AreaFeed" of the model's property
    // set (a missing key gives what the set answers for it), then the table of the model class.
    void init(const AbPropModel& model);

    // The origin a preset gets when it is reset (scan, feed).
    virtual cmn::DimDouble getDefauleOrg() const;
    // The largest printable area (width, length).
    virtual cmn::DimDouble getMaxArea() const;
    virtual double getOmitHeight() const;
    virtual double getOmitWidth() const;
    // The room the viewer's rulers take: (right margin, bottom margin).
    virtual cmn::DimDouble getScaleDrawArea() const;
    virtual double getTableBottomRest() const;
    virtual double getTableBottomRestTotal() const;
    virtual double getTableLeftRest() const;
    virtual double getTableRightRest() const;
    virtual cmn::DimDouble getTableSize() const;
    virtual double getTableTopRest() const;
    virtual double getTableTopRestTotal() const;
    // The largest area as a rectangle at (0, 0).
    virtual cmn::RectDouble getValidMaxArea() const;

protected:
    AbInfArea() = default;

    // Lays out the model's table; runs once, after the largest area is known.
    virtual void _initInf() = 0;

    double i_mmMaxAreaScan = 0.0;
    double i_mmMaxAreaFeed = 0.0;
    double i_mmTableWidth = 0.0;
    double i_mmTableHeight = 0.0;
    double i_mmTableTopRest = 0.0;
    double i_mmTableBottomRest = 0.0;
    double i_mmTableLeftRest = 0.0;
    double i_mmTableRightRest = 0.0;
    qint32 i_mmOmitRectWidth = 0;
    qint32 i_mmOmitRectHeight = 0;
};

} // namespace rip
