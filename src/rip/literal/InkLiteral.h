#pragma once

#include <QtGlobal>

namespace rip {

// Ink colour codes, colour-set codes (the inks loaded in a printer or assumed by a profile),
// ink-type codes and the special inks.
class InkLiteral final
{
public:
    InkLiteral() = delete;

    // --- ink colour codes
    static constexpr qint32 CYAN = 1;
    static constexpr qint32 MAGENTA = 2;
    static constexpr qint32 YELLOW = 3;
    static constexpr qint32 BLACK = 4;
    static constexpr qint32 L_CYAN = 5;
    static constexpr qint32 L_MAGENTA = 6;
    static constexpr qint32 ORANGE = 7;
    static constexpr qint32 GREEN = 8;
    static constexpr qint32 RED = 9;
    static constexpr qint32 BLUE = 10;
    static constexpr qint32 G_YELLOW = 11;
    static constexpr qint32 GRAY = 12;
    static constexpr qint32 VIOLET = 13;
    static constexpr qint32 L_BLUE = 14;
    static constexpr qint32 WHITE = 15;
    static constexpr qint32 L_YELLOW = 16;
    static constexpr qint32 L_BLACK = 17;

    // --- colour-set codes
    static constexpr qint32 CMYK = 1;
    static constexpr qint32 CMYKLCLM = 2;
    static constexpr qint32 CMYKORGR = 3;
    static constexpr qint32 BMYK = 4;
    static constexpr qint32 BMYKLBLM = 5;
    static constexpr qint32 BLACK_ONLY = 6;
    static constexpr qint32 WHITE_ONLY = 7;
    static constexpr qint32 CMYKLCLMLYLK = 8;
    static constexpr qint32 DISCHARGE__ = 9;
    static constexpr qint32 CMYKLCLMCM = 10;
    static constexpr qint32 BMYK_CMYK = 11;
    static constexpr qint32 BMYKLBLM_CMYKLCLM = 12;
    static constexpr qint32 SPECIAL__ = 13;
    static constexpr qint32 CMYKLCLMLK = 14;

    // --- ink-type codes
    static constexpr qint32 REACTIVE = 1;
    static constexpr qint32 ACID = 2;
    static constexpr qint32 DISPERSE = 3;
    static constexpr qint32 TEXTILE_PIGMENT = 4;
    static constexpr qint32 PIGMENT = 5;
    static constexpr qint32 DYE = 6;
    static constexpr qint32 OIL = 7;
    static constexpr qint32 MS = 8;
    static constexpr qint32 UV = 9;
    static constexpr qint32 SUBLIMATION = 10;
    static constexpr qint32 WASHING = 11;
    static constexpr qint32 SOLVENT = 12;
    static constexpr qint32 OEM = 13;
    static constexpr qint32 ART_WORK = 14;
    // Two ink series of the maker.
    static constexpr qint32 SERIES_A_ = 15;
    static constexpr qint32 DISCHARGE_ = 16;
    static constexpr qint32 ES = 17;
    static constexpr qint32 HS = 18;
    static constexpr qint32 SERIES_B_ = 19;
    static constexpr qint32 WHITE_ = 20;
    static constexpr qint32 BS = 21;
    static constexpr qint32 CLEAR_ = 24;

    // --- special inks
    static constexpr qint32 BINDER = 0x81;
    static constexpr qint32 MIX_K = 0x82;
    static constexpr qint32 SPECIAL = 0x83;
    static constexpr qint32 DISCHARGE = 0x84;
    static constexpr qint32 SPECIAL2 = 0x85;
    static constexpr qint32 SPECIAL3 = 0x86;
    static constexpr qint32 CLEANER = 0x87;
    static constexpr qint32 CLEAR = 0x88;
    static constexpr qint32 CLEAR2 = 0x89;

    // --- special-colour slots
    static constexpr qint32 SP_SLOT_1 = 0x90;
    static constexpr qint32 SP_SLOT_2 = 0x91;
    static constexpr qint32 SP_SLOT_3 = 0x92;
    static constexpr qint32 SP_SLOT_4 = 0x93;
    static constexpr qint32 SP_SLOT_5 = 0x94;
    static constexpr qint32 SP_SLOT_6 = 0x95;
    static constexpr qint32 SP_SLOT_7 = 0x96;
    static constexpr qint32 SP_SLOT_8 = 0x97;
    static constexpr qint32 SP_SLOT_9 = 0x98;
    static constexpr qint32 SP_SLOT_10 = 0x99;
    static constexpr qint32 SP_SLOT_11 = 0x9A;
    static constexpr qint32 SP_SLOT_12 = 0x9B;
    static constexpr qint32 SP_SLOT_13 = 0x9C;
    static constexpr qint32 SP_SLOT_14 = 0x9D;
    static constexpr qint32 SP_SLOT_15 = 0x9E;
    static constexpr qint32 SP_SLOT_16 = 0x9F;
    static constexpr qint32 SP_SLOT_5_LC = 0xA0;
    static constexpr qint32 SP_SLOT_6_LM = 0xA1;

    static constexpr qint32 COLOR_INFO_NONE = 0;
    static constexpr qint32 COLOR_INFO_LITE = 1;

    // Whether a device profile suits the inks loaded in a printer: the ink types must be equal;
    // a CMYK profile suits the CMYK, CMYKLCLM, CMYKORGR, CMYKLCLMLYLK and CMYKLCLMCM sets, a
    // BMYK profile the BMYK and BMYKLBLM sets, any other profile set only the same set.
    static bool isSpecifiableInkset(qint32 profileInkType, qint32 printerInkType,
                                    qint32 profileColorSet, qint32 printerColorSet);
};

} // namespace rip
