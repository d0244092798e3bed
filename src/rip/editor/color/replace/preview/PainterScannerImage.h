#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QImage>

namespace rip {

// Draws the scanned sheet at its own size (it is always fetched at the size shown).
class PainterScannerImage final : public AbStrategicViewerPainter
{
public:
    PainterScannerImage() = default;

    void paint(StrategicViewer* viewer, QPainter& g) override;
    void clearImage() { i_imgScanner = QImage(); }
    void setScannerImage(const QImage& image) { i_imgScanner = image; }
    const QImage& getScannerImage() const { return i_imgScanner; }

private:
    QImage i_imgScanner;
};

} // namespace rip
