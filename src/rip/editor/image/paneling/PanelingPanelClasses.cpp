/*
 * Gives the panel factory the table of panel classes that can be created by name. Each entry ties
 * a name constant of ImageEditPanelFactory to a panel class and to the mediator interface through
 * which that panel reports. No panel is constructed by name here.
 */
#include "rip/editor/image/paneling/PanelingPanelClasses.h"

#include "rip/editor/image/IfClImgMediator.h"
#include "rip/editor/image/IfCompositeDischargeMediator.h"
#include "rip/editor/image/IfCompositeWhiteMediator.h"
#include "rip/editor/image/IfLabelPrintMediator.h"
#include "rip/editor/image/IfPanelMediator.h"
#include "rip/editor/image/IfPosAdjLedMediator.h"
#include "rip/editor/image/IfPosAdjRegisterMarkMediator.h"
#include "rip/editor/image/IfPosAdjSuperposeMediator.h"
#include "rip/editor/image/IfVlPanelMediator.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/composite/CompositeDischargePanel.h"
#include "rip/editor/image/composite/CompositeWhitePanel.h"
#include "rip/editor/image/label/LabelPrintPanel.h"
#include "rip/editor/image/mark/ImgRegisterMarkPanel.h"
#include "rip/editor/image/paneling/PanelOffsetPanel.h"
#include "rip/editor/image/paneling/PanelSealCopyPanel.h"
#include "rip/editor/image/paneling/PanelSizePanel.h"
#include "rip/editor/image/paneling/PanelTypePanel.h"
#include "rip/editor/image/posadj/PosAdjLedPanel.h"
#include "rip/editor/image/posadj/PosAdjRegisterMarkPanel.h"
#include "rip/editor/image/posadj/PosAdjSuperposePanel.h"

namespace rip {

// The second template argument has to suit the mediator parameter of the panel's constructor:
// PanelTypePanel takes an IfPanelMediator pointer, PosAdjLedPanel an IfPosAdjLedMediator pointer.
// A new panel needs its own line with a name of its own.
void PanelingPanelClasses::registerClasses()
{
    using F = ImageEditPanelFactory;
    const auto name = [](const char* className) { return QString::fromLatin1(className); };
    F::registerPanel<PanelTypePanel, IfPanelMediator>(name(F::PANEL_TYPE));
    F::registerPanel<PanelOffsetPanel, IfPanelMediator>(name(F::PANEL_OFFSET));
    F::registerPanel<PanelSizePanel, IfPanelMediator>(name(F::PANEL_SIZE));
    // Seal copies report through IfVlPanelMediator, unlike the type, offset and size panels, which
    // share IfPanelMediator.
    F::registerPanel<PanelSealCopyPanel, IfVlPanelMediator>(name(F::PANEL_SEAL_COPY));
    F::registerPanel<CompositeWhitePanel, IfCompositeWhiteMediator>(name(F::COMPOSITE_WHITE));
    F::registerPanel<ImgRegisterMarkPanel, IfClImgMediator>(name(F::IMG_REGISTER_MARK));
    F::registerPanel<LabelPrintPanel, IfLabelPrintMediator>(name(F::LABEL_PRINT));
    F::registerPanel<PosAdjSuperposePanel, IfPosAdjSuperposeMediator>(name(F::POS_ADJ_SUPERPOSE));
    F::registerPanel<PosAdjRegisterMarkPanel, IfPosAdjRegisterMarkMediator>(name(F::POS_ADJ_REGISTER_MARK));
    F::registerPanel<PosAdjLedPanel, IfPosAdjLedMediator>(name(F::POS_ADJ_LED));
    F::registerPanel<CompositeDischargePanel, IfCompositeDischargeMediator>(name(F::COMPOSITE_DISCHARGE));
}

} // namespace rip
