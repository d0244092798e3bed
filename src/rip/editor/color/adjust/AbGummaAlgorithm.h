#pragma once

#include <QList>

namespace rip {

// The preview curve of a colour density adjustment (-50..50): size entries mapping the inputs
// 0..size-1 onto 0..size-1, from 0 to size-1. One concrete class per density type; only the
// adjustment is stored, the curves are drawn and dropped. Stateless besides the constant.
class AbGummaAlgorithm {
public:
    using Curve = QList<qint32>;

    // Below this the middle curve falls back to the identity.
    static constexpr double EPSILON_0 = 0.5;

    virtual ~AbGummaAlgorithm() = default;

    // size*(i/size)^gamma rounded half up, gamma from 1 (adjustment 0) to 2 (|adjustment| 50):
    // below the diagonal whatever the sign.
    virtual Curve GenGammaBase(qint32 adj, qint32 size) const;
    // The inverse function of the base curve, above the diagonal.
    virtual Curve GenGammaRvs(qint32 adj, qint32 size) const;
    // The preset's curve; empty for a size below 1.
    virtual Curve calcCurve(qint32 adj, qint32 size) const = 0;

protected:
    AbGummaAlgorithm() = default;

    // v truncated toward zero; not a number gives 0, and values beyond the int range stop at it.
    static qint32 _toInt(double v);

    // The adjustment that gives the strongest curve.
    const qint32 ADJ_MAX = 50;
};

} // namespace rip
