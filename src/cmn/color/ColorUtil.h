#pragma once

#include <QtGlobal>

namespace cmn {

// Rules that decide which pixel colours of a job's raster preview may be replaced.
//
// A packed KCMY value holds K in bits 24-31, C in 16-23, M in 8-15 and Y in 0-7, each an
// unsigned device step 0 to 255.
class ColorUtil {
public:
    // Gradation markers (packed KCMY): the ink at 255, the others at 3.
    static constexpr qint32 GRADATION_K = static_cast<qint32>(0xFF030303u); // -16579837
    static constexpr qint32 GRADATION_C = 0x03FF0303;                        // 67044099
    static constexpr qint32 GRADATION_M = 0x0303FF03;                        // 50593539
    static constexpr qint32 GRADATION_Y = 0x030303FF;                        // 50529279
    static constexpr qint32 GRADATION_NONE = -1;

    // Colour-space codes of the raster-preview reader.
    static constexpr qint32 CS_DEVICE_GRAY = 1;
    static constexpr qint32 CS_DEVICE_RGB = 3;
    static constexpr qint32 CS_DEVICE_CMYK = 4;

    ColorUtil() = default;

    // The gradation marker a packed KCMY value stands for: one ink at 250 to 255 with the three
    // others at 2 or 3; otherwise GRADATION_NONE.
    static qint32 getGradationKcmy(qint32 kcmy);

    // Whether a preview pixel's colour may be replaced: only in device gray or device CMYK;
    // vector content always; raster content only without a spot colour (spot index 0 or below)
    // and when the colour is a gradation colour.
    static bool isReplaceable(bool vector, qint32 colorSpace, qint32 kcmy, qint32 spotIndex);
};

} // namespace cmn
