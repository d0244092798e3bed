#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>

#include <memory>

namespace rip {

class EditJobStructure;

// The frame of a job's tile work area, red, XOR with the viewer's background.
class PainterTileWork : public AbStrategicViewerPainter
{
public:
    static constexpr QColor COLOR_WORK{255, 0, 0};

    explicit PainterTileWork(std::shared_ptr<EditJobStructure> job) : i_strctEditJob(std::move(job)) {}
    void paint(StrategicViewer* viewer, QPainter& g) override;

protected:
    std::shared_ptr<EditJobStructure> i_strctEditJob;
};

} // namespace rip
