#include "rip/dll/PrintSource.h"

#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/AbJobLocation.h"
#include "rip/properties/EditValueCheck.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"

#include <algorithm>

namespace rip {

PrintSource::PrintSource(const QString& modelCode, const QString& subCode, int pass, const QString& title)
    : i_sCode(modelCode), i_sSubCode(subCode), i_nPass(pass), i_sTitle(title)
{
}

PrintSource::PrintSource(const XmlEnv& env, const XmlPrint* print, const QString& title)
    : PrintSource(env.getModelCode(), env.getModelSubCode(), print ? print->queryPass() : 0, title)
{
}

void PrintSource::addItem(const platform::ZvkPrintItem& item, Place place)
{
    i_items.append({item, std::move(place)});
}

platform::ZvkPrintItem PrintSource::queryItem(int index)
{
    return i_items.value(index).item;
}

platform::ZvkPlace PrintSource::queryItemPlace(int index, int scanDpi, int feedDpi)
{
    const Entry e = i_items.value(index);
    // A failing location never reaches the library: the item stays at its raster's place.
    try {
        return e.place ? e.place(scanDpi, feedDpi) : platform::ZvkPlace();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return platform::ZvkPlace();
    }
}

namespace {

// A source of the printer's model, the print's pass and the title, filled, with the cut lines.
template <class Fill>
PrintSource made(const XmlEnv& env, XmlPrint& print, const QString& title, CutInfo* cut, Fill fill)
{
    PrintSource source(env, &print, title);
    fill(source);
    if (cut)
        source.setCutInfo(*cut);
    return source;
}

} // namespace

PrintSource PrintSource::ofPages(const XmlEnv& env, XmlPrint& print, LocationPages& location, CutInfo* cut)
{
    return made(env, print, titleOf(location), cut, [&](PrintSource& s) { s.addPages(location); });
}

PrintSource PrintSource::ofJobs(const XmlEnv& env, XmlPrint& print, LocationJobs& location, CutInfo* cut)
{
    return made(env, print, titleOf(location), cut, [&](PrintSource& s) { s.addJobs(location); });
}

PrintSource PrintSource::ofTiles(const XmlEnv& env, XmlPrint& print, LocationTiles& location, CutInfo* cut)
{
    return made(env, print, titleOf(location), cut, [&](PrintSource& s) { s.addTiles(location); });
}

PrintSource PrintSource::ofTile(const XmlEnv& env, XmlPrint& print, LocationTiles& location, CutInfo* cut, int c, int r)
{
    return made(env, print, titleOf(location), cut, [&](PrintSource& s) { s.addTile(location, c, r); });
}

QString PrintSource::titleOf(AbJobLocation& location)
{
    const std::shared_ptr<JobDir> job = location.getJobDir();
    return job ? job->getInputFileName() : location.getLayoutDir().getSubDir();
}

QString PrintSource::titleOf(LocationJobs& location)
{
    const std::shared_ptr<JobDir> job = location.getFirstJobDir();
    return job ? job->getInputFileName() : location.getLayoutDir().getSubDir();
}

void PrintSource::addPages(LocationPages& loc)
{
    const std::shared_ptr<JobDir> job = loc.getJobDir();
    const std::shared_ptr<XmlEdit> edit = job ? job->getEditParam() : nullptr;
    if (edit)
        i_sRefusal = EditValueCheck::jobRefusal(*edit, job->getInputFileName());
    if (!i_sRefusal.isNull())
        return;
    const int copies = qMax(1, loc.queryDuplicateCount());
    const int across = copies > 1 ? qMax(1, loc.queryDuplicateScanCount()) : 1;
    const bool byMargin = loc.queryDuplicateIntervalWay() == XmlEdit::IDX_DUP_WAY_MARGIN;
    for (const qint32 page : loc.queryPages()) {
        const platform::ZvkPrintItem item{loc.queryPageBinaryFilePath(page), loc.queryPageCutFilePath(page), page};
        for (int copy = 0; copy < copies; ++copy) {
            const int column = copy % across;
            const int row = copy / across;
            addItem(item, [&loc, column, row, byMargin](int scanDpi, int feedDpi) {
                // A copy steps by the pitch, or by the edited size and the margin.
                const qint64 stepScan = byMargin ? qint64(loc.queryPageEditedScanSize()) + loc.queryDuplicateMarginScan(scanDpi)
                                                 : loc.queryDuplicatePitchScan(scanDpi);
                const qint64 stepFeed = byMargin ? qint64(loc.queryPageEditedFeedSize()) + loc.queryDuplicateMarginFeed(feedDpi)
                                                 : loc.queryDuplicatePitchFeed(feedDpi);
                return platform::ZvkPlace{false, int(column * stepScan), int(row * stepFeed)};
            });
        }
    }
}

void PrintSource::addJobs(LocationJobs& loc)
{
    QList<int> order;
    for (int i = 0; i < loc.queryJobCounts(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&loc](int a, int b) { return loc.queryZOrder(a) < loc.queryZOrder(b); });
    for (const int i : order) {
        addItem({loc.queryJobBinaryFilePath(i), loc.queryJobCutFilePath(i), i + 1}, [&loc, i](int scanDpi, int feedDpi) {
            // The bound first: the offsets are relative to it.
            const int x = loc.queryBoundX(scanDpi, feedDpi);
            const int y = loc.queryBoundY(scanDpi, feedDpi);
            return platform::ZvkPlace{true, x + loc.queryJobOffsetScan(scanDpi, i), y + loc.queryJobOffsetFeed(feedDpi, i)};
        });
    }
}

void PrintSource::addTiles(LocationTiles& loc)
{
    const QList<qint32> columns = loc.queryTileScans();
    const QList<qint32> rows = loc.queryTileFeeds();
    for (qsizetype k = 0; k < columns.size() && k < rows.size(); ++k) {
        const int c = columns.at(k);
        const int r = rows.at(k);
        addItem({loc.queryTileBinaryFilePath(c, r), loc.queryTileCutFilePath(c, r), int(k) + 1},
                [&loc, c, r](int scanDpi, int feedDpi) {
                    const int x = loc.queryBoundX(scanDpi, feedDpi);
                    const int y = loc.queryBoundY(scanDpi, feedDpi);
                    return platform::ZvkPlace{true, x + loc.queryTileOffsetScan(scanDpi, c, r),
                                              y + loc.queryTileOffsetFeed(feedDpi, c, r)};
                });
    }
}

void PrintSource::addTile(LocationTiles& loc, int c, int r)
{
    addItem({loc.queryTileBinaryFilePath(c, r), loc.queryTileCutFilePath(c, r), 1}, [&loc, c, r](int scanDpi, int feedDpi) {
        return platform::ZvkPlace{true, loc.queryTileBoundX(scanDpi, feedDpi, c, r), loc.queryTileBoundY(scanDpi, feedDpi, c, r)};
    });
}

void PrintSource::setCutInfo(CutInfo& cut)
{
    QStringList names = cut.queryJobCutSpotName() + cut.queryCutSpotName();
    names.removeDuplicates();
    setCutNames([names](const QString& plate) { return names.contains(plate); });
}

} // namespace rip
