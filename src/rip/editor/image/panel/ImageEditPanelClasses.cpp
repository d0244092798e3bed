/*
 * Fills ImageEditPanelFactory with the panel types of the layout tab, so that a panel can be made
 * from its class name alone. An entry ties together three things: the concrete panel type, the
 * mediator type it works with and a name constant of the factory. Registration has to run before
 * the factory is asked for one of these names.
 */
#include "rip/editor/image/panel/ImageEditPanelClasses.h"

#include "rip/editor/image/IfBasicMediator.h"
#include "rip/editor/image/IfClImgMediator.h"
#include "rip/editor/image/IfImgMediator.h"
#include "rip/editor/image/IfPlaceMediator.h"
#include "rip/editor/image/IfSpBasicMediator.h"
#include "rip/editor/image/IfVrPlaceMediator.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/panel/BasicCopyPanel.h"
#include "rip/editor/image/panel/BasicMirrorPanel.h"
#include "rip/editor/image/panel/BasicMovePanel.h"
#include "rip/editor/image/panel/BasicReversePanel.h"
#include "rip/editor/image/panel/BasicRotatePanel.h"
#include "rip/editor/image/panel/BasicScalePanel.h"
#include "rip/editor/image/panel/ImgBorderPanel.h"
#include "rip/editor/image/panel/ImgEdgePanel.h"
#include "rip/editor/image/panel/ImgTrimmingPanel.h"
#include "rip/editor/image/panel/MediaInfoPanel.h"
#include "rip/editor/image/panel/PlaceAlignPanel.h"
#include "rip/editor/image/panel/PlaceAlignParamPanel.h"
#include "rip/editor/image/panel/PlaceDuplexPrintPanel.h"
#include "rip/editor/image/panel/PlaceWholePanel.h"
#include "rip/editor/image/panel/PrintAreaInfoPanel.h"
#include "rip/editor/image/panel/SizeInfoPanel.h"

#include <QObject>

namespace rip {

void ImageEditPanelClasses::registerClasses()
{
    using F = ImageEditPanelFactory;
    // The factory's names are plain char constants, while registration takes a QString; Latin-1
    // carries them over character by character, so a lookup has to use exactly the same spelling.
    const auto name = [](const char* className) { return QString::fromLatin1(className); };
    // The three information panels are registered with plain QObject in place of a mediator
    // interface.
    F::registerPanel<SizeInfoPanel, QObject>(name(F::SIZE_INFO));
    F::registerPanel<panel::PrintAreaInfoPanel, QObject>(name(F::PRINT_AREA_INFO));
    F::registerPanel<MediaInfoPanel, QObject>(name(F::MEDIA_INFO));
    F::registerPanel<BasicScalePanel, IfBasicMediator>(name(F::BASIC_SCALE));
    F::registerPanel<BasicRotatePanel, IfBasicMediator>(name(F::BASIC_ROTATE));
    F::registerPanel<BasicMirrorPanel, IfBasicMediator>(name(F::BASIC_MIRROR));
    F::registerPanel<BasicMovePanel, IfBasicMediator>(name(F::BASIC_MOVE));
    F::registerPanel<BasicCopyPanel, IfBasicMediator>(name(F::BASIC_COPY));
    F::registerPanel<BasicReversePanel, IfSpBasicMediator>(name(F::BASIC_REVERSE));
    // The second type has to fit the mediator pointer the panel's constructor takes:
    // ImgTrimmingPanel takes IfImgMediator, while ImgEdgePanel and ImgBorderPanel take
    // IfClImgMediator.
    F::registerPanel<ImgTrimmingPanel, IfImgMediator>(name(F::IMG_TRIMMING));
    F::registerPanel<ImgEdgePanel, IfClImgMediator>(name(F::IMG_EDGE));
    F::registerPanel<ImgBorderPanel, IfClImgMediator>(name(F::IMG_BORDER));
    F::registerPanel<PlaceAlignPanel, IfPlaceMediator>(name(F::PLACE_ALIGN));
    F::registerPanel<PlaceAlignParamPanel, IfPlaceMediator>(name(F::PLACE_ALIGN_PARAM));
    F::registerPanel<PlaceWholePanel, IfVrPlaceMediator>(name(F::PLACE_WHOLE));
    F::registerPanel<PlaceDuplexPrintPanel, IfVrPlaceMediator>(name(F::PLACE_DUPLEX_PRINT));
}

} // namespace rip
