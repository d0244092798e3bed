#pragma once

#include "rip/dir/StoreInstance.h"
#include "rip/dir/AbEditableDirControler.h"

namespace rip {

// The job store of the colour method (0): jobs may be tiled. With the Kiv engine core RIP data
// is the binary data alone, with the other core CMYK and binary data. Process-wide
// (getInstance).
class ClDirControler final : public AbEditableDirControler {
public:
    static ClDirControler* getInstance();
    static void disposeInstance();

    // A tiled job: a chosen tile's document records a print or a RIP-and-print time; otherwise
    // as the editable stores judge it.
    bool _isPrinted(const QString& key) override;
    bool _isExistRipData(const QString& key, int page) override;
    // 0 none, 1 all, 2 some: the tiles of the edit document's division of a tiled job, else the
    // pages 1 to the spool document's page count.
    qint32 isExistRipData(const QString& key) override;
    bool isExistActualRipData(const QString& key) override;

    // Tile (x, y), tile numbers from 1: files "Tile_xx_yy..." with the extension and a size
    // recorded in the tile document.
    bool _isExistBinaryData(const QString& key, int x, int y);
    bool _isExistCmykData(const QString& key, int x, int y);
    bool _isExistRipData(const QString& key, int x, int y);
    bool isExistRipData(const QString& key, int x, int y);
    using AbEditableDirControler::_isExistBinaryData;
    using AbEditableDirControler::_isExistCmykData;
    using AbEditableDirControler::isExistRipData;

private:
    friend class StoreInstance<ClDirControler>;
    ClDirControler();

    // Whether the engine core needs the CMYK data besides the binary data.
    static bool _needsCmyk();
    bool _isTiled(JobDir& job);
    bool _isExistTileData(const QString& key, int x, int y, bool binary);
};

} // namespace rip
