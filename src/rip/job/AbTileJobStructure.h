#pragma once

#include "rip/job/AbJobStructure.h"
#include "rip/job/MethodKind.h"

#include <QList>
#include <QPoint>

#include <memory>
#include <optional>

namespace rip {

class AbDirControler;
class JobDir;
class LayoutDir;
class XmlRip;

// A tiled job: the tiles chosen for printing and the copy counter (from 1). At queuing the job
// gets status 25 and enters the execution list; a tile-number row heads the rows of each tile.
// The start of any step sets status 36. Ending: success sets status 20 and saves the RIP
// document of every chosen tile (-1 at the first that fails); a failure or retry error sets
// status 1, a cancel status 3 (and saves the tiles' documents).
//
// Roles:
//   tile RIP            start "IJ3_JOB080_TILE_RIP_START"; end: the tile's RIP time,
//                       "IJ3_JOB081_TILE_RIP_FINISH"
//   tile print          start "IJ4_JOB100_TILE_CMD_START"; end: the tile's print time,
//                       "IJ4_JOB101_TILE_CMD_FINISH"; the copy counter back to 1 after the
//                       tile's last copy, else the next copy
//   tile RIP-and-print  start "IJ4_JOB110_TILE_RIPnPRN_START"; end: the tile's RIP-and-print
//                       time, "IJ4_JOB111_TILE_RIPnPRN_FINISH", next copy
//   free-location print start "IJ2_JOB090_TILE_CMD_START"; end: print time of every chosen
//                       tile, "IJ2_JOB091_TILE_CMD_FINISH", next copy
// At the end a cancel shows "IJ1_JOB031_CANCELED" and a failure the failure message of the
// ending request's role; where the class says so the job's RIP data is removed unless a print
// ended the structure.
class AbTileJobStructure : public AbJobStructure
{
public:
    enum class Role { None, TileRip, TilePrint, TileRipPrint, TileAnywhere };

    // The request kinds a command takes in each role.
    struct Roles
    {
        MethodKindSet tileRip;
        MethodKindSet tilePrint;
        MethodKindSet tileRipPrint;
        MethodKindSet tileAnywhere;
    };

    // What tells one command from another (the rows of CommandStructures.h).
    struct Traits
    {
        Roles roles;
        // The command rips: the layout document is saved at a success and at a cancel.
        bool saveLayout = false;
        // A failed or cancelled structure not ended by a print removes the job's RIP data.
        bool removeRipData = false;
    };

    void requestMethods() override;
    int getCycle() const;

protected:

    AbTileJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout,
                       const Traits& traits);

    // Status 25, the job listed in the execution list under the key.
    void _addJob();
    std::shared_ptr<XmlRip> _getTileInfo(const QPoint& tile);
    void _setTimeAnywherePrint(const std::optional<qint64>& time);
    // Messages of the name and copy; of the tile, the name and the copy; of the tile and name.
    void _showCycleInfo(const char* key);
    void _showCycleTileInfo(const char* key, const QPoint& tile);
    void _showTileInfo(const char* key, const QPoint& tile);
    // Saves the RIP document of every chosen tile; false at the first that fails.
    bool _updateRipInfo();

    QList<std::shared_ptr<JobDir>> _getJobs() const override;
    QVariantList _getMessageArgs() const override;
    void _disposeJob() override;
    int _succeed() override;
    int _canceled() override;

    bool _startHook(AbMethodRequest& request) override;
    bool _finishHook(AbMethodRequest& request) override;
    void _endProcess(int result, AbMethodRequest& request) override;
    void _fileHeadingRows(const AbMethodRequest& request) override;
    Role _roleOf(const AbMethodRequest& request) const;
    // The class prints (the job delete flags apply after a success).
    virtual bool _isPrinting() const { return false; }
    static std::optional<QPoint> _tileOf(const AbMethodRequest& request);

    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<LayoutDir> i_dirLay;
    const int i_idxMethod;
    AbDirControler* const i_ctlrDir;
    QList<QPoint> i_ptTile_v;
    int i_cntCycle = 1;
    const Traits i_traits;

private:
    QString i_sInputName;
    std::optional<QPoint> i_ptHeaded;
};

// A tiled job that prints: after a success the job delete flags are applied to the job.
class AbTilePrintJobStructure : public AbTileJobStructure
{
protected:
    AbTilePrintJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job,
                            std::shared_ptr<LayoutDir> layout, const Traits& traits);

    bool _isPrinting() const override { return true; }
};

} // namespace rip
