#pragma once

#include "cmn/math/PtDouble.h"

#include <QList>

#include <memory>
#include <optional>

namespace rip {

class AbInfArea;
class AbXmlArea;
class EditJobStructure;
class XmlPrint;

// Moving jobs to a position found rather than typed: onto a register mark the printer read,
// or flush with the first selected job. Offsets are mm from the area origin in the convention
// of the area's placement policy (0 corner, 1 centre, 2 terminal).
class PosAdjRule final
{
public:
    PosAdjRule() = delete;

    static constexpr int REG_MARK_STATE_NONE = 0;
    static constexpr int REG_MARK_STATE_ERR = 1;
    static constexpr int REG_MARK_STATE_NORMAL = 2;
    // The printer reports its point in tenths of a millimetre.
    static constexpr double REG_MARK_DIVISOR = 10.0;

    static constexpr int FLUSH_LEFT = 0;
    static constexpr int FLUSH_RIGHT = 1;
    static constexpr int FLUSH_TOP = 2;
    static constexpr int FLUSH_BOTTOM = 3;
    static constexpr int FLUSH_CENTER = 4;

    struct Mark
    {
        int state = REG_MARK_STATE_NONE;
        cmn::PtDouble point;
    };
    // The printer's point (none without a status) against the table's largest area.
    static Mark readMark(const std::optional<cmn::PtDouble>& tenths, double maxScanMm, double maxFeedMm);

    // The print area's corner plus the origin offset; a centred scan origin adds nothing across.
    static cmn::PtDouble areaOrigin(AbXmlArea& area);
    // The offset on one axis that puts the job's own mark (inside the job) onto the mark.
    static double markOffset(int policy, double markMm, double originMm, double scaledSizeMm, double inJobMm);
    // The table information of the editor's printer; none for a model without it.
    static std::shared_ptr<AbInfArea> tableInformation();

    // Writes the offset into the job when it differs; true when it did.
    static bool moveJob(EditJobStructure& job, const cmn::PtDouble& offset);

    // Moves the job so that its mark lands on the printer's; true when its offset changed.
    static bool moveOntoMark(EditJobStructure& job, AbXmlArea& area, const cmn::PtDouble& mark, const cmn::PtDouble& inJob);

    // The job's flush point on one axis for the side, and the offset that puts it at p.
    // near is the right or bottom side, far the left or top; a side of the other axis is none.
    enum class Side { NONE, FAR, NEAR, CENTER };
    static Side sideOnScan(int flush);
    static Side sideOnFeed(int flush);
    static double flushPoint(int policy, Side side, double offset, double size);
    static double flushMove(int policy, Side side, double p, double offset, double size);

    // Lines every other selected job up with the first; true when one moved.
    static bool superpose(const XmlPrint& print, AbXmlArea& area, const QList<std::shared_ptr<EditJobStructure>>& jobs,
                          int scanFlush, int feedFlush);
};

} // namespace rip
