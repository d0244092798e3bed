#pragma once

#include <QList>

#include <optional>

namespace rip {

// What the painter of the two limit curves of an ink reads of the multi ink limit panel.
class IfMultiCurveData {
public:
    virtual ~IfMultiCurveData() = default;

    // The curve of a segment (1 the primary, any other value the tertiary), or none.
    virtual std::optional<QList<qint32>> getCurveData(qint32 ink, int dim) const = 0;
    // The primary limit in percent, one decimal.
    virtual double getPrimaryPercent(qint32 ink) const = 0;
};

} // namespace rip
