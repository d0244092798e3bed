#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// Job states. A job status is an int whose low byte is the main state and whose second byte is
// an additional state (a power-off request after the job).
class JobStatLiteral final
{
public:
    JobStatLiteral() = delete;

    static constexpr qint32 MASK_1ST_STAT = 0xFF;
    static constexpr qint32 MASK_2ND_STAT = 0xFF00;

    static constexpr qint32 IDX_FAILED = 1;
    static constexpr qint32 IDX_CANCELING = 2;
    static constexpr qint32 IDX_CANCEL = 3;
    static constexpr qint32 IDX_SPOOL_WAIT = 10;
    static constexpr qint32 IDX_SPOOL_READ = 11;
    static constexpr qint32 IDX_SPOOL_EXEC = 12;
    static constexpr qint32 IDX_SPOOL_JPEG = 13;
    static constexpr qint32 IDX_JOB_STANDBY = 20;
    static constexpr qint32 IDX_JOB_EDIT = 21;
    static constexpr qint32 IDX_JOB_WAIT_RIP = 22;
    static constexpr qint32 IDX_JOB_WAIT_SEP = 23;
    static constexpr qint32 IDX_JOB_WAIT_PRN = 24;
    static constexpr qint32 IDX_JOB_WAIT_TILE = 25;
    static constexpr qint32 IDX_JOB_PRINTED = 26;
    static constexpr qint32 IDX_JOB_WAIT_CUT = 28;
    static constexpr qint32 IDX_EXEC_READ = 30;
    static constexpr qint32 IDX_EXEC_RENDER = 31;
    static constexpr qint32 IDX_EXEC_EDITSEP = 32;
    static constexpr qint32 IDX_EXEC_LAYOUT = 33;
    static constexpr qint32 IDX_EXEC_PRINT = 34;
    static constexpr qint32 IDX_EXEC_RIP_AND = 35;
    static constexpr qint32 IDX_EXEC_TILING = 36;
    static constexpr qint32 IDX_EXEC_REMOVE = 37;
    static constexpr qint32 IDX_EXEC_LAYER = 38;
    static constexpr qint32 IDX_EXEC_CUT_DATA = 39;
    static constexpr qint32 IDX_EXEC_CUT = 40;
    // Additional state: a printer power-off is requested after the job.
    static constexpr qint32 IDX_JOB_WAIT_OFF = 0x1B00;

    // Kind of job group.
    static constexpr qint32 IDX_GRP_NONE = 0;
    static constexpr qint32 IDX_GRP_ARRANGED = 1;
    static constexpr qint32 IDX_GRP_LAYERED = 2;

    // RIP data of a job.
    static constexpr qint32 IDX_RIPPED_NONE = 0;
    static constexpr qint32 IDX_RIPPED_EXIST = 1;
    static constexpr qint32 IDX_RIPPED_PARTIAL = 2;

    // Literal keys: status names ("s3" / "s4" and at least two digits), the group marks, the RIP
    // data states.
    static constexpr const char* PTN_STATUS_KEY = "s3{0,number,##00}";
    static constexpr const char* PTN_GROUP_STATUS_KEY = "s4{0,number,##00}";
    static constexpr const char* KEY_GRP_ARRANGED = "l001";
    static constexpr const char* KEY_GRP_LAYERED = "l002";
    static constexpr const char* KEY_RIPPED_NONE = "v005";
    static constexpr const char* KEY_RIPPED_EXIST = "v004";
    static constexpr const char* KEY_RIPPED_PARTIAL = "v033";

    // status AND 0xFF.
    static qint32 getFirstIndex(qint32 status);
    // status AND 0xFF00 (not shifted).
    static qint32 getSecondIndex(qint32 status);
    // first OR second.
    static qint32 getMixedIndex(qint32 first, qint32 second);

    // The name of the main state; when an additional state is set, a line break and its name.
    static QString getStatusName(qint32 status);
    // The group name of a state, with "(" arranged ")" or "(" layered ")" after it.
    static QString getGroupStatusName(qint32 status, qint32 group);
    // "v005", "v004" or "v033" as text; a null text for any other value.
    static QString getRipDataStatusName(qint32 ripped);
};

} // namespace rip
