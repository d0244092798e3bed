/*
 * Judges the print and RIP state of colour jobs, which may be split into tiles. A tiled job is
 * judged by its tile documents and the tile files in its folder, other jobs by the inherited page
 * checks. Which data has to be there depends on the engine core: core 0 wants CMYK besides binary
 * data. Exceptions in the folder checks become a "no", so a caller can't tell a failed look from
 * missing data.
 */
#include "rip/dir/ClDirControler.h"

#include "cmn/io/ExtensionFilenameFilter.h"
#include "cmn/io/PrefixExtensionFilenameFilter.h"
#include "cmn/util/MessageFormat.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/stat/AppStat.h"

#include <QSet>

#include <algorithm>

namespace rip {

namespace {

// Both tile numbers are padded to at least two digits: tile (3, 12) gives the tile prefix followed
// by "_03_12".
constexpr const char* TILE_DATA_PREFIX = "{0}_{1,number,##00}_{2,number,##00}";

// The first part of the names of a tile's RIP data files.
QString tileDataPrefix(int x, int y)
{
    return cmn::MessageFormat::format(QString::fromLatin1(TILE_DATA_PREFIX), XmlRip::getTilePrefix(), x, y);
}

} // namespace

ClDirControler::ClDirControler()
    : AbEditableDirControler(MethodLiteral::IDX_COLOR)
{
}

ClDirControler* ClDirControler::getInstance()
{
    return StoreInstance<ClDirControler>::get();
}

void ClDirControler::disposeInstance()
{
    StoreInstance<ClDirControler>::dispose();
}

bool ClDirControler::_needsCmyk()
{
    // The core is read on each call, so the same files can count as complete under one core and
    // incomplete under the other.
    return AppStat::getInstance().getCore() == 0;
}

bool ClDirControler::_isTiled(JobDir& job)
{
    const std::shared_ptr<XmlEdit> edit = job.getEditParam();
    // No edit document, or one that leaves tiling unset, means not tiled. A true result also shows
    // that the edit document is loaded, which is why callers then use getEditParam() without a
    // null check.
    return edit && edit->getTiling().value_or(false);
}

bool ClDirControler::_isPrinted(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job || !_isTiled(*job))
            return AbEditableDirControler::_isPrinted(key);
        const XmlEdit::TileListRef tiles = job->getEditParam()->getTilePrintTile();
        bool printed = false;
        if (tiles) {
            for (const QPoint& tile : *tiles) {
                // getTileInfo() makes a new document for a tile that has none, so existence is
                // checked first to keep such tiles out of the job's held documents.
                if (!job->isExistTileInfo(tile.x(), tile.y()))
                    continue;
                const std::shared_ptr<XmlRip> info = job->getTileInfo(tile.x(), tile.y());
                if (!info)
                    continue;
                if (info->getTimeCmdPrn().value_or(0) != 0)
                    return true;
                printed = printed || info->getTimeRIPnPrn().value_or(0) != 0;
            }
        }
        return printed;
    } catch (...) {
        _handle();
        return false;
    }
}

bool ClDirControler::_isExistRipData(const QString& key, int page)
{
    return _isExistBinaryData(key, page) && (!_needsCmyk() || _isExistCmykData(key, page));
}

bool ClDirControler::_isExistTileData(const QString& key, int x, int y, bool binary)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job || !job->isExistRipInfo() || !job->isExistTileInfo(x, y))
            return false;
        const QString prefix = tileDataPrefix(x, y);
        const QString extension = binary ? XmlRip::getBinExtension() : XmlRip::getCmykExtension();
        // The prefix ties a file to its tile and the extension to the kind of data, so binary
        // files don't answer a question about CMYK.
        const std::optional<QStringList> names = FileOperation::getFilteredList(
            job->getDir(), cmn::PrefixExtensionFilenameFilter(prefix, extension), SimpleExceptionHandler::getInstance());
        if (!names || names->isEmpty())
            return false;
        const std::shared_ptr<XmlRip> tile = job->getTileInfo(x, y);
        // A file alone is not enough: its size must also be recorded in the tile document, so data
        // whose size is unset or 0 counts as missing.
        return tile && (binary ? tile->getBinaryFileSize() : tile->getCmykFileSize()).value_or(0) != 0;
    } catch (...) {
        _handle();
        return false;
    }
}

bool ClDirControler::_isExistBinaryData(const QString& key, int x, int y)
{
    return _isExistTileData(key, x, y, true);
}

bool ClDirControler::_isExistCmykData(const QString& key, int x, int y)
{
    return _isExistTileData(key, x, y, false);
}

bool ClDirControler::_isExistRipData(const QString& key, int x, int y)
{
    return _isExistBinaryData(key, x, y) && (!_needsCmyk() || _isExistCmykData(key, x, y));
}

bool ClDirControler::isExistRipData(const QString& key, int x, int y)
{
    return _isExistRipData(key, x, y);
}

bool ClDirControler::isExistActualRipData(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job || !job->isExistRipInfo())
            return false;
        if (_isTiled(*job)) {
            const std::shared_ptr<LayoutDir> layout = _getLayoutDir(job->getLayoutDir());
            const std::shared_ptr<XmlLayout> doc = layout ? layout->getLayoutParam() : nullptr;
            if (!doc || doc->queryJobCounts() == 0)
                return false;
            // The tiles to check come from the layout's first position, not from the division in
            // the edit document. One tile without data decides the answer, and a position without
            // tiles gives true.
            const PositionJob& position = doc->getPosition(0);
            for (qint32 i = 0; i < position.queryTileCounts(); ++i) {
                const QPoint tile = position.getTileNumber(i);
                if (!_isExistRipData(key, tile.x(), tile.y()))
                    return false;
            }
            return true;
        }
        return _isExistRipDataOfListedPages(key, *job);
    } catch (...) {
        _handle();
        return false;
    }
}

qint32 ClDirControler::isExistRipData(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        if (!job)
            return JobStatLiteral::IDX_RIPPED_NONE;
        if (!_isTiled(*job))
            return _ripStateOfPages(key, *job);
        const std::shared_ptr<XmlEdit> edit = job->getEditParam();
        // An unset division counts as 0, and a number outside 0 to MAX_TILE_DIV is pulled to the
        // nearer end, which bounds the loops below whatever the document holds.
        const int columns = std::clamp(edit->getTileScanDivision().value_or(0), 0, XmlEdit::MAX_TILE_DIV);
        const int rows = std::clamp(edit->getTileFeedDivision().value_or(0), 0, XmlEdit::MAX_TILE_DIV);
        if (columns * rows == 0 || !job->isExistRipInfo())
            return _rippedState(0, columns * rows);
        // One listing of the job folder serves every tile: a tile without its RIP data costs
        // no look at the disk, only one with data has its tile document read.
        const std::optional<QStringList> names = FileOperation::getFileList(job->getDir(), SimpleExceptionHandler::getInstance());
        if (!names)
            return JobStatLiteral::IDX_RIPPED_NONE;
        // File names are cut at the length of tile (1, 1)'s prefix. This works as long as tile
        // numbers have at most two digits; a third digit would make the prefix longer, and the
        // look-up below would miss it.
        const qsizetype length = tileDataPrefix(1, 1).size();
        QSet<QString> binary;
        QSet<QString> cmyk;
        // The cut names are put in lower case here and in the look-up, so the case used on disk
        // doesn't matter. Several files of one tile fall together in one set entry.
        for (const QString& name : *names) {
            if (cmn::ExtensionFilenameFilter::hasExtension(name, XmlRip::getBinExtension()))
                binary.insert(name.left(length).toLower());
            else if (cmn::ExtensionFilenameFilter::hasExtension(name, XmlRip::getCmykExtension()))
                cmyk.insert(name.left(length).toLower());
        }
        int ripped = 0;
        for (int x = 1; x <= columns; ++x) {
            for (int y = 1; y <= rows; ++y) {
                const QString prefix = tileDataPrefix(x, y).toLower();
                // The cheap set look-ups come first. isExistTileInfo() must still come before
                // getTileInfo(), which would otherwise create a document for a tile without one.
                if (!binary.contains(prefix) || (_needsCmyk() && !cmyk.contains(prefix)) || !job->isExistTileInfo(x, y))
                    continue;
                const std::shared_ptr<XmlRip> tile = job->getTileInfo(x, y);
                if (tile && tile->getBinaryFileSize().value_or(0) != 0
                    && (!_needsCmyk() || tile->getCmykFileSize().value_or(0) != 0))
                    ++ripped;
            }
        }
        // With 3 columns and 2 rows, 4 tiles with complete data are passed on as 4 of 6, which is
        // the "some" state.
        return _rippedState(ripped, columns * rows);
    } catch (...) {
        _handle();
        return JobStatLiteral::IDX_RIPPED_NONE;
    }
}

} // namespace rip
