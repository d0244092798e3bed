#pragma once

#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/panel/AbPrintAreaInfoPanel.h"

namespace rip {

class ImageEditState;

// The job information has a print-area panel of its own (rip/info); this one is the layout
// tab's.
namespace panel {

// The print-area size of the flatbed layout tab.
class PrintAreaInfoPanel final : public AbPrintAreaInfoPanel, public IfPrintAreaInfoPanel
{
public:
    static constexpr const char* NAME = "pl_____ai";

    PrintAreaInfoPanel(QObject* hub, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceSetTarget(const image_panels::Area& area) override { AbPrintAreaInfoPanel::forceSetTarget(area); }

private:
    QObject* i_mdtrImage;
};

} // namespace panel
} // namespace rip
