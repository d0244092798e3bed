#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// Input formats of spooled files and the client systems that sent them.
class SpoolLiteral final
{
public:
    SpoolLiteral() = delete;

    static constexpr qint32 FORM_OTHER = 0;
    static constexpr qint32 FORM_PS = 1;
    static constexpr qint32 FORM_EPS = 2;
    static constexpr qint32 FORM_PDF = 3;
    static constexpr qint32 FORM_TIFF = 4;
    static constexpr qint32 FORM_BMP = 5;
    static constexpr qint32 FORM_JPEG = 6;
    static constexpr qint32 FORM_HPGL = 7;
    static constexpr qint32 FORM_VXL = 8;

    static constexpr qint32 CLIENT_UNDETECT = -1;
    static constexpr qint32 CLIENT_UNNECESSARY = 0;
    static constexpr qint32 CLIENT_WINDOWS = 1;
    static constexpr qint32 CLIENT_MAC8_9 = 2;
    static constexpr qint32 CLIENT_MACX = 3;

    static constexpr qint32 APP_OSX_ILLUSTRATOR_PHOTOSHOP = 0;
    static constexpr qint32 APP_OSX_OTHER = 1;

    static constexpr const char* NAME_CLIENT_WINDOWS = "Windows";
    static constexpr const char* NAME_CLIENT_MAC8_9 = "MacOS8 ~ 9";
    static constexpr const char* NAME_CLIENT_MACX = "MacOSX";

    // The name of a client system; the empty text for any other value.
    static QString getClientName(qint32 client);
};

} // namespace rip
