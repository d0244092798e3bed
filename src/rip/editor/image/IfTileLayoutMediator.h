#pragma once

#include <QPoint>
#include <QString>

namespace rip {

// The tiling tab as its tile layout preview sees it.
class IfTileLayoutMediator
{
public:
    virtual ~IfTileLayoutMediator() = default;
    virtual void reportChangePrevMove() = 0;
    // The tile (column, row from 1) picked by a press.
    virtual void reportChangePrevSelected(const QPoint& tile) = 0;
    virtual void reportEndPrevMotion() = 0;
    virtual void reportShowAdvice(const QString& text) = 0;
};

} // namespace rip
