#pragma once

#include <QList>

#include <optional>

namespace rip {

// One curve for a painter: the preview of a density or contrast component.
class IfColorCurve {
public:
    virtual ~IfColorCurve() = default;

    virtual std::optional<QList<qint32>> getCurve() const = 0;
};

} // namespace rip
