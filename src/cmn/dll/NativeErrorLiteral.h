#pragma once

#include <QString>
#include <QtGlobal>

namespace cmn {

// The layout of a native error identifier: origin (bits 31-20, one bit set), kind of the
// detail code (19-16), kind of the additional text (15-12) and error number (11-0).
class NativeErrorLiteral final
{
public:
    NativeErrorLiteral() = delete;

    // Origins.
    static constexpr qint32 DDK_ERR = 0x00800000;
    static constexpr qint32 KIV_ERR = 0x01000000;
    static constexpr qint32 DRV_ERR = 0x02000000;
    static constexpr qint32 PSR_ERR = 0x04000000;  // an outside PostScript RIP
    static constexpr qint32 ZVK_ERR = 0x08000000;
    static constexpr qint32 CMN_ERR = 0x10000000;
    static constexpr qint32 ANS_ERR = 0x20000000;
    static constexpr qint32 W32_ERR = 0x40000000;
    static constexpr qint32 ADO_ERR = static_cast<qint32>(0x80000000u);

    // Kinds of the detail code.
    static constexpr qint32 CD_NONE = 0;
    static constexpr qint32 CD_ORG = 0x10000;
    static constexpr qint32 CD_DDK = 0x20000;
    static constexpr qint32 CD_ERRNO = 0x40000;
    static constexpr qint32 CD_W32 = 0x80000;

    // Kinds of the additional text.
    static constexpr qint32 INF_NONE = 0;
    static constexpr qint32 INF_ASC = 0x4000;
    static constexpr qint32 INF_UNI = 0x8000;

    static qint32 getErrorDesc(qint32 id) { return id & MASK_DESC; }
    static qint32 getErrorCodeKind(qint32 id) { return id & MASK_DTL; }
    static qint32 getErrorAddKind(qint32 id) { return id & MASK_ADD; }
    static qint32 getErrorNumber(qint32 id) { return id & MASK_ERRNO; }
    // "DDK", "KIV", "DRV", "ZVK", "CMN", "ANS", "W32", "ADO"; "" for any other origin.
    static QString getErrorDescString(qint32 id);

private:
    static constexpr qint32 MASK_DESC = static_cast<qint32>(0xFFF00000u);
    static constexpr qint32 MASK_DTL = 0x000F0000;
    static constexpr qint32 MASK_ADD = 0x0000F000;
    static constexpr qint32 MASK_ERRNO = 0x00000FFF;
};

} // namespace cmn
