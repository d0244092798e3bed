/*
 * Connects the tiling tab to its tile preview and its layout preview. Two small adapters implement
 * port interfaces declared by the tab and pass its requests on to a panel they watch through a
 * QPointer, so a request that comes after the panel is gone does nothing. Installing registers two
 * factories with the tab class; no panel is built until a factory is called with a tab, and the
 * layout factory may yield no port.
 */
#include "rip/editor/image/preview/TilePreviewPorts.h"

#include "rip/editor/image/AbTileEditPanel.h"
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"
#include "rip/editor/image/preview/LayoutPreviewFactory.h"
#include "rip/editor/image/preview/TilePreviewPanel.h"

#include <QPointer>

namespace rip {

namespace {

class TilePreviewPort final : public AbTileEditPanel::TilePreviewPort
{
public:
    // The tab doubles as the panel's mediator, so it must be convertible to IfTileMediator.
    explicit TilePreviewPort(AbTileEditPanel* tab)
        : i_pnlPreview(new TilePreviewPanel(tab, QString::fromLatin1(AbTileEditPanel::PNL_TILE_PREVIEW)))
    {
    }
    QWidget* widget() override { return i_pnlPreview; }
    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetTarget(job);
    }
    void forceDisp() override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceDisp();
    }
    void forceSetScanDivIndex(int index) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetScanDivIndex(index);
    }
    void forceSetFeedDivIndex(int index) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetFeedDivIndex(index);
    }

private:
    // Becomes null by itself when the panel is destroyed, and does not own it: deleting the port
    // leaves the widget alive.
    QPointer<TilePreviewPanel> i_pnlPreview;
};

class TileLayoutPreviewPort final : public AbTileEditPanel::LayoutPreviewPort
{
public:
    // The cast gives null for a preview that is not an AbVrTileLayPrevPanel; the free-location and
    // selected-tile requests are then ignored, while target, redraw and move limits still reach
    // the panel.
    explicit TileLayoutPreviewPort(AbLayoutPreviewPanel* preview)
        : i_pnlPreview(preview)
        , i2_pnlTiles(dynamic_cast<AbVrTileLayPrevPanel*>(preview))
    {
    }
    QWidget* widget() override { return i_pnlPreview; }
    void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                        const std::shared_ptr<XmlPrint>& print, const EditJobLister::Jobs& jobs) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetTarget(area, layout, print, jobs);
    }
    void forceDisp() override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceDisp();
    }
    void forceSetFreeLocation(bool on) override
    {
        // i2_pnlTiles is a plain pointer to the same object and keeps its value after the panel's
        // destruction, so the QPointer has to vouch for it.
        if (i_pnlPreview && i2_pnlTiles != nullptr)
            i2_pnlTiles->forceSetFreeLocation(on);
    }
    void forceSetSelectedTile(const std::optional<QPoint>& tile) override
    {
        if (i_pnlPreview && i2_pnlTiles != nullptr)
            i2_pnlTiles->forceSetSelectedTile(tile);
    }
    void forceSetMoveScanLimit(double min, double max) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetMoveScanLimit(min, max);
    }
    void forceSetMoveFeedLimit(double min, double max) override
    {
        if (i_pnlPreview)
            i_pnlPreview->forceSetMoveFeedLimit(min, max);
    }

private:
    QPointer<AbLayoutPreviewPanel> i_pnlPreview;
    AbVrTileLayPrevPanel* i2_pnlTiles;
};

} // namespace

void TilePreviewPorts::install()
{
    AbTileEditPanel::setTilePreviewFactory(
        [](AbTileEditPanel* tab) -> std::unique_ptr<AbTileEditPanel::TilePreviewPort> {
            return std::make_unique<TilePreviewPort>(tab);
        });
    AbTileEditPanel::setLayoutPreviewFactory(
        [](AbTileEditPanel* tab) -> std::unique_ptr<AbTileEditPanel::LayoutPreviewPort> {
            AbLayoutPreviewPanel* preview = LayoutPreviewFactory::getInstance().create(
                static_cast<IfTileLayoutMediator*>(tab), QString::fromLatin1(AbTileEditPanel::PNL_LAYOUT_PREVIEW));
            // Without a preview the result is a null port, not a port around a null panel.
            if (preview == nullptr)
                return nullptr;
            return std::make_unique<TileLayoutPreviewPort>(preview);
        });
}

} // namespace rip
