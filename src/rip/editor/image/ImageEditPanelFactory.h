#pragma once

#include "rip/instance/ClassUtil.h"

#include <QString>

#include <concepts>

class QObject;
class QWidget;

namespace rip {

class ImageEditState;

// The panels of the layout tab are made by class name: each panel's library registers its
// class here and the tab asks for it. A panel takes the tab as its mediator interface and the
// tab state; the interface the tab calls on it is in IfImageEditPanels.h. A class nobody
// registered gives no panel, and the tab leaves it out.
class ImageEditPanelFactory final
{
public:
    ImageEditPanelFactory() = delete;

    static constexpr const char* SIZE_INFO = "zorvik.rip.editor.image.SizeInfoPanel";
    static constexpr const char* PRINT_AREA_INFO = "zorvik.rip.editor.image.PrintAreaInfoPanel";
    static constexpr const char* MEDIA_INFO = "zorvik.rip.editor.image.MediaInfoPanel";
    static constexpr const char* BASIC_SCALE = "zorvik.rip.editor.image.BasicScalePanel";
    static constexpr const char* BASIC_ROTATE = "zorvik.rip.editor.image.BasicRotatePanel";
    static constexpr const char* BASIC_MIRROR = "zorvik.rip.editor.image.BasicMirrorPanel";
    static constexpr const char* BASIC_MOVE = "zorvik.rip.editor.image.BasicMovePanel";
    static constexpr const char* BASIC_COPY = "zorvik.rip.editor.image.BasicCopyPanel";
    static constexpr const char* BASIC_REVERSE = "zorvik.rip.editor.image.BasicReversePanel";
    static constexpr const char* IMG_TRIMMING = "zorvik.rip.editor.image.ImgTrimmingPanel";
    static constexpr const char* IMG_EDGE = "zorvik.rip.editor.image.ImgEdgePanel";
    static constexpr const char* IMG_BORDER = "zorvik.rip.editor.image.ImgBorderPanel";
    static constexpr const char* IMG_REGISTER_MARK = "zorvik.rip.editor.image.ImgRegisterMarkPanel";
    static constexpr const char* PLACE_ALIGN = "zorvik.rip.editor.image.PlaceAlignPanel";
    static constexpr const char* PLACE_ALIGN_PARAM = "zorvik.rip.editor.image.PlaceAlignParamPanel";
    static constexpr const char* PLACE_WHOLE = "zorvik.rip.editor.image.PlaceWholePanel";
    static constexpr const char* PLACE_DUPLEX_PRINT = "zorvik.rip.editor.image.PlaceDuplexPrintPanel";
    static constexpr const char* LABEL_PRINT = "zorvik.rip.editor.image.LabelPrintPanel";
    static constexpr const char* POS_ADJ_LED = "zorvik.rip.editor.image.PosAdjLedPanel";
    static constexpr const char* POS_ADJ_REGISTER_MARK = "zorvik.rip.editor.image.PosAdjRegisterMarkPanel";
    static constexpr const char* POS_ADJ_SUPERPOSE = "zorvik.rip.editor.image.PosAdjSuperposePanel";
    static constexpr const char* COMPOSITE_WHITE = "zorvik.rip.editor.image.CompositeWhitePanel";
    static constexpr const char* COMPOSITE_DISCHARGE = "zorvik.rip.editor.image.CompositeDischargePanel";
    static constexpr const char* PANEL_TYPE = "zorvik.rip.editor.image.PanelTypePanel";
    static constexpr const char* PANEL_OFFSET = "zorvik.rip.editor.image.PanelOffsetPanel";
    static constexpr const char* PANEL_SIZE = "zorvik.rip.editor.image.PanelSizePanel";
    static constexpr const char* PANEL_SEAL_COPY = "zorvik.rip.editor.image.PanelSealCopyPanel";
    static constexpr const char* TILE_EXEC = "zorvik.rip.editor.image.TileExecPanel";

    // hub: the layout tab (every mediator interface it implements is reached from it);
    // state: the tab state, which lives as long as the tab.
    using Factory = ClassUtil::WindowFactory<QWidget, QObject*, const ImageEditState*>;

    // A panel built as new Panel(mediator, state) (then build() where the panel has one), its
    // mediator the tab's Mediator interface; a tab without that interface gives a null one.
    template <class Panel, class Mediator>
    static void registerPanel(const QString& className)
    {
        registerPanel(className, Factory([](QObject* hub, const ImageEditState* state) -> QWidget* {
                          auto* panel = new Panel(dynamic_cast<Mediator*>(hub), *state);
                          if constexpr (requires { panel->build(); })
                              panel->build();
                          return panel;
                      }));
    }
    static void registerPanel(const QString& className, Factory factory);
    static bool isRegistered(const QString& className);

    // The panel of that class; null when the class is not registered or its construction
    // failed (the failure goes to the program-wide handler).
    static QWidget* create(const QString& className, QObject* hub, const ImageEditState& state);
};

} // namespace rip
