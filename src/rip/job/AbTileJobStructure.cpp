/*
 * Runs the shared part of every tiled command: it lists the job, reacts to the start and finish of
 * each step, and closes the structure. A step's method kind is mapped to a role through the
 * traits, and the role selects the message, the time to record and the effect on the copy counter.
 * Finish hooks put times on the tiles' RIP documents, and _succeed or _canceled then saves them
 * through _updateRipInfo. _endProcess comes last, because it disposes of the job that the other
 * methods work on.
 */
#include "rip/job/AbTileJobStructure.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/job/AbMethodRequest.h"
#include "rip/job/AbPrintJobRequest.h"
#include "rip/job/IfJobListSink.h"
#include "rip/job/IfTileRequest.h"
#include "rip/job/JobMessages.h"
#include "rip/job/JobSinks.h"
#include "rip/job/ProgressRowModel.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlRip.h"

namespace rip {

// The initialisers read i_dirJob because the parameter has been moved from, so that member must
// stay declared before those derived from it.
AbTileJobStructure::AbTileJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                       std::shared_ptr<LayoutDir> layout, const Traits& traits)
    : AbJobStructure(printerNo, key)
    , i_dirJob(std::move(job))
    , i_dirLay(std::move(layout))
    , i_idxMethod(i_dirJob ? i_dirJob->getMethod() : 0)
    , i_ctlrDir(ClassUtil::getDirControlerInstance(i_idxMethod))
    , i_traits(traits)
    , i_sInputName(i_dirJob ? i_dirJob->getInputFileName() : QString())
{
    if (i_dirJob) {
        if (const std::shared_ptr<XmlEdit> edit = i_dirJob->getEditParam()) {
            // The chosen tiles are copied here, so a later change to the edit document's list does
            // not alter which tiles this structure saves. Without a job, edit document or list, no
            // tile is chosen.
            if (const XmlEdit::TileListRef tiles = edit->getTilePrintTile())
                i_ptTile_v = *tiles;
        }
    }
}

int AbTileJobStructure::getCycle() const
{
    Guard guard(i_lock);
    return i_cntCycle;
}

// The sets are tested in a fixed order and the first match wins, so a kind entered in two sets
// takes the earlier role. A kind in no set gives None.
AbTileJobStructure::Role AbTileJobStructure::_roleOf(const AbMethodRequest& request) const
{
    const MethodKind kind = request.getMethodKind();
    const Roles& roles = i_traits.roles;
    if (roles.tileRip.contains(kind))
        return Role::TileRip;
    if (roles.tilePrint.contains(kind))
        return Role::TilePrint;
    if (roles.tileRipPrint.contains(kind))
        return Role::TileRipPrint;
    if (roles.tileAnywhere.contains(kind))
        return Role::TileAnywhere;
    return Role::None;
}

std::optional<QPoint> AbTileJobStructure::_tileOf(const AbMethodRequest& request)
{
    // Requests that do not implement IfTileRequest have no tile, which callers must tell apart
    // from a tile at 0,0.
    if (const auto* tiled = dynamic_cast<const IfTileRequest*>(&request))
        return tiled->getTileNumber();
    return std::nullopt;
}

void AbTileJobStructure::requestMethods()
{
    Guard guard(i_lock);
    // The job is listed and the last heading forgotten before the base queues the steps, so the
    // first tiled step files a heading again.
    _addJob();
    i_ptHeaded.reset();
    AbJobStructure::requestMethods();
}

void AbTileJobStructure::_fileHeadingRows(const AbMethodRequest& request)
{
    const std::optional<QPoint> tile = _tileOf(request);
    // Compares with the last headed tile alone: steps on tiles 1,1 then 1,1 then 2,1 file two
    // headings, and a return to 1,1 would file a third.
    if (!tile || tile == i_ptHeaded)
        return;
    i_ptHeaded = tile;
    const QString text = QStringLiteral("%1,%2").arg(tile->x()).arg(tile->y());
    _addProgressRows(text, {ProgressRowModel::heading(text)});
}

void AbTileJobStructure::_addJob()
{
    _listJobs(JobStatLiteral::IDX_JOB_WAIT_TILE, Listing::Rip);
}

QList<std::shared_ptr<JobDir>> AbTileJobStructure::_getJobs() const
{
    Guard guard(i_lock);
    return i_dirJob ? QList<std::shared_ptr<JobDir>>{i_dirJob} : QList<std::shared_ptr<JobDir>>{};
}

QVariantList AbTileJobStructure::_getMessageArgs() const
{
    return {i_sInputName};
}

std::shared_ptr<XmlRip> AbTileJobStructure::_getTileInfo(const QPoint& tile)
{
    Guard guard(i_lock);
    return i_dirJob ? i_dirJob->getTileInfo(tile.x(), tile.y()) : nullptr;
}

void AbTileJobStructure::_setTimeAnywherePrint(const std::optional<qint64>& time)
{
    Guard guard(i_lock);
    for (const QPoint& tile : i_ptTile_v) {
        // A tile without a RIP document is passed over. The time is set in memory here; writing is
        // left to _updateRipInfo.
        if (const std::shared_ptr<XmlRip> rip = _getTileInfo(tile))
            rip->setTimeCmdPrn(time);
    }
}

void AbTileJobStructure::_showCycleInfo(const char* key)
{
    JobSinks::showQuietInfo(QString::fromLatin1(key), {i_sInputName, getCycle()});
}

void AbTileJobStructure::_showCycleTileInfo(const char* key, const QPoint& tile)
{
    JobSinks::showQuietInfo(QString::fromLatin1(key), {tile.x(), tile.y(), i_sInputName, getCycle()});
}

void AbTileJobStructure::_showTileInfo(const char* key, const QPoint& tile)
{
    JobSinks::showQuietInfo(QString::fromLatin1(key), {tile.x(), tile.y(), i_sInputName});
}

bool AbTileJobStructure::_updateRipInfo()
{
    Guard guard(i_lock);
    if (!i_dirJob)
        return false;
    // Stops at the first failed save, so the tiles after it stay unwritten. An empty tile list
    // counts as success.
    for (const QPoint& tile : i_ptTile_v) {
        if (!i_dirJob->saveTileInfo(tile.x(), tile.y()))
            return false;
    }
    return true;
}

void AbTileJobStructure::_disposeJob()
{
    Guard guard(i_lock);
    // The job delete flags come into play when the class prints and the structure ended in
    // success. The jobs are released before i_dirJob is reset, since _getJobs returns nothing
    // afterwards.
    _releaseJobs(_isPrinting() && i_retStrc == JOB_SUCCESS);
    _releaseLayout(i_dirLay);
    i_dirJob.reset();
    AbJobStructure::_disposeJob();
}

int AbTileJobStructure::_succeed()
{
    Guard guard(i_lock);
    AbJobStructure::_succeed();
    // A command that does not save the layout counts as saved; one that should but has no layout
    // counts as failed. The tiles are saved in either case, as the results are combined at the
    // end.
    const bool layoutSaved = !i_traits.saveLayout || (i_dirLay && i_dirLay->saveLayoutParam());
    const bool tilesSaved = _updateRipInfo();
    // Standby is set even when a save failed; the failure is reported through the return value.
    _changeJobsStatus(JobStatLiteral::IDX_JOB_STANDBY);
    return layoutSaved && tilesSaved ? JOB_SUCCESS : JOB_FAILED;
}

int AbTileJobStructure::_canceled()
{
    Guard guard(i_lock);
    // The save results are ignored on a cancel, so the value returned is the base's.
    if (i_traits.saveLayout && i_dirLay)
        i_dirLay->saveLayoutParam();
    const int result = AbJobStructure::_canceled();
    _updateRipInfo();
    return result;
}

bool AbTileJobStructure::_startHook(AbMethodRequest& request)
{
    // Set again at the start of each step, including steps with role None, which show no message.
    _changeJobsStatus(JobStatLiteral::IDX_EXEC_TILING);
    const QPoint tile = _tileOf(request).value_or(QPoint());
    switch (_roleOf(request)) {
    case Role::TileRip:
        _showTileInfo(JobMessages::TILE_RIP_START, tile);
        break;
    case Role::TilePrint:
        _showCycleTileInfo(JobMessages::TILE_CMD_START, tile);
        break;
    case Role::TileRipPrint:
        _showCycleTileInfo(JobMessages::TILE_RIPnPRN_START, tile);
        break;
    case Role::TileAnywhere:
        _showCycleInfo(JobMessages::TILE_ANY_CMD_START);
        break;
    default:
        break;
    }
    return true;
}

bool AbTileJobStructure::_finishHook(AbMethodRequest& request)
{
    Guard guard(i_lock);
    const QPoint tile = _tileOf(request).value_or(QPoint());
    // The document is looked up only for a request that has a tile; otherwise the fallback point
    // 0,0 would be used as a real tile number.
    const std::shared_ptr<XmlRip> rip = _tileOf(request) ? _getTileInfo(tile) : nullptr;
    switch (_roleOf(request)) {
    case Role::TileRip:
        if (rip)
            rip->setTimeRIP(request.getTime());
        _showTileInfo(JobMessages::TILE_RIP_FINISH, tile);
        break;
    case Role::TilePrint: {
        if (rip)
            rip->setTimeCmdPrn(request.getTime());
        // Shown before the counter changes, so the message names the copy just finished. With
        // three copies of a tile the counter goes 1, 2, 3 and back to 1 for the next tile.
        _showCycleTileInfo(JobMessages::TILE_CMD_FINISH, tile);
        const auto* print = dynamic_cast<const AbPrintJobRequest*>(&request);
        if (print && print->isLastPrint())
            i_cntCycle = 1;
        else
            ++i_cntCycle;
        break;
    }
    case Role::TileRipPrint:
        if (rip)
            rip->setTimeRIPnPrn(request.getTime());
        _showCycleTileInfo(JobMessages::TILE_RIPnPRN_FINISH, tile);
        ++i_cntCycle;
        break;
    case Role::TileAnywhere:
        _setTimeAnywherePrint(request.getTime());
        _showCycleInfo(JobMessages::TILE_ANY_CMD_FINISH);
        ++i_cntCycle;
        break;
    default:
        break;
    }
    return true;
}

void AbTileJobStructure::_endProcess(int result, AbMethodRequest& request)
{
    Guard guard(i_lock);
    _removeJob();
    const Role role = _roleOf(request);
    if (result == JOB_CANCEL) {
        _showInfo(JobMessages::CANCELED);
    } else if (result != JOB_SUCCESS) {
        const QPoint tile = _tileOf(request).value_or(QPoint());
        switch (role) {
        case Role::TileRip:
            _showTileInfo(JobMessages::TILE_RIP_ERR, tile);
            break;
        case Role::TileRipPrint:
            _showCycleTileInfo(JobMessages::TILE_RIPnPRN_ERR, tile);
            break;
        case Role::TileAnywhere:
            _showCycleInfo(JobMessages::TILE_ANY_CMD_ERR);
            break;
        default:
            // Covers the tile print and also role None, whose message shows tile 0,0 when the
            // request has no tile.
            _showCycleTileInfo(JobMessages::TILE_CMD_ERR, tile);
            break;
        }
    }
    // RIP-and-print does not count as a print here. With removeRipData on, a cancel during a tile
    // RIP removes the data, while a cancel during a tile print keeps it.
    const bool endedByPrint = role == Role::TilePrint || role == Role::TileAnywhere;
    if (result != JOB_SUCCESS && i_traits.removeRipData && !endedByPrint && i_dirJob) {
        if (auto* editable = dynamic_cast<AbEditableDirControler*>(i_ctlrDir))
            editable->removeRipData(i_dirJob->getSubDir());
    }
    // Must stay last: the removal above still needs i_dirJob for its subdirectory.
    _disposeJob();
}

// Adds no state; the difference lies in _isPrinting, which _disposeJob reads when it releases the
// job.
AbTilePrintJobStructure::AbTilePrintJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                                                 std::shared_ptr<LayoutDir> layout, const Traits& traits)
    : AbTileJobStructure(printerNo, key, std::move(job), std::move(layout), traits)
{
}

} // namespace rip
