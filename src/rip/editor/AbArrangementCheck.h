#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

class AbXmlArea;
class EditJobStructure;
class XmlLayout;
class XmlPrint;

// Whether the jobs of one layout lie on the printable area of the media. A job wholly outside
// the area, or a job to be cut that runs over its edge, stops the action; a job that runs over
// the edge by more than the tolerance makes the operator confirm. The checks of the printer
// kinds and methods derive from it and are made by name (ClassUtil). Interactive checks run in
// the job editor and speak through it; the others (before RIP, print and cut) through the
// main window.
class AbArrangementCheck
{
public:
    using Jobs = QList<std::shared_ptr<EditJobStructure>>;

    static constexpr double ROUND_MARGIN_MM = 0.005;
    static constexpr double ROUND_MARGIN_INCH = 0.127;
    // The tolerance of the environment's length unit (mm, inch; 0 for any other unit).
    static double getUnitRoundMargin();
    // The length a roll of unlimited length is checked against.
    static constexpr double ROLL_CHECK_LENGTH_MM = 100000.0;

    static constexpr const char* MSG_JOB_AREA_OUT = "EJ0_EDT008_JOB_AREA_OUT";
    static constexpr const char* MSG_JOB_OUT_RANGE = "CJ0_EDT009_JOB_OUT_RANGE";
    static constexpr const char* MSG_TILE_AREA_OUT = "EJ0_EDT028_TILE_AREA_OUT";
    static constexpr const char* MSG_TILE_OUT_RANGE = "CJ0_EDT029_TILE_OUT_RANGE";
    static constexpr const char* MSG_JOB_MIDDLE_AREA = "EJ0_EDT032_JOB_MIDDLE_AREA";
    static constexpr const char* MSG_TILE_MIDDLE_AREA = "EJ0_EDT033_TILE_MIDDLE_AREA";
    static constexpr const char* MSG_OUT_MEDIA_FEED = "EJ1_EDT042_ARRANGE_OUT_MEDIA_FEED";
    static constexpr const char* MSG_CUT_JOB_OUT_RANGE = "EJ0_EDT063_CUT_JOB_OUT_RANGE";
    static constexpr const char* MSG_CUT_TILE_OUT_RANGE = "EJ1_EDT064_CUT_TILE_OUT_RANGE";

    // The tolerance follows the environment's length unit.
    explicit AbArrangementCheck(int printerNo);
    virtual ~AbArrangementCheck() = default;

    // True when the jobs may be printed as arranged; otherwise the reason is shown (in the job
    // editor when interactive, else in the main window) and the answer is false.
    virtual bool checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout, const Jobs& jobs,
                                     bool interactive);
    virtual void showWarning(const QString& text, bool interactive);

    int getPrinterNo() const { return i_nmPrn; }
    double getRoundMargin() const { return i_dRoundMargin; }

protected:
    // Where a rectangle lies against the check area.
    enum class Fit { Inside, WithinMargin, Outside, BeyondFeed, OutOfRange };

    // The offset added to every job rectangle (jobs holds the rectangle around all jobs).
    virtual cmn::DimDouble _getCheckAddOffset(const cmn::RectDouble& jobs, AbXmlArea& area,
                                              const XmlLayout& layout) = 0;
    // The area the jobs must lie on.
    virtual cmn::RectDouble _getCheckPrintArea(AbXmlArea& area, const XmlLayout& layout) = 0;
    // Media of unlimited length: a job may run past the check area's feed end.
    virtual bool _isUnlimitedLength(AbXmlArea& area, const XmlLayout& layout);

    Fit _fit(const cmn::RectDouble& area, const cmn::RectDouble& rect, bool unlimited) const;
    // What a rectangle's place means: it passes, it is noted for the question, or the check is
    // refused (and the reason shown).
    enum class Verdict { Pass, Note, Refuse };
    struct Refusal {
        const char* outside; // wholly outside the area
        QString outsideArg;
        const char* cut; // out of range with a cut set
        QString cutArg;
        bool cutSet;
    };
    Verdict _judge(const cmn::RectDouble& area, const cmn::RectDouble& rect, bool unlimited, const Refusal& refusal,
                   bool interactive);
    // The rectangle overlaps the strip by more than the tolerance on both axes.
    bool _isOverStrip(const cmn::RectDouble& rect, const cmn::RectDouble& strip) const;
    // The question answered anything but no.
    bool _confirm(const QString& text, bool interactive);
    void _warn(const char* key, bool interactive);
    void _warn(const char* key, const QString& arg, bool interactive);
    QString _rollLengthText() const;

    // The tiles of one tiling job, each against the check area (and the strip between two
    // rolls, when there is one). centreTiles: a tile not freely placed is centred across the
    // media on its own.
    bool _checkTileArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout, const Jobs& jobs,
                               const EditJobStructure& job, bool interactive, bool roll,
                               const std::optional<cmn::RectDouble>& strip);
    // The only job, when the model tiles and that job is a tiling job.
    std::shared_ptr<EditJobStructure> _getTilingJob(const Jobs& jobs) const;

    int i_nmPrn;
    double i_dRoundMargin;
};

} // namespace rip
