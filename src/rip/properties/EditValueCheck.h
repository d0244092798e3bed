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
    // "EJ5_JOB437_LENGTH": {0} the job, {1} the length in the operator's words, {2} its value,
    // {3} and {4} its limits, all in mm.
    static constexpr const char* MSG_LENGTH = "EJ5_JOB437_LENGTH";

    // Copies outside LimitLiteral::MIN_JOB_COPY to MAX_JOB_COPY.
    static QString copyRefusal(qint64 copies, const QString& jobName);
    static QString copyRefusal(const XmlEdit& edit, const QString& jobName);

    // A length the job gives the engines outside the limits its widget holds it to (the space
    // and pitch of copies, the space of pages, trims, edges, register marks, panels and seals,
    // the tiles' overlap, corners, edges and sizes, the cut lengths), as far as the job uses it:
    // the first such length, in the order of the document.
    static QString lengthRefusal(const XmlEdit& edit, const QString& jobName);
    // The same for the lengths of the layout's print document (the margins before and after the
    // print, the feed after it), named for the job.
    static QString printLengthRefusal(const XmlPrint& print, const QString& jobName);

    // "EJ1_JOB438_NOT_DIVIDED", "EJ1_JOB440_NO_PRINT_TILE": {0} the job;
    // "EJ3_JOB439_TILE_COUNT": {0} the job, {1} and {2} the tiles across and along.
    static constexpr const char* MSG_NOT_DIVIDED = "EJ1_JOB438_NOT_DIVIDED";
    static constexpr const char* MSG_TILE_COUNT = "EJ3_JOB439_TILE_COUNT";
    static constexpr const char* MSG_NO_PRINT_TILE = "EJ1_JOB440_NO_PRINT_TILE";

    // A tiled job whose tiles cannot be ripped or printed: no tiles across or along, more than
    // the editor's limit of tiles, or no tile chosen for printing. Null for a job without
    // tiling.
    static QString tileRefusal(const XmlEdit& edit, const QString& jobName);

    // What the RIP and the print refuse of a job before the engine or the printer sees it:
    // its copies, its lengths, then its tiles.
    static QString jobRefusal(const XmlEdit& edit, const QString& jobName);

    // A scale the RIP engine refuses, with its words: the job's output size in dots at the
    // device profile's resolution (or, without a size, its scale ratio applied to page 1 of the
    // spool document) must be at least one dot and at most maxPagePixels pixels, a ratio above
    // 0 %. Without a resolution nothing is refused here (the RIP reports that itself).
    static QString scaleRefusal(const XmlEdit& edit, const XmlPrint& print, const XmlSpool* spool, qint64 maxPagePixels,
                                const QString& jobName);
};

} // namespace rip
