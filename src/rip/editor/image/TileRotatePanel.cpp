/*
 * Shows and stores the rotation of one selected tile in the job's rotation table. Reading and
 * writing both go through _getRotate(), whose empty result means there is no cell to show or
 * change.
 */
#include "rip/editor/image/TileRotatePanel.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlEdit.h"

namespace rip {

using K = TilePanelKit;

TileRotatePanel::TileRotatePanel(IfTileMediator* mediator, const QString& name)
    : AbRotatePanel(name), i_mdtrTile(mediator)
{}

std::optional<int> TileRotatePanel::_getRotate() const
{
    if (!i_strctEditJob || !i_ptTile)
        return std::nullopt;
    const XmlEdit::TileRotateTableRef table = i_strctEditJob->getEditParam()->getTileRotates();
    // Tile coordinates count from 1 and the table from 0, column first: tile (3, 1) is
    // table[2][0]. A column may have its own length, so the row is checked against that column.
    const int c = i_ptTile->x() - 1;
    const int r = i_ptTile->y() - 1;
    if (!table || c < 0 || r < 0 || c >= table->size() || r >= table->at(c).size())
        return std::nullopt;
    // A cell that exists but holds no value reads as 0 degrees.
    return int(table->at(c).at(r).value_or(0));
}

void TileRotatePanel::forceDisp()
{
    K::guard([this] {
        const std::optional<int> angle = _getRotate();
        if (angle)
            _showRotate(*angle);
        else
            _showNone();
        i_cmbRotate->setEnabled(i_strctEditJob && i_ptTile);
    });
}

void TileRotatePanel::_updateRotate(int angle)
{
    K::guard([&] {
        const std::optional<int> stored = _getRotate();
        // A present result also proves that job, tile and cell exist, so the write below can index
        // without further checks.
        if (!stored || *stored == angle)
            return;
        (*i_strctEditJob->getEditParam()->getTileRotates())[i_ptTile->x() - 1][i_ptTile->y() - 1] = angle;
        if (i_mdtrTile != nullptr)
            i_mdtrTile->reportChangeTileRotate();
    });
}

} // namespace rip
