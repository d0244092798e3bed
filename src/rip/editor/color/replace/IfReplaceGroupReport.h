#pragma once

#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"
#include "cmn/math/PtDouble.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace rip {

// What the previews and the colour-collection tab report to the working area of the
// colour-replacement tab. Everything comes on the GUI thread except reportConvertLabToCmyk,
// which the collection build calls on its own thread and which may wait for the engine.
class IfReplaceGroupReport
{
public:
    template <class C>
    using Colors = QList<std::pair<QString, C>>;

    virtual ~IfReplaceGroupReport() = default;

    // --- the page preview: the pixel under the mouse (none: off the page), a pick, a cancel
    virtual void reportPixelPoint(const std::optional<QPoint>& point) = 0;
    virtual void reportReplacePixelPoint(const std::optional<QPoint>& point) = 0;
    virtual void reportCancelSetup(const std::optional<QPoint>& point) = 0;
    // Show or clear the blinking highlight of the picked colour.
    virtual void reportPressPreviewUpdate() = 0;

    // --- the scanner preview
    virtual void reportScanStart(int scannerIndex) = 0;
    virtual void reportGetScannerImage() = 0;
    // A point of the scanned sheet in mm from its right and bottom edges; none off the image.
    virtual void reportLabPixelPoint(const std::optional<cmn::PtDouble>& point) = 0;

    // --- the colour collections
    virtual void reportClearCollection() = 0;
    // The Lab colours of one collection through the job's colour conversion, in their order;
    // empty when the conversion failed. Called on the collection build's thread.
    virtual Colors<cmn::Cmyk> reportConvertLabToCmyk(const Colors<cmn::Lab>& labs) = 0;
    virtual void reportCollectionCmyk(const Colors<cmn::Cmyk>& cmyks) = 0;
    virtual void reportApplyColorCollection(const QString& name) = 0;
    // Colour names in their order, each once.
    virtual void reportCollectionImport(const QStringList& names) = 0;
};

} // namespace rip
