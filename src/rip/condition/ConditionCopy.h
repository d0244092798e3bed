#pragma once

#include "cmn/math/DimDouble.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

class AbXmlArea;
class XmlEdit;
class XmlPrint;

// What the condition window's tabs copy between a condition and the jobs of the job editor, and
// nothing else, without a window. Every copy reads the first document
// and writes the second ("from" into "to"); apply passes the condition's documents first, take
// the editor's.
class ConditionCopy final
{
public:
    static constexpr const char* ADV_PANELING = "AJ0_CND050_CANT_APPLY_TO_PANELING";
    static constexpr const char* ADV_TILING = "AJ0_CND051_CANT_APPLY_TO_TILING";
    static constexpr const char* ADV_NO_SCALE = "AJ0_CND052_CANT_APPLY_NO_SCALE";
    static constexpr const char* ADV_ONE_JOB = "AJ0_CND030_1JOB_AT_IMAGE";

    using Edits = QList<std::shared_ptr<XmlEdit>>;

    ConditionCopy() = delete;

    // --- image
    // The job's size at 100 %: its scale divided by its scale ratio times 100 per axis, width and
    // height exchanged when the job is turned by 90 or 270 degrees. None when the job has no
    // scale, or a ratio that is 0, negative or not a number (the size cannot be known).
    static std::optional<cmn::DimDouble> baseSize(const XmlEdit& job);
    // The scale for the condition's ratio (percent per axis) and rotation: ratio times base over
    // 100, the ratio's width on the base's height and its height on the base's width when the
    // rotation is not a multiple of 180.
    static cmn::DimDouble newScale(const cmn::DimDouble& base, const cmn::DimDouble& ratio, qint32 rotate);
    // The advice for the first job that cannot take the image settings, null when all can: on
    // the colour method a paneled or a tiled job (every job tested for these first), then a job
    // whose size at 100 % is unknown.
    static QString imageRefusal(const Edits& jobs, bool colourMethod);
    // The condition's basics (and label items when labels) into every job, each job's scale
    // made anew from its size at 100 %. Call after imageRefusal found none.
    static void applyImage(const XmlEdit& condition, const Edits& jobs, bool labels);
    // The job's basics (and label items) into the condition.
    static void takeImage(const XmlEdit& job, XmlEdit& condition, bool labels);
    // A roll model's scan centring from one area document into the other (nothing when either
    // is not a roll area).
    static void copyScanCentering(const AbXmlArea* from, AbXmlArea* to);

    // --- colour and print
    // The print parameters (all but the after-print settings); true when the target's device
    // profile name changed.
    static bool copyPrint(const XmlPrint& from, XmlPrint& to);
    // Colour method: colour matching, special-colour adjustment and the colour adjustment,
    // replacement and special-colour set names.
    static void copyClColor(const XmlEdit& from, XmlEdit& to);
    // Separation methods: colour matching and the separation set name.
    static void copySpColor(const XmlEdit& from, XmlEdit& to);
    // After a colour apply to some jobs changed the layout's device profile or special colour
    // set: every job of the layout that names a replacement or special-colour set takes the
    // condition's name for it.
    static void renameSetsOfLayout(const XmlEdit& condition, const Edits& layoutJobs);
    // Whether targets are all the jobs of the layout.
    static bool isAllJobs(const Edits& targets, const Edits& layoutJobs);

    // --- cut
    static void copyCut(const XmlEdit& from, XmlEdit& to);
    static void copyCutAfterPrint(const XmlPrint& from, XmlPrint& to);
};

} // namespace rip
