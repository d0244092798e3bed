#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// The processing method of a job. Every job document and most class families are keyed by it:
// a family's class names begin with the method's two-letter prefix.
class MethodLiteral final
{
public:
    MethodLiteral() = delete;

    static constexpr qint32 IDX_UNDEF = -1;
    static constexpr qint32 IDX_COLOR = 0;
    static constexpr qint32 IDX_APP_SEP = 1;
    static constexpr qint32 IDX_RIP_SEP = 2;
    static constexpr qint32 IDX_VXL = 3;

    static constexpr const char* DESC_COLOR = "Cl";
    static constexpr const char* DESC_APP_SEP = "Ap";
    static constexpr const char* DESC_RIP_SEP = "Rp";
    static constexpr const char* DESC_VXL = "Vx";
    // What the two separation methods share.
    static constexpr const char* DESC_SEP = "Sp";

    // Literal keys of the method names.
    static constexpr const char* KEY_NAME_COLOR = "c206";
    static constexpr const char* KEY_NAME_APP_SEP = "c207";
    static constexpr const char* KEY_NAME_RIP_SEP = "c208";
    static constexpr const char* KEY_NAME_VXL = "c414";

    // "Cl", "Ap", "Rp" or "Vx"; a null text for any other index.
    static QString getMethodDesc(qint32 method);
    // The prefix of the device-profile family: "Cl" for colour, "Sp" for both separations; a
    // null text for any other index (the printer-data method included).
    static QString getDeviceProfileDesc(qint32 method);
    // The index of a prefix (exact, case-sensitive match); IDX_UNDEF for any other text.
    static qint32 getMethodIndex(const QString& desc);
    // The Literal name of a method; a null text for any other index.
    static QString getMethodName(qint32 method);
    // True for the methods the editor can open (colour and both separations).
    static bool isEditable(qint32 method);
    // True for the two separation methods.
    static bool isSeparation(qint32 method);
};

} // namespace rip
