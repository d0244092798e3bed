#pragma once

#include "cmn/math/DimDouble.h"

#include <QList>

#include <memory>

namespace rip {

class AbXmlArea;
class EditJobStructure;

// What the automatic arrangements share: where a block starts on the print area and the
// offset that a job's anchor adds to its near edge.
class ArrangementRows final
{
public:
    ArrangementRows() = delete;

    // The start, relative to the origin, of a block of extent length on one axis of the print
    // area under the axis' place policy.
    static double blockStart(AbXmlArea& area, bool scanAxis, double length);
    // The anchor's distance from the job's near edge on one axis.
    static double anchorOffset(AbXmlArea& area, bool scanAxis, double size);
    // The print area's extent on one axis.
    static double areaExtent(AbXmlArea& area, bool scanAxis);
    // Writes a job's stored offset.
    static void setOffset(EditJobStructure& job, double x, double y);
};

} // namespace rip
