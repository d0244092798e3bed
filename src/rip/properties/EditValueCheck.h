#pragma once

#include <QString>

namespace rip {

class XmlEdit;
class XmlPrint;
class XmlSpool;

// Values of a job's edit document that its file can hold although no widget lets them through,
// refused where they would do harm: by the editor before it stores a job, by the RIP before the
// engine runs and by the print before the printer data are put together. Each check answers the
// text the operator is shown, or a null text when the value can be used.
class EditValueCheck final
{
public:
    EditValueCheck() = delete;

    // "EJ2_JOB435_COPY_COUNT": {0} the job, {1} the copies asked for.
    static constexpr const char* MSG_COPY_COUNT = "EJ2_JOB435_COPY_COUNT";
    // "EJ2_JOB436_SCALE": {0} the job, {1} the engine's own words.
    static constexpr const char* MSG_SCALE = "EJ2_JOB436_SCALE";

    // Copies outside LimitLiteral::MIN_JOB_COPY to MAX_JOB_COPY.
    static QString copyRefusal(qint64 copies, const QString& jobName);
    static QString copyRefusal(const XmlEdit& edit, const QString& jobName);

    // A scale the RIP engine refuses, with its words: the job's output size in dots at the
    // device profile's resolution (or, without a size, its scale ratio applied to page 1 of the
    // spool document) must be at least one dot and at most maxPagePixels pixels, a ratio above
    // 0 %. Without a resolution nothing is refused here (the RIP reports that itself).
    static QString scaleRefusal(const XmlEdit& edit, const XmlPrint& print, const XmlSpool* spool, qint64 maxPagePixels,
                                const QString& jobName);
};

} // namespace rip
