#pragma once

// What happens to every pixel of a rendered page between the source and the output files:
// spot colours (their own plate, an ink, a cut line, a replacement or their process colour),
// colour-value replacement on the colours as the file gives them, conversion to the device,
// the colour or separation adjustment, one ink routed to others, the generated white, special
// and clear plates with their limits, and the ink count.

#include "platform/engine/AdjustSets.h"
#include "platform/engine/ColorEngine.h"
#include "platform/include/RasterFile.h"
#include "platform/engine/RowSource.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform::engine {

inline constexpr int INK_CLEAR = 0x88;
inline constexpr int INK_CLEAR2 = 0x89;
inline constexpr int INK_SPECIAL = 0x83;

struct SpotRule
{
    QString name;
    int ink = 0;
};

// What the ticket asks of the plates.
struct PlateSettings
{
    QList<int> processInks{1, 2, 3, 4};  // ink codes of cyan, magenta, yellow, black
    QList<int> specialInks;              // the special ink set, in order
    int white = 0;                       // 0 off, 1 whole image, 2 where there is ink
    int whiteInk = INK_SPECIAL;
    bool composition = false;            // special-colour plates
    int compositionArea = 1;             // 1 whole image, 2 where there is ink
    QList<int> compositionDensity;       // per special ink of the set
    bool clear = false;                  // clear plates
    int clearArea = 1;
    bool platesOnly = false;             // only the generated plates (white or special RIP)
    bool spotSeparate = false;           // spots without a rule get their own plate
    QList<SpotRule> spotInks;            // spot colours printed with an ink
    QStringList cutSpots;                // spot colours that are cut lines
    bool cutOnly = false;                // cut data only: nothing is printed
};

struct PipelineAdjust
{
    std::shared_ptr<ColorAdjust> color;     // colour or separation adjustment
    std::shared_ptr<ColorReplace> replace;
    std::shared_ptr<SpecialAdjust> special;
};

class PagePipeline
{
public:
    // image: the page is an image (image intent, the image values of the adjustment);
    // replaceable: its colours may be replaced by value (not for RGB images).
    PagePipeline(const PlateSettings& settings, ColorEngine& color, const PipelineAdjust& adjust,
                 const QList<SourcePlate>& source, bool deviceValues, bool image, bool replaceable);

    const QList<RasterPlate>& printPlates() const { return i_out_l; }
    const QList<RasterPlate>& cutPlates() const { return i_cut_l; }
    // Whether the source must come with its spot colours on plates of their own.
    static bool needsSpotPlates(const PlateSettings& s, const ColorReplace* replace);

    // What one thread needs of its own to turn rows: the rows of a band in pixel order, the
    // replacements found, and the ink of the bands it turned.
    struct Scratch
    {
        std::vector<quint8> cmyk;
        std::vector<const InkTarget*> hit;
        std::vector<quint8> hitLevel;
        std::vector<quint8> none;
        std::vector<qint64> sum;
        ColorEngine::CmykCache conversions;
    };

    // Turns count source rows (plate-planar, width wide) into print rows and cut rows.
    void process(const quint8* in, int count, int width, quint8* print, quint8* cut);
    // The same on a thread of the caller's: bands of one page may be turned on several threads
    // at once, each with its own scratch, the ink adding up in it. The bytes of a band are the
    // same whichever thread turns it.
    void process(const quint8* in, int count, int width, quint8* print, quint8* cut, Scratch& scratch) const;
    // Adds the ink a scratch has counted to the page's, and empties it.
    void addInk(Scratch& scratch);
    // True when the print rows are the source rows as they come (nothing to change): the
    // caller may then read the source straight into the print rows, counting them into a
    // scratch whose ink addInk() then adds to the page's.
    bool passesThrough() const;

    // Sum of each print plate's values so far.
    const std::vector<qint64>& inkSums() const { return i_sum; }

private:
    int addPlate(int ink, const QString& name);
    int plateOfInk(int ink) const;
    void putAmounts(const QList<quint8>& amounts, double scale, const InkTarget* lowerFrom, quint8* print, int width, int x, bool setAll) const;

    PlateSettings i_set;
    ColorEngine& i_color;
    PipelineAdjust i_adj;
    QList<SourcePlate> i_src_l;
    bool i_bDevice;
    bool i_bImage;
    bool i_bReplaceable;

    QList<RasterPlate> i_out_l;
    QList<RasterPlate> i_cut_l;
    int i_idxProcess[4] = {-1, -1, -1, -1};  // source plate of cyan .. black
    enum SpotUse { Composite, Replaced, Cut, Ink, Own };
    struct SpotPlan { int source = -1; SpotUse use = Composite; int plate = -1; const InkTarget* target = nullptr; };
    QList<SpotPlan> i_spot_l;
    QList<int> i_replaceInkPlate_l;          // print plate of each replaceable ink (-1: none)
    int i_idxWhite = -1;
    QList<QPair<int, int>> i_composition_l;  // plate, density
    QList<QPair<int, int>> i_clear_l;
    int i_nProcessOut = 0;                   // process plates in the output (0 or 4)
    std::vector<qint64> i_sum;
    Scratch i_scratch;                       // of the callers that turn one band at a time
};

} // namespace platform::engine
