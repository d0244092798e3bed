#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QImage>

namespace rip {

// Draws the page picture of the cut-line preview, or in its place the picture with the chosen
// cut line repainted, scaled by the magnification.
class PainterCutLineJob final : public AbStrategicViewerPainter
{
public:
    void paint(StrategicViewer* viewer, QPainter& g) override;
    // Flips which picture is drawn.
    virtual void chengeDrawTarget();
    virtual void clearImage();
    virtual void setCutLineJobImage(const QImage& image);
    virtual void setJobImage(const QImage& image);
    virtual void setJobMagnification(double m) { i_dJobMagnification = m; }

    double getJobMagnification() const { return i_dJobMagnification; }
    bool isDrawCutLineJob() const { return i_bDrawCutLineJob; }
    bool hasCutLineJobImage() const { return !i_imgCutLineJob.isNull(); }

private:
    QImage i_imgJob;
    double i_dJobMagnification = 1.0;
    QImage i_imgCutLineJob;
    bool i_bDrawCutLineJob = false;
};

} // namespace rip
