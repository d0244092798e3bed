#pragma once

#include <QtGlobal>

namespace rip {

// The magnification arithmetic of the cut-line preview: steps of 1.1 between the fit level and
// 1.1 to the power 10, with 1.0 as the level every way passes through.
class CutZoom final
{
public:
    CutZoom() = delete;

    static constexpr double ZOOM_MAGNIFICATION = 1.1;
    static constexpr int ZOOM_LEVEL = 10;
    static constexpr double MIN_MAGNIFICATION = 1.0;
    // 1.1 to the power 10.
    static constexpr double MAX_MAGNIFICATION = 2.5937424601;
    // What ten divisions by 1.1 may be off by.
    static constexpr double DRIFT = 1e-9;

    // The largest magnification (never above 1.0) that shows a picture of p x q in a visible
    // extent of width x height; 1.0 for a picture of size 0.
    static double getFitMagnification(int width, int height, int p, int q);
    static double zoomIn(double m);
    static double zoomOut(double m, double fit);
    // The picture side at a magnification, rounded half up.
    static int getScaledSize(int side, double m);
    // The scroll value that keeps the centre of the visible extent on the same point when the
    // view's whole size goes from oldSize to newSize; the old value where oldSize is 0.
    static int getCentredScroll(int oldValue, int extent, int oldSize, int newSize);

    struct Buttons {
        bool zoomOut = false;
        bool zoomIn = false;
    };
    static Buttons getButtons(bool job, double m, double fit);
};

} // namespace rip
