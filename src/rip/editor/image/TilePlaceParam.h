#pragma once

#include "cmn/math/DimDouble.h"

#include <QtGlobal>

namespace rip {

// How the tiles chosen for printing are placed when they are placed freely: the arrangement
// rule and the gaps between tiles (width across the media, height along it, in mm). The tiling
// tab keeps it with its window settings.
class TilePlaceParam
{
public:
    static constexpr qint32 IDX_PLCY_NEST = 0;
    static constexpr qint32 IDX_PLCY_SEQUENTIAL = 1;

    TilePlaceParam() = default;
    TilePlaceParam(qint32 policy, const cmn::DimDouble& margin) : i_iAlignPolicy(policy), i_dmMargin(margin) {}

    qint32 getAlignPolicy() const { return i_iAlignPolicy; }
    const cmn::DimDouble& getMargin() const { return i_dmMargin; }
    void setAlignPolicy(qint32 policy) { i_iAlignPolicy = policy; }
    void setMargin(const cmn::DimDouble& margin) { i_dmMargin = margin; }

private:
    qint32 i_iAlignPolicy = IDX_PLCY_NEST;
    cmn::DimDouble i_dmMargin;
};

} // namespace rip
