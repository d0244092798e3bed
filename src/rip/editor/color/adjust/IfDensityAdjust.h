#pragma once

#include <QtGlobal>

namespace rip {

// The densities of a density panel by ink index (1 cyan, 2 magenta, 3 yellow, 4 black; the
// total-density panel ignores it) with the tone range (1 high light, 2 middle, 3 shadow).
class IfDensityAdjust {
public:
    virtual ~IfDensityAdjust() = default;

    virtual qint32 getDensity(int ink) const = 0;
    virtual qint32 getDensityType(int ink) const = 0;
    virtual void setDensity(int ink, qint32 value) = 0;
    virtual void setDensityType(int ink, qint32 type) = 0;
};

} // namespace rip
