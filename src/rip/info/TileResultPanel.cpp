/*
 * Supplies the parts of a result panel that differ for a single tile: the title row, the texts of
 * the print and cut times, and the factor for the ink amounts. The print and cut overrides both go
 * through _tileDuration, which consults the stored edit parameters. Set those before the display
 * is run, or the times appear without the tile count.
 */
#include "rip/info/TileResultPanel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <QGridLayout>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}
} // namespace

TileResultPanel::TileResultPanel(const QString& name, std::shared_ptr<AbPropModel> model, QPoint tile)
    : AbResultPanel(name, std::move(model), 0)
    , i_ptTile(tile)
{
    // Called here because a call from the base constructor would not reach this class's overrides.
    build();
}

void TileResultPanel::forceSetProperty(std::shared_ptr<XmlEdit> edit)
{
    i_prmEdit = std::move(edit);
}

void TileResultPanel::_createTitleComponent()
{
    _addLabel(L(LBL_TILE));
    _addTextField(L(TXT_TILE));
}

void TileResultPanel::_layoutTitleComponent(QGridLayout& grid, int row)
{
    _showRow(grid, row, L(LBL_TILE), L(TXT_TILE));
}

void TileResultPanel::_dispTitle()
{
    _setText(L(TXT_TILE),
             cmn::MessageFormat::format(L(PTN_TILE), i_infRip->queryTileScanNumber(), i_infRip->queryTileFeedNumber()));
}

QString TileResultPanel::_tileDuration(const std::optional<qint64>& millis) const
{
    const QString text = getDurationText(millis);
    // An empty duration stays empty, without a tile count.
    if (text.isEmpty() || !i_prmEdit || !i_prmEdit->getTileFreeLocation().value_or(false))
        return text;
    // A missing tile list counts as 0 tiles.
    const XmlEdit::TileListRef chosen = i_prmEdit->getTilePrintTile();
    return cmn::MessageFormat::format(L(PTN_SHARED), text, chosen ? int(chosen->size()) : 0,
                                      LiteralLocalizer::getInstance().getString(L(KEY_TILES)));
}

void TileResultPanel::_dispCmdPrnTime()
{
    _setText(L(TXT_PRINT_TIME), _tileDuration(i_infRip->getTimeCmdPrn()));
}

void TileResultPanel::_dispCutTime()
{
    _setText(L(TXT_CUT_TIME), _tileDuration(i_infRip->getTimeCut()));
}

void TileResultPanel::_dispInkUsed()
{
    // An overprint of 3 gives the factor 3; 1, 0, a negative value or absent print parameters give
    // 1.
    const int overprint = i_prmPrint ? i_prmPrint->queryOverprint() : 1;
    _dispInkAmounts(overprint > 1 ? overprint : 1.0);
}

} // namespace rip
