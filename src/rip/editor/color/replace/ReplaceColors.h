#pragma once

#include "cmn/color/Cmyk.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <set>

namespace rip {

class BmfIo;

// The replaceable colours one page of a job uses, read from its pixel file: spot colours by
// spot index (name and the KCMY of their first pixel), vector process colours by packed KCMY,
// and the gradation codes of raster pixels. The sets are ordered by the value read as a signed
// number (values with K of 128 and more first), as the replacement set orders its rows.
struct ReplacePageColors {
    QMap<int, QString> spotNames;
    QMap<int, qint32> spotValues;
    std::set<qint32> values;
    std::set<qint32> gradations;

    bool operator==(const ReplacePageColors&) const = default;
};

// What the pixel under the mouse is, for the replacement editors' display.
struct ReplacePixel {
    bool vector = false;
    qint32 colorSpace = 0;
    qint32 kcmy = 0;
    qint32 rgb = 0;
    qint32 spot = 0;
    QString spotName;
};

// The colour rules of the colour-replacement tab. Stateless.
//
// Packed KCMY: K in bits 24-31 (read without sign), C 16-23, M 8-15, Y 0-7, each 0 to 255.
class ReplaceColors final
{
public:
    ReplaceColors() = delete;

    // A Lab conversion whose remaining difference is this or more keeps the difference.
    static constexpr double DIFFERENCE_KEPT = 5.0;

    static cmn::Cmyk unpackKcmy(qint32 kcmy);
    static qint32 packKcmy(const cmn::Cmyk& cmyk);
    // The colour that stands out against kcmy: the complement of its RGB form, back in KCMY.
    static qint32 highlight(qint32 kcmy);
    // The amounts a collection colour gives the destination inks: cyan (1) takes C, magenta (2)
    // M, yellow (3) Y, black (4) K; every other ink 0.
    static QList<qint32> importAmounts(const cmn::Cmyk& color, const QList<qint32>& inks);
    // The difference worth keeping with a converted colour: from 5.0 on, else none.
    static std::optional<double> keptDifference(double difference);
    // The KCMY shown for a pixel: a raster gray or CMYK pixel without spot that carries a
    // gradation code shows the code, every other pixel its own value.
    static qint32 shownKcmy(const ReplacePixel& pixel);
    // The source colour a pick on the pixel sets up: (spot, kcmy) for a replaceable vector
    // pixel, (spot, gradation code) for a replaceable raster pixel; none for the others.
    static std::optional<std::pair<qint32, qint32>> pickedSource(const ReplacePixel& pixel);

    // The replaceable colours of an open page of the reader (the page must be open).
    static ReplacePageColors readPage(BmfIo& reader, int page);
    // One pixel of an open page; a pixel outside the page throws std::out_of_range.
    static ReplacePixel readPixel(BmfIo& reader, int page, int x, int y);
};

} // namespace rip
