#pragma once

#include "rip/job/AbJobBuilder.h"

#include <QList>
#include <QPoint>

namespace rip {

class LocationPages;

// The job builder of the Kiv engine: every build that involves the engine (RIP, RIP and print
// at once, cut data, white and special-colour plates, the spool chain); the print-only builds
// are the base's. A process-wide singleton; builds keep no state and may run at once.
class KivJobBuilder final : public AbJobBuilder
{
public:
    static KivJobBuilder& getInstance();
    static void disposeInstance();

    Structure buildAnywhereRIP_Print(const Layout& layout, int copies, const Key& key) override;
    Structure buildAppPagesRIP_Print(const Layout& layout, int copies, const Key& key) override;
    Structure buildAppRipOnly(const Job& job, const Layout& layout, const Key& key) override;
    Structure buildColorPagesCutOnly(const Layout& layout, int copies, const Key& key) override;
    Structure buildColorPagesPrint_Cut(const Layout& layout, int copies, const Key& key) override;
    Structure buildColorPagesRIP_Print(const Layout& layout, int copies, const Key& key) override;
    Structure buildColorPagesRIP_Print_Cut(const Layout& layout, int copies, const Key& key) override;
    Structure buildColorRIPnPrint(const Job& job, const Layout& layout, int copies, const Key& key) override;
    Structure buildColorRIPnPrint_Cut(const Job& job, const Layout& layout, int copies, const Key& key) override;
    // Refused (null) when the job is not placed on the layout.
    Structure buildColorRipOnly(const Job& job, const Layout& layout, const Key& key) override;
    Structure buildJobLayerRIP_Print(const Layout& layout, int copies, const Key& key) override;
    Structure buildPanelRIP_Print(const Layout& layout, int copies, const Key& key) override;
    Structure buildPanelRipOnly(const Job& job, const Layout& layout, const Key& key) override;
    Structure buildRipPagesRIP_Print(const Layout& layout, int copies, const Key& key) override;
    Structure buildRipRipOnly(const Job& job, const Layout& layout, const Key& key) override;
    Structure buildSpecialGenerateRIP_Print(const Layout& layout, int copies, const Key& key) override;
    Structure buildSpecialGenerateRIPnPrint(const Job& job, const Layout& layout, int copies, const Key& key) override;
    Structure buildSpecialGenerateRipOnly(const Job& job, const Layout& layout, const Key& key) override;
    Structure buildSpool(int printerNo, const Job& job, const Key& key) override;
    Structure buildTileAnywhereRIP_Print(const Layout& layout, int copies, const Key& key, const Tiles& tiles) override;
    // Null for an empty tile print list.
    Structure buildTileRIP_Print(const Layout& layout, int copies, const Key& key, const Tiles& tiles) override;
    Structure buildTileRIPnPrint(const Job& job, const Layout& layout, int copies, const Key& key) override;
    Structure buildTileRIPnPrintOptimize(const Job& job, const Layout& layout, int copies, const Key& key) override;
    // Null when no tile needs its RIP.
    Structure buildTileRipOnly(const Job& job, const Layout& layout, const Key& key) override;
    Structure buildWhiteGenerateRIP_Print(const Layout& layout, int copies, const Key& key) override;
    Structure buildWhiteGenerateRIPnPrint(const Job& job, const Layout& layout, int copies, const Key& key) override;
    Structure buildWhiteGenerateRipOnly(const Job& job, const Layout& layout, const Key& key) override;

    // The plates a special-colour generation makes: [1], [1, 2] or [1, 2, 3] by whether
    // special colours are printed over (or composed) and whether clear ink is composed.
    QList<qint32> _getSpecialGeneratePages(const Layout& layout) const;

private:
    KivJobBuilder();

    enum class Plate { White, Special };
    // The plate location of the layout's first job.
    static std::shared_ptr<LocationPages> _createPlates(Plate plate, LayoutDir& layout);
    // The plate pages written before a plate RIP.
    QList<qint32> _getPlatePages(Plate plate, const Layout& layout) const;
    Structure _plateRipPrint(Plate plate, const Layout& layout, int copies, const Key& key);
    Structure _plateRipAndPrint(Plate plate, const Job& job, const Layout& layout, int copies, const Key& key);
    Structure _plateRipOnly(Plate plate, const Job& job, const Layout& layout, const Key& key);
    // The colour RIP of the layout's first job, then per copy a print and/or a cut.
    template <class Strct>
    Structure _colorPages(const Layout& layout, int copies, const Key& key, qint32 cutMode, bool prints, bool cuts);
    // The colour RIP and print in one pass per copy, with a cut after each when asked.
    template <class Strct>
    Structure _colorRipAndPrint(const Job& job, const Layout& layout, int copies, const Key& key, bool cuts);
    // The separation RIP of the layout's first job, then its prints.
    template <class Strct, class Rip, class Print>
    Structure _pagesRipPrint(const Layout& layout, int copies, const Key& key);
    template <class Strct, class Rip>
    Structure _pagesRipOnly(const Job& job, const Layout& layout, const Key& key);
    // One RIP per job of the layout, then the prints of the whole layout.
    template <class Strct, class Print>
    Structure _multiJobRipPrint(const Layout& layout, int copies, const Key& key);
    // The RIP and print at once of every tile of the print list, each copy (or, once, only the
    // first copy; the others print the stored data).
    Structure _tileRipAndPrint(const Job& job, const Layout& layout, int copies, const Key& key, bool once);
    // The tiles of the print list whose RIP data are not in the job folder yet.
    static QList<QPoint> _getRipTiles(const JobDir& job, const QList<QPoint>& tiles);
};

} // namespace rip
