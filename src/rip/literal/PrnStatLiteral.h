#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// Printer engine status codes and device states, with their Literal texts, and the media size
// texts of the status pages.
class PrnStatLiteral final
{
public:
    PrnStatLiteral() = delete;

    static constexpr qint32 ENGN_NOT_READY = 0;
    // Bits below the line state.
    static constexpr qint32 ENGN_LEVER_UP = 1;
    static constexpr qint32 ENGN_NO_PAPER = 2;
    static constexpr qint32 ENGN_COVER_OPEN = 4;
    static constexpr qint32 ENGN_LOCAL = 0x10;
    static constexpr qint32 ENGN_LOCAL_IDLE = 0x10;
    static constexpr qint32 ENGN_LOCAL_ACTIVE = 0x11;
    static constexpr qint32 ENGN_REMOTE = 0x20;
    static constexpr qint32 ENGN_REMOTE_IDLE = 0x20;
    static constexpr qint32 ENGN_REMOTE_ACTIVE = 0x21;
    static constexpr qint32 ENGN_REMOTE_WAIT = 0x22;
    // Mask of the line state (local or remote).
    static constexpr qint32 MASK_ENGN_LINE = 0xF0;

    static constexpr qint32 HTR_OK = 0;
    static constexpr qint32 HTR_BREAK_WIRE = 1;
    static constexpr qint32 HTR_ERR_THERMISTOR = 2;
    static constexpr qint32 HTR_OFF = 3;

    static constexpr qint32 WIPR_OK = 0;
    static constexpr qint32 WIPR_EXCHANGE = 1;

    // Literal keys of the engine states.
    static constexpr const char* KEY_ENGN_NOT_READY = "s000";
    static constexpr const char* KEY_ENGN_LEVER_UP = "s001";
    static constexpr const char* KEY_ENGN_NO_PAPER = "s002";
    static constexpr const char* KEY_ENGN_COVER_OPEN = "s003";
    static constexpr const char* KEY_ENGN_LOCAL_IDLE = "s004";
    static constexpr const char* KEY_ENGN_LOCAL_ACTIVE = "s005";
    static constexpr const char* KEY_ENGN_REMOTE_IDLE = "s006";
    static constexpr const char* KEY_ENGN_REMOTE_ACTIVE = "s007";
    static constexpr const char* KEY_ENGN_REMOTE_WAIT = "s008";
    // Literal keys of the heater and wiper states ("s050" is the OK text of both).
    static constexpr const char* KEY_STAT_OK = "s050";
    static constexpr const char* KEY_HTR_BREAK_WIRE = "s042";
    static constexpr const char* KEY_HTR_ERR_THERMISTOR = "s043";
    static constexpr const char* KEY_HTR_OFF = "s044";
    static constexpr const char* KEY_WIPR_EXCHANGE = "s051";
    // Literal key of the height of roll media.
    static constexpr const char* KEY_ROLL_MEDIA_HEIGHT = "c326";

    // The media length that roll media report.
    static constexpr qint64 ROLL_MEDIA_LENGTH = -1;

    // Below 0x10 the first set bit of lever up, cover open, no media (in this order), or "not
    // ready"; 0x10 .. 0x1F and from 0x20 on the named local and remote states; any other value
    // of those ranges the empty text.
    static QString getEngineStatus(qint32 status);
    // The Literal text of a heater or wiper state; any other value is looked up with the empty
    // key (and so gives the localiser's undefined-key text).
    static QString getHeaterStatus(qint32 status);
    static QString getWiperStatus(qint32 status);

    static bool isLocal(qint32 status);
    static bool isRemote(qint32 status);
    static bool isRollMedia(qint64 length);

    // The length text of a media width in mm.
    static QString getMediaWidthString(double width);
    // The roll-media text for -1.0, otherwise the length text of a media height in mm.
    static QString getMediaHeightString(double height);

private:
    static const char* engineStatusKey(qint32 status);
};

} // namespace rip
