#pragma once

#include "rip/properties/LocationPages.h"

namespace rip {

// The location of special-colour layer generation and special-layer print (the layout's job 0):
// the pages are the composition layers and clear passes, and the bound is one block of copies.
class LocationSpecials final : public LocationPages {
public:
    // At most: the colour page, the over-print page and nine clear passes with two UV passes.
    static constexpr int MAX_PAGES = 14;

    explicit LocationSpecials(std::shared_ptr<LayoutDir> dir);

    // Page 1; page 2 when over print is on; then the next page number once per clear pass and,
    // with clear UV irradiation 1, once more per clear UV pass (while clear print is on). The
    // flags are those of the last composition check.
    QList<qint32> queryPages() override;

protected:
    void _initBound(qint32 scanDpi, qint32 feedDpi) override;
};

} // namespace rip
