/*
 * Turns rows of separated source plates into print and cut rows, by a plan of plates fixed once at
 * construction. The constructor decides which output plates exist and what becomes of each spot
 * colour; process() then carries out that plan row by row. Within a row the order matters: spots
 * without a plate are mixed into CMYK, values are looked up for replacement, colours are converted
 * and adjusted, plates are written, and only then are generated plates, limits and the ink count
 * applied. Ink is summed in a scratch and reaches the page's total through addInk(), so the const
 * process() leaves the totals alone.
 */
#include "platform/engine/PagePipeline.h"

#include "platform/engine/ColorEngine.h"
#include "platform/engine/PixelKernels.h"

#include <algorithm>
#include <cstring>

namespace platform::engine {

namespace {

const char* const PROCESS_NAMES[4] = {"Cyan", "Magenta", "Yellow", "Black"};

bool isClearInk(int ink)
{
    return ink == INK_CLEAR || ink == INK_CLEAR2;
}

// Rounds to nearest and clamps to a byte: 200 at 128/255 is 100.39, which gives 100.
quint8 scaled(int v, double s)
{
    return quint8(std::clamp(int(v * s + 0.5), 0, 255));
}

} // namespace

// Spots with no setting that names or separates them can arrive already mixed into the process
// colours; a cut line, an ink rule or a replacement by name needs the spot's own values.
bool PagePipeline::needsSpotPlates(const PlateSettings& s, const ColorReplace* replace)
{
    return s.spotSeparate || !s.spotInks.isEmpty() || !s.cutSpots.isEmpty() || (replace && replace->hasNameTables());
}

PagePipeline::PagePipeline(const PlateSettings& settings, ColorEngine& color, const PipelineAdjust& adjust,
                           const QList<SourcePlate>& source, bool deviceValues, bool image, bool replaceable)
    : i_set(settings), i_color(color), i_adj(adjust), i_src_l(source), i_bDevice(deviceValues), i_bImage(image),
      i_bReplaceable(replaceable)
{
    // Entries stay -1 for a process colour the source lacks; if two plates claim the same colour,
    // the later one is used.
    for (int p = 0; p < source.size(); ++p) {
        if (source.at(p).kind == SourcePlate::Process && source.at(p).process >= 0 && source.at(p).process < 4)
            i_idxProcess[source.at(p).process] = p;
    }
    // The process plates go in first, so output plates 0 to 3 are cyan to black whenever
    // i_nProcessOut is 4. The direct copy, the deinterleaving and putAmounts() all rely on those
    // positions.
    if (!i_set.platesOnly && !i_set.cutOnly) {
        for (int i = 0; i < 4; ++i)
            i_out_l.append(RasterPlate{i_set.processInks.value(i, i + 1), QLatin1String(PROCESS_NAMES[i])});
        i_nProcessOut = 4;
    }
    if (!i_set.cutOnly) {
        if (i_set.white > 0)
            i_idxWhite = addPlate(i_set.whiteInk, QStringLiteral("White"));
        // Densities are matched to the inks by position; a missing one counts as 255. An ink that
        // the white plate already uses gets no composition plate, since fill() would overwrite the
        // white.
        for (int i = 0; i < i_set.specialInks.size(); ++i) {
            const int ink = i_set.specialInks.at(i);
            const int density = std::clamp(i_set.compositionDensity.value(i, 255), 0, 255);
            if (isClearInk(ink) && i_set.clear)
                i_clear_l.append({addPlate(ink, QStringLiteral("Clear")), density});
            else if (!isClearInk(ink) && i_set.composition && !(i_set.white > 0 && ink == i_set.whiteInk))
                i_composition_l.append({addPlate(ink, QStringLiteral("Special %1").arg(ink)), density});
        }
        // This list runs parallel to the inks of the replacement, because putAmounts() pairs
        // amounts with plates by index. With platesOnly no plate is added, and -1 holds the place
        // of an ink that has none.
        if (i_adj.replace) {
            for (const int ink : i_adj.replace->inks())
                i_replaceInkPlate_l.append(plateOfInk(ink) >= 0 || i_set.platesOnly ? plateOfInk(ink)
                                                                                    : addPlate(ink, QStringLiteral("Ink %1").arg(ink)));
            // Mono targets need their plates now: process() looks them up by ink and skips those
            // it can't find.
            if (i_adj.replace->mode() == ColorReplace::MODE_MONO && !i_set.platesOnly) {
                for (const int ink : i_adj.replace->monoTargets()) {
                    if (plateOfInk(ink) < 0)
                        addPlate(ink, QStringLiteral("Ink %1").arg(ink));
                }
            }
        }
    }
    for (int p = 0; p < source.size(); ++p) {
        const SourcePlate& sp = source.at(p);
        if (sp.kind != SourcePlate::Spot)
            continue;
        SpotPlan plan;
        plan.source = p;
        const auto rule = std::find_if(i_set.spotInks.cbegin(), i_set.spotInks.cend(),
                                       [&sp](const SpotRule& r) { return r.name == sp.spot.name; });
        // The first match decides: a cut line goes before a replacement by name, that before an
        // ink rule, and that before a separate plate. A spot that meets none of them keeps the
        // default Composite. With cutOnly, spots that aren't cut lines get no plan at all.
        if (i_set.cutSpots.contains(sp.spot.name)) {
            plan.use = Cut;
            // A cut plan's plate counts in i_cut_l, while those of Ink and Own count in i_out_l.
            plan.plate = int(i_cut_l.size());
            i_cut_l.append(RasterPlate{0, sp.spot.name});
        } else if (i_set.cutOnly) {
            continue;
        } else if (i_adj.replace && i_adj.replace->mode() == ColorReplace::MODE_MULTI && i_adj.replace->byName(sp.spot.name)) {
            plan.use = Replaced;
            plan.target = i_adj.replace->byName(sp.spot.name);
        } else if (rule != i_set.spotInks.cend()) {
            plan.use = Ink;
            plan.plate = addPlate(rule->ink, sp.spot.name);
        } else if (i_set.spotSeparate) {
            plan.use = Own;
            plan.plate = addPlate(0, sp.spot.name);
        }
        i_spot_l.append(plan);
    }
    // Sized only here, when the last plate has been added; addInk() takes the number of plates
    // from it.
    i_sum.assign(size_t(i_out_l.size()), 0);
}

// Ink 0 stands for no ink and never matches, so spots with plates of their own don't collapse into
// one.
int PagePipeline::plateOfInk(int ink) const
{
    for (int p = 0; p < i_out_l.size(); ++p) {
        if (i_out_l.at(p).ink == ink && ink != 0)
            return p;
    }
    return -1;
}

// Reuses the plate that already prints this ink, which then keeps its first name. Two spots ruled
// to one ink therefore share a plate, and index lists may point to the same one.
int PagePipeline::addPlate(int ink, const QString& name)
{
    const int have = plateOfInk(ink);
    if (have >= 0)
        return have;
    i_out_l.append(RasterPlate{ink, name});
    return int(i_out_l.size()) - 1;
}

// Writes one pixel of a target, its amounts scaled by how strong the source was. With setAll the
// values replace what is there, as for a colour replaced by value; without it the larger value
// stays, so a replaced spot adds to the page beneath it.
void PagePipeline::putAmounts(const QList<quint8>& amounts, double scale, const InkTarget* target, quint8* print,
                              int width, int x, bool setAll) const
{
    const auto put = [&](int plate, int v) {
        if (plate < 0)
            return;
        quint8& dst = print[qint64(plate) * width + x];
        dst = setAll ? quint8(v) : std::max(dst, quint8(v));
    };
    // Here the amounts are the four process values themselves, not one per replaceable ink, and
    // they go nowhere when no process plates are printed.
    if (target->lab) {
        for (int ch = 0; ch < 4 && ch < amounts.size(); ++ch)
            put(i_nProcessOut ? ch : -1, scaled(amounts.at(ch), scale));
        return;
    }
    for (int i = 0; i < amounts.size() && i < i_replaceInkPlate_l.size(); ++i) {
        int v;
        // With lower amounts the scale runs from lower to full instead of from 0. The rounding
        // follows the sign: from 100 down to 40 at 0.5 is int(-30.5) = -30, so 70.
        if (!target->lower.isEmpty())
            v = target->lower.at(i) + int((amounts.at(i) - target->lower.at(i)) * scale + (amounts.at(i) >= target->lower.at(i) ? 0.5 : -0.5));
        else
            v = scaled(amounts.at(i), scale);
        put(i_replaceInkPlate_l.at(i), std::clamp(v, 0, 255));
    }
}

// Stricter than the direct path of process(): the source must have exactly the four process
// plates, already in output order, with no replacement or limit object present, so that a row can
// be taken over byte for byte.
bool PagePipeline::passesThrough() const
{
    const ColorReplace* rep = i_adj.replace.get();
    bool through = i_bDevice && i_nProcessOut == 4 && i_out_l.size() == 4 && i_src_l.size() == 4 && i_cut_l.isEmpty() &&
                   !(i_adj.color && !i_adj.color->identity()) && !rep && !i_adj.special;
    for (int ch = 0; ch < 4; ++ch)
        through = through && i_idxProcess[ch] == ch;
    return through;
}

// Emptying the scratch keeps a second call from counting the same bands twice. It changes i_sum
// without a lock, so calls from several threads must not overlap.
void PagePipeline::addInk(Scratch& scratch)
{
    for (size_t p = 0; p < scratch.sum.size() && p < i_sum.size(); ++p)
        i_sum[p] += scratch.sum[p];
    scratch.sum.assign(i_sum.size(), 0);
}

// Uses the pipeline's one shared scratch, so two calls of this form must not run at once.
void PagePipeline::process(const quint8* in, int count, int width, quint8* print, quint8* cut)
{
    process(in, count, width, print, cut, i_scratch);
    addInk(i_scratch);
}

// Source and output rows are plate-planar: a row holds one run of width bytes per plate, so plate
// p of row r starts at (r * plates + p) * width.
void PagePipeline::process(const quint8* in, int count, int width, quint8* print, quint8* cut, Scratch& scratch) const
{
    const int pin = int(i_src_l.size());
    const int pout = int(i_out_l.size());
    const int pcut = int(i_cut_l.size());
    const qint64 W = width;
    scratch.cmyk.resize(size_t(W * 4));
    scratch.hit.assign(size_t(W), nullptr);
    scratch.hitLevel.assign(size_t(W), 0);
    // A resize, not an assign, so the counts of earlier bands stay until addInk() collects them.
    scratch.sum.resize(size_t(pout), 0);
    std::vector<const InkTarget*>& hits = scratch.hit;
    std::vector<quint8>& hitLevels = scratch.hitLevel;
    const ColorReplace* rep = i_adj.replace.get();
    const bool byValue = rep && rep->mode() == ColorReplace::MODE_MULTI && rep->hasValueTables() && i_bReplaceable;
    const ColorAdjust* adj = i_adj.color.get();
    const bool adjust = adj && !adj->identity();
    // Later steps take the maximum with what is already on a plate, or write only some pixels, so
    // the plates must start blank.
    if (pout > 0)
        memset(print, 0, size_t(W * pout * count));
    if (pcut > 0)
        memset(cut, 0, size_t(W * pcut * count));

    // Device values that nothing changes go straight to the process plates.
    bool direct = i_bDevice && !byValue && !adjust && i_nProcessOut == 4;
    for (int ch = 0; ch < 4; ++ch)
        direct = direct && i_idxProcess[ch] >= 0;
    // A composite spot has to be mixed into the CMYK pixels first, which rules out a plain copy.
    for (const SpotPlan& s : i_spot_l)
        direct = direct && s.use != Composite;

    for (int r = 0; r < count; ++r) {
        const quint8* srow = in + qint64(r) * pin * W;
        quint8* prow = print + qint64(r) * pout * W;
        quint8* crow = cut ? cut + qint64(r) * pcut * W : nullptr;
        quint8* cmyk = scratch.cmyk.data();
        if (direct) {
            for (int ch = 0; ch < 4; ++ch)
                memcpy(prow + ch * W, srow + i_idxProcess[ch] * W, size_t(W));
        }
        // On the direct path cmyk is never filled; later steps must not read it then.
        if (!direct) {
            // A process colour the source lacks is none.
            const quint8* plane[4];
            for (int ch = 0; ch < 4; ++ch) {
                if (i_idxProcess[ch] < 0) {
                    scratch.none.assign(size_t(W), 0);
                    plane[ch] = scratch.none.data();
                } else {
                    plane[ch] = srow + i_idxProcess[ch] * W;
                }
            }
            interleaveCmyk(plane[0], plane[1], plane[2], plane[3], width, cmyk);
        }
        // Spots without a rule print in their process colour.
        for (const SpotPlan& s : i_spot_l) {
            if (direct || s.use != Composite)
                continue;
            const SpotColor& alt = i_src_l.at(s.source).spot;
            // A spot without an alternate colour prints as black at its own strength.
            const double a[4] = {alt.hasAlternate() ? alt.c : 0, alt.hasAlternate() ? alt.m : 0,
                                 alt.hasAlternate() ? alt.y : 0, alt.hasAlternate() ? alt.k : 1};
            const quint8* plane = srow + s.source * W;
            for (qint64 x = 0; x < W; ++x) {
                if (!plane[x])
                    continue;
                // The spot is added to the colour beneath and stops at 255: a spot value of 128
                // with cyan 0.5 adds 64, so 200 becomes 255.
                for (int ch = 0; ch < 4; ++ch)
                    cmyk[x * 4 + ch] = quint8(std::min(255, cmyk[x * 4 + ch] + int(plane[x] * a[ch] + 0.5)));
            }
        }
        // Replacement by value looks at the colours as the file gives them.
        bool anyHit = false;
        if (byValue) {
            // Pixels in a run of one colour share the answer of its first.
            for (qint64 x = 0; x < W;) {
                const quint8* px = cmyk + x * 4;
                quint32 raw;
                memcpy(&raw, px, 4);
                qint64 end = x + 1;
                for (quint32 next; end < W && (memcpy(&next, cmyk + end * 4, 4), next == raw);)
                    ++end;
                // The lookup key has black in the top byte, then cyan, magenta and yellow: C 1, M
                // 2, Y 3, K 4 gives 0x04010203. The raw copy above serves only to compare
                // neighbours, so its byte order doesn't matter.
                const quint32 key = quint32(px[3]) << 24 | quint32(px[0]) << 16 | quint32(px[1]) << 8 | px[2];
                const InkTarget* t = rep->byValue(key);
                quint8 level = 255;
                // An exact value takes the target at full strength. Only without one is a
                // gradation tried, whose strength is the pixel's largest channel: 0, 128, 64, 0
                // gives level 128, about half the target's amounts.
                if (!t) {
                    t = rep->byGradation(key);
                    if (t)
                        level = std::max({px[0], px[1], px[2], px[3]});
                }
                // Also stores null for a run without a target, which clears the hits of the row
                // before.
                std::fill(hits.begin() + x, hits.begin() + end, t);
                std::fill(hitLevels.begin() + x, hitLevels.begin() + end, level);
                anyHit = anyHit || t;
                x = end;
            }
        }
        // Has to follow the lookup above, which needs the unconverted values.
        if (!i_bDevice && !direct)
            i_color.convertCmyk(cmyk, width, i_bImage, scratch.conversions);
        if (adjust) {
            for (qint64 x = 0; x < W; ++x) {
                // A replaced pixel gets its amounts from the target, so adjusting its old colour
                // would be wasted.
                if (!hits[size_t(x)])
                    adj->apply(cmyk + x * 4, cmyk + x * 4 + 1, cmyk + x * 4 + 2, cmyk + x * 4 + 3);
            }
        }
        if (i_nProcessOut && !direct)
            deinterleaveCmyk(cmyk, width, prow, prow + W, prow + 2 * W, prow + 3 * W);
        if (anyHit) {
            // A replaced pixel takes the target's amounts on its process plates (none elsewhere)
            // and the target's inks; a run of one target at one level is the column of its first.
            qint64 first = -1;
            for (qint64 x = 0; x < W; ++x) {
                const InkTarget* t = hits[size_t(x)];
                if (!t) {
                    first = -1;
                    continue;
                }
                // Copying the whole column works because this runs before the spots: so far the
                // plates beyond the process ones hold only what replacement wrote. After the
                // spots, it would smear the first pixel's spot ink over the run.
                if (first >= 0 && t == hits[size_t(first)] && hitLevels[size_t(x)] == hitLevels[size_t(first)]) {
                    for (int p = 0; p < pout; ++p)
                        prow[p * W + x] = prow[p * W + first];
                    continue;
                }
                first = x;
                // putAmounts() writes only the target's own plates, so the old process colour must
                // be cleared first.
                for (int p = 0; p < i_nProcessOut; ++p)
                    prow[p * W + x] = 0;
                putAmounts(t->amounts, hitLevels[size_t(x)] / 255.0, t, prow, width, int(x), true);
            }
        }
        for (const SpotPlan& s : i_spot_l) {
            const quint8* plane = srow + s.source * W;
            switch (s.use) {
            case Composite:
                break;
            case Replaced:
                for (qint64 x = 0; x < W; ++x) {
                    if (plane[x])
                        putAmounts(s.target->amounts, plane[x] / 255.0, s.target, prow, width, int(x), false);
                }
                break;
            case Cut:
                if (crow) {
                    quint8* c = crow + s.plate * W;
                    // A cut plate is on or off: 127 gives 0 and 128 gives 255.
                    for (qint64 x = 0; x < W; ++x)
                        c[x] = plane[x] >= 128 ? 255 : 0;
                }
                break;
            case Ink:
            case Own: {
                quint8* dst = prow + s.plate * W;
                // The plate may be shared with a process colour or another spot; of 120 and 200,
                // 200 stays.
                for (qint64 x = 0; x < W; ++x)
                    dst[x] = std::max(dst[x], plane[x]);
                break;
            }
            }
        }
        // One ink printed with others.
        if (rep && rep->mode() == ColorReplace::MODE_MONO) {
            // Comes after the spots, so spot ink printed on the source plate is routed along with
            // it.
            const int src = plateOfInk(rep->monoSource());
            if (src >= 0) {
                // The copy is needed because the source plate may be blanked before its values go
                // to the targets. If the source is itself a target, its row stays as it is.
                std::vector<quint8> v(prow + src * W, prow + (src + 1) * W);
                if (!rep->monoTargets().contains(rep->monoSource()))
                    memset(prow + src * W, 0, size_t(W));
                for (const int ink : rep->monoTargets()) {
                    const int dst = plateOfInk(ink);
                    if (dst < 0)
                        continue;
                    for (qint64 x = 0; x < W; ++x)
                        prow[dst * W + x] = std::max(prow[dst * W + x], v[size_t(x)]);
                }
            }
        }
        // Generated plates: over the whole image, or where any ink is printed.
        if (i_idxWhite >= 0 || !i_composition_l.isEmpty() || !i_clear_l.isEmpty()) {
            // Worked out once, before the first fill, so that one generated plate doesn't count as
            // ink for the next.
            std::vector<quint8> valid(size_t(W), 0);
            for (qint64 x = 0; x < W; ++x) {
                bool ink = false;
                // The CMYK pixels are checked as well as the plates, so that with platesOnly the
                // generated plates still follow the page's colours, though no process plate is
                // printed.
                for (int ch = 0; ch < 4 && !ink && !direct; ++ch)
                    ink = cmyk[x * 4 + ch] != 0;
                for (int p = 0; p < pout && !ink; ++p)
                    ink = prow[p * W + x] != 0;
                valid[size_t(x)] = ink;
            }
            const auto fill = [&](int plate, int density, bool whole) {
                // Sets every pixel of the row, so whatever an earlier step put on this plate is
                // lost, and pixels without ink become 0.
                quint8* dst = prow + plate * W;
                for (qint64 x = 0; x < W; ++x)
                    dst[x] = (whole || valid[size_t(x)]) ? quint8(density) : 0;
            };
            if (i_idxWhite >= 0)
                fill(i_idxWhite, 255, i_set.white == 1);
            for (const auto& c : i_composition_l)
                fill(c.first, c.second, i_set.compositionArea != 2);
            for (const auto& c : i_clear_l)
                fill(c.first, c.second, i_set.clearArea != 2);
        }
        if (i_adj.special) {
            // Starts after the process plates, which these limits don't touch, and follows the
            // fills so that generated plates are limited too.
            for (int p = i_nProcessOut; p < pout; ++p) {
                const Lut* lut = i_adj.special->limit(i_out_l.at(p).ink);
                if (!lut)
                    continue;
                quint8* dst = prow + p * W;
                for (qint64 x = 0; x < W; ++x)
                    dst[x] = (*lut)[dst[x]];
            }
        }
        // Counted last, so the sums are of the bytes as they leave this row, limits included.
        for (int p = 0; p < pout; ++p)
            scratch.sum[size_t(p)] += sumBytes(prow + p * W, W);
    }
}

} // namespace platform::engine
