/*
 * Enters information panel classes in the class registry under their full names, each with a
 * function that builds it. Three helpers cover the common constructor shapes, and the two result
 * panels, which need the method or the tile, pass their own lambda. All of them go through
 * registerPanel, which hands the product out as an AbPropertyInfoPanel. Registration has to come
 * before the first panel is made by name.
 */
#include "rip/info/InfoClasses.h"

#include "rip/info/AbColorAdjustInfoPanel.h"
#include "rip/info/AbPrintModeInfoPanel.h"
#include "rip/info/AbSeparationSetupInfoPanel.h"
#include "rip/info/CalibrationInfoPanel.h"
#include "rip/info/ClFileInfoPanel.h"
#include "rip/info/ColorReplaceInfoPanel.h"
#include "rip/info/DeviceAdjustInfoPanel.h"
#include "rip/info/DeviceProfileInfoPanel.h"
#include "rip/info/MatchingInfoPanel.h"
#include "rip/info/PrintAreaInfoPanel.h"
#include "rip/info/RenderingInfoPanel.h"
#include "rip/info/SpecialColorAdjustInfoPanel.h"
#include "rip/info/VxlInfoPanel.h"
#include "rip/info/RipResultPanel.h"
#include "rip/info/SpFileInfoPanel.h"
#include "rip/info/TileResultPanel.h"
#include "rip/instance/ClassUtil.h"

#include <mutex>

namespace rip {

namespace {

// Callers name Panel explicitly, because it cannot be deduced from a lambda. The wrapper copies
// make, since the registered factory is used long after this call has returned.
template <class Panel>
void registerPanel(const char* className, std::function<Panel*(const InfoPanelArgs&)> make)
{
    ClassUtil::registerWindowFactory<AbPropertyInfoPanel, InfoPanelArgs>(
        InfoClasses::fullName(QString::fromLatin1(className)),
        ClassUtil::WindowFactory<AbPropertyInfoPanel, InfoPanelArgs>(
            [make](InfoPanelArgs args) -> AbPropertyInfoPanel* { return make(args); }));
}

// The panels whose constructor takes the component name and the model properties only.
template <class Panel>
void registerPlain(const char* className)
{
    registerPanel<Panel>(className, [](const InfoPanelArgs& a) { return new Panel(a.name, a.model); });
}

// The panels whose constructor takes the component name, the printer number and the model.
template <class Panel>
void registerOfPrinter(const char* className)
{
    registerPanel<Panel>(className, [](const InfoPanelArgs& a) { return new Panel(a.name, a.printer, a.model); });
}

// The panels that also read the profile database of the job's method.
template <class Panel>
void registerOfProfile(const char* className)
{
    registerPanel<Panel>(className,
                         [](const InfoPanelArgs& a) { return new Panel(a.name, a.printer, a.model, a.method); });
}

} // namespace

// PACKAGE ends in a dot, so the class name is appended as it is. Registration and lookup both use
// this function, which keeps the two spellings equal.
QString InfoClasses::fullName(const QString& className)
{
    return QString::fromLatin1(PACKAGE) + className;
}

void InfoClasses::registerClasses()
{
    // JobPropertyDialog calls this from its constructor for each dialog; the flag lets the first
    // call register and later ones pass.
    static std::once_flag c_once;
    std::call_once(c_once, [] {
        registerPlain<ClFileInfoPanel>("ClFileInfoPanel");
        registerPlain<SpFileInfoPanel>("SpFileInfoPanel");
        registerPanel<RipResultPanel>(
            "RipResultPanel", [](const InfoPanelArgs& a) { return new RipResultPanel(a.name, a.model, a.method); });
        // The tile sets the panels of one tiled job apart: its numbers later select the RIP
        // information each one shows.
        registerPanel<TileResultPanel>(
            "TileResultPanel", [](const InfoPanelArgs& a) { return new TileResultPanel(a.name, a.model, a.tile); });
        registerPlain<RenderingInfoPanel>("RenderingInfoPanel");
        registerPlain<MatchingInfoPanel>("MatchingInfoPanel");
        registerPlain<ClColorAdjustInfoPanel>("ClColorAdjustInfoPanel");
        registerPlain<SpColorAdjustInfoPanel>("SpColorAdjustInfoPanel");
        registerPlain<ColorReplaceInfoPanel>("ColorReplaceInfoPanel");
        registerPlain<DeviceAdjustInfoPanel>("DeviceAdjustInfoPanel");
        registerPlain<RpSeparationSetupInfoPanel>("RpSeparationSetupInfoPanel");
        registerPlain<PrintAreaInfoPanel>("PrintAreaInfoPanel");
        registerPlain<VxlInfoPanel>("VxlInfoPanel");
        registerOfPrinter<SpecialColorAdjustInfoPanel>("SpecialColorAdjustInfoPanel");
        // The dialog composes this name from the method description and "PrintModeInfoPanel", so
        // the string must equal that composition to be found.
        registerOfPrinter<ClPrintModeInfoPanel>("ClPrintModeInfoPanel");
        registerOfPrinter<ApPrintModeInfoPanel>("ApPrintModeInfoPanel");
        registerOfPrinter<RpPrintModeInfoPanel>("RpPrintModeInfoPanel");
        registerOfProfile<DeviceProfileInfoPanel>("DeviceProfileInfoPanel");
        registerOfProfile<CalibrationInfoPanel>("CalibrationInfoPanel");
    });
}

} // namespace rip
