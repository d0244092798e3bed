#pragma once

#include "rip/job/ProgressRowModel.h"

#include <QColor>
#include <QDateTime>
#include <QMutex>
#include <QPoint>

namespace rip {

// The base of the progress rows of a running job's steps. A row is data: the requests create
// and drive it on their threads, and the progress view draws it on the GUI thread (see
// ProgressContentView). Beyond the percentage, page and copy counting of ProgressRowModel a
// row knows its look (bar colour, whether it shows elapsed and remaining time) and keeps the
// times it shows, changed at most once a whole second:
//   elapsed = now - start, shown again when its whole seconds change;
//   remaining = TimeCalc::calcRemain(start, now, percent), estimated once more than a second
//   passed or more than 10 percent are done (and never at 0 percent), shown again when its
//   whole seconds change.
// The rows of the RIP family start their clock only when it is not running yet, and show a
// moving bar until the first percentage above 0 arrives.
class AbProgressContent : public ProgressRowModel
{
public:
    static constexpr const char* PRB_PROC = "pb_______";

    // The counter a request hands a row: the row keeps it only when it counts that kind.
    using ProgressRowModel::Counter;

    void start() override;
    void notifyPercent(int percent) override;

    QColor getBarColor() const { return i_colBar; }
    // The row shows elapsed and remaining time.
    bool hasTimes() const { return i_bTimes; }
    // The row starts its clock only once and shows a moving bar until the first percentage.
    bool isRipFamily() const { return i_bRipFamily; }
    // The bar shows the moving display (started RIP-family row without a percentage yet).
    bool isIndeterminate() const;
    // The tile position of a tile heading; (0, 0) for other rows.
    QPoint getTilePosition() const { return i_ptTile; }

    // Last times shown, in milliseconds; -1 when none was shown yet.
    qint64 getPassed() const;
    qint64 getRemain() const;

    // Applies the time rules for the moment now (called with each percentage; tests give the
    // moment).
    void updateTimes(const QDateTime& start, const QDateTime& now);

protected:
    AbProgressContent(const QString& labelKey, Counter counter, bool separate, const QColor& bar, bool times,
                      bool ripFamily);
    // A heading row (file name or tile position).
    AbProgressContent(const QString& text, const QPoint& tile);

    // The given counter when it is one of the kinds the row counts, else none.
    static Counter _keep(Counter given, Counter a, Counter b = Counter::None);

private:
    const QColor i_colBar;
    const bool i_bTimes;
    const bool i_bRipFamily;
    const QPoint i_ptTile;
    mutable QMutex i_lockTime;
    qint64 i_dtPassed = -1;
    qint64 i_dtRemain = -1;
};

// Reading the input, first phase of the pre-RIP step (keeps a copy counter).
class PrgrsPreRead final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    explicit PrgrsPreRead(Counter component = Counter::None);
};

// Second phase of the pre-RIP step (its own page counter).
class PrgrsPreRip final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    PrgrsPreRip();
};

// The raster-preview inspection of a new job, page by page (its own page counter).
class PrgrsInspectBmf final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    PrgrsInspectBmf();
};

// Reading phase of every RIP step (copy counter for tile RIP-and-print).
class PrgrsRead final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    explicit PrgrsRead(Counter component = Counter::None);
};

// Rendering phase of RIP-only steps (page counter).
class PrgrsRender final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    explicit PrgrsRender(Counter component = Counter::None);
};

// Cut-data phase of a colour RIP step (page counter).
class PrgrsCutData final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    explicit PrgrsCutData(Counter component = Counter::None);
};

// Printing phase of a simultaneous RIP-and-print step (page or copy counter).
class PrgrsRIPnPrint final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    explicit PrgrsRIPnPrint(Counter component = Counter::None);
};

// Printing of RIP data, one row for all copies.
class PrgrsCmdPrn final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    PrgrsCmdPrn(Counter component, bool separate);
};

// Printing of a printer-data job.
class PrgrsPrint final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    explicit PrgrsPrint(Counter component = Counter::None);
};

// Layer printing (per job or per page).
class PrgrsLayerPrn final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    PrgrsLayerPrn(Counter component, bool separate);
};

// Cutting after print.
class PrgrsCmdCut final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    PrgrsCmdCut(Counter component, bool separate);
};

// The separation-edit step (never built by the pipeline).
class PrgrsEdtSep final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    explicit PrgrsEdtSep(Counter component = Counter::None);
};

// JPEG encoding (nothing creates it; kept for the complete set of steps).
class PrgrsJpegEncode final : public AbProgressContent
{
public:
    static const QColor COL_FG;
    PrgrsJpegEncode();
};

// Heading of one job of a multi-job layout or of a layer print: its file name.
class PrgrsFileName final : public AbProgressContent
{
public:
    explicit PrgrsFileName(const QString& fileName);
};

// Heading of one tile: its position (column, row).
class PrgrsTileNumber final : public AbProgressContent
{
public:
    explicit PrgrsTileNumber(const QPoint& tile);
};

} // namespace rip
