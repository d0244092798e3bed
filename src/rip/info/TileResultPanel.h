#pragma once

#include "rip/info/AbResultPanel.h"

#include <QPoint>

namespace rip {

// The RIP result of one tile of a tiled job, titled by the tile's scan and feed numbers.
class TileResultPanel final : public AbResultPanel
{
public:
    static constexpr const char* LBL_TILE = "lb___c843";
    static constexpr const char* TXT_TILE = "xf____843";
    static constexpr const char* PTN_TILE = "{0,number,##00} - {1,number,##00}";
    static constexpr const char* KEY_TILES = "c843";

    // tile: x the column in the scan direction, y the row in the feed direction, both from 1.
    TileResultPanel(const QString& name, std::shared_ptr<AbPropModel> model, QPoint tile);

    void forceSetProperty(std::shared_ptr<XmlEdit> edit) override;
    using AbResultPanel::forceSetProperty;

    QPoint getTileNumber() const { return i_ptTile; }
    int getTileScan() const { return i_ptTile.x(); }
    int getTileFeed() const { return i_ptTile.y(); }

protected:
    void _createTitleComponent() override;
    void _dispCmdPrnTime() override;
    void _dispCutTime() override;
    void _dispInkUsed() override;
    void _dispTitle() override;
    void _layoutTitleComponent(QGridLayout& grid, int row) override;
    std::shared_ptr<XmlEdit> _getEdit() const override { return i_prmEdit; }

private:
    QString _tileDuration(const std::optional<qint64>& millis) const;

    // The tile's own edit parameters.
    std::shared_ptr<XmlEdit> i_prmEdit;
    QPoint i_ptTile;
};

} // namespace rip
