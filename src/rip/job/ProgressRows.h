#pragma once

#include "rip/job/ProgressRowModel.h"

#include <memory>

namespace rip {

// The progress rows the engine, print and cut requests show, as plain row models: each kind
// of row is a step label of the literal bundle with the counter the request gives it.
class ProgressRows final
{
public:
    using Counter = ProgressRowModel::Counter;
    using Row = std::shared_ptr<ProgressRowModel>;

    static constexpr const char* KEY_PRE_READ = "s311";
    static constexpr const char* KEY_PRE_RIP = "s312";
    static constexpr const char* KEY_INSPECT_BMF = "s313";
    static constexpr const char* KEY_READ = "s330";
    static constexpr const char* KEY_RENDER = "s331";
    static constexpr const char* KEY_CMD_PRN = "s333";
    static constexpr const char* KEY_PRINT = "s334";
    static constexpr const char* KEY_RIP_N_PRINT = "s335";
    static constexpr const char* KEY_LAYER_PRN = "s338";
    static constexpr const char* KEY_CUT_DATA = "s339";
    static constexpr const char* KEY_CMD_CUT = "s340";

    // Reading the input of a new job (no counter) and its pre-RIP (own page counter).
    static Row preRead() { return make(KEY_PRE_READ, Counter::None, false); }
    static Row preRip() { return make(KEY_PRE_RIP, Counter::Page, false); }
    // The raster-preview inspection of a new job (own page counter).
    static Row inspectBmf() { return make(KEY_INSPECT_BMF, Counter::Page, false); }
    // The phases of a RIP step.
    static Row read(Counter counter = Counter::None) { return make(KEY_READ, counter, false); }
    static Row render(Counter counter) { return make(KEY_RENDER, counter, false); }
    static Row cutData(Counter counter) { return make(KEY_CUT_DATA, counter, false); }
    static Row ripAndPrint(Counter counter) { return make(KEY_RIP_N_PRINT, counter, false); }
    // Printing and cutting: one row for all copies (a copy counter).
    static Row cmdPrn(bool separate) { return make(KEY_CMD_PRN, Counter::Times, separate); }
    static Row print() { return make(KEY_PRINT, Counter::Times, false); }
    // The row of a run of copies under the step label of the key (the print, layer print or
    // cut label).
    static Row copies(const char* key, bool separate) { return make(key, Counter::Times, separate); }

private:
    static Row make(const char* key, Counter counter, bool separate)
    {
        return std::make_shared<ProgressRowModel>(QString::fromLatin1(key), counter, separate);
    }
};

} // namespace rip
