#pragma once

// The colour chart the simulated scanner scans: a grid of flat patches on a white border, at a
// resolution stored in the image. The build writes it into the simulation folder of the
// installation it makes; tests make their own with the same code.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>

#include <cmath>

namespace platform {

struct ColorChartLayout
{
    int columns = 6;
    int rows = 4;
    int patch = 40;   // pixels a side
    int border = 10;  // white border, pixels
    int dpi = 100;
};

// The patch colours, row by row: primaries and secondaries, a grey ramp, skin and sky tones.
inline QList<QColor> colorChartPatches()
{
    return {QColor(255, 0, 0),     QColor(0, 255, 0),     QColor(0, 0, 255),     QColor(0, 255, 255),
            QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255), QColor(204, 204, 204),
            QColor(153, 153, 153), QColor(102, 102, 102), QColor(51, 51, 51),    QColor(0, 0, 0),
            QColor(194, 150, 130), QColor(115, 82, 68),   QColor(98, 122, 157),  QColor(87, 108, 67),
            QColor(133, 128, 177), QColor(103, 189, 170), QColor(214, 126, 44),  QColor(80, 91, 166),
            QColor(193, 90, 99),   QColor(94, 60, 108),   QColor(157, 188, 64),  QColor(224, 163, 46)};
}

// Patch (column, row) covers [border + column * patch, + patch) across and likewise down.
inline QImage makeColorChart(const ColorChartLayout& l = ColorChartLayout())
{
    QImage img(2 * l.border + l.columns * l.patch, 2 * l.border + l.rows * l.patch, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QList<QColor> patches = colorChartPatches();
    QPainter p(&img);
    for (int r = 0; r < l.rows; ++r) {
        for (int c = 0; c < l.columns; ++c)
            p.fillRect(l.border + c * l.patch, l.border + r * l.patch, l.patch, l.patch,
                       patches.at((r * l.columns + c) % patches.size()));
    }
    p.end();
    const int dpm = int(std::lround(l.dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

} // namespace platform
