#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QFont>
#include <QRectF>

#include <memory>

namespace rip {

class EditJobStructure;

// The print number of every tile of the division, in a white box at the tile's centre, in
// paint mode; a tile too small for its number shows none.
class PainterTileSelNo : public AbStrategicViewerPainter
{
public:
    static constexpr const char* FONT_NAME_SEL = "Courier";
    static constexpr int FONT_PT_SEL = 18;

    explicit PainterTileSelNo(std::shared_ptr<EditJobStructure> job) : i_strctEditJob(std::move(job)) {}
    void paint(StrategicViewer* viewer, QPainter& g) override;
    virtual void setTileSelNoDrawing(bool drawing) { i_bTileSelNoDrawing = drawing; }
    bool getTileSelNoDrawing() const { return i_bTileSelNoDrawing; }

private:
    void _drawSelectionNo(QPainter& g, int number, const QRectF& rect);

    std::shared_ptr<EditJobStructure> i_strctEditJob;
    QFont i_fntInd;
    int i_dotIndBaseline = 0;
    bool i_bTileSelNoDrawing = false;
};

} // namespace rip
