#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QImage>

namespace rip {

// Draws the page preview of the colour-replacement tab at its magnification, or, while the
// highlight blinks, the page with the picked colour painted over; each blink step swaps the two.
class PainterReplaceJob final : public AbStrategicViewerPainter
{
public:
    PainterReplaceJob() = default;

    void paint(StrategicViewer* viewer, QPainter& g) override;
    // Swaps the page and the highlighted page.
    void chengeDrawTarget() { i_bDrawReplaceJob = !i_bDrawReplaceJob; }
    void clearImage();
    void setJobImage(const QImage& image) { i_imgJob = image; }
    void setJobMagnification(double magnification) { i_dJobMagnification = magnification; }
    void setReplaceJobImage(const QImage& image) { i_imgReplaceJob = image; }

    const QImage& getJobImage() const { return i_imgJob; }
    const QImage& getReplaceJobImage() const { return i_imgReplaceJob; }
    double getJobMagnification() const { return i_dJobMagnification; }
    bool isDrawReplaceJob() const { return i_bDrawReplaceJob; }

private:
    QImage i_imgJob;
    double i_dJobMagnification = 1.0;
    QImage i_imgReplaceJob;
    bool i_bDrawReplaceJob = false;
};

} // namespace rip
