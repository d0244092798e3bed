#include "rip/info/InfoClasses.h"

#include "rip/info/AbImageEditInfoPanel.h"
#include "rip/info/ClFileInfoPanel.h"
#include "rip/info/CutInfoPanel.h"
#include "rip/info/RipResultPanel.h"
#include "rip/info/SpFileInfoPanel.h"
#include "rip/info/TileResultPanel.h"
#include "rip/instance/ClassUtil.h"

#include <mutex>

namespace rip {

namespace {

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

} // namespace

QString InfoClasses::fullName(const QString& className)
{
    return QString::fromLatin1(PACKAGE) + className;
}

void InfoClasses::registerClasses()
{
    static std::once_flag c_once;
    std::call_once(c_once, [] {
        registerPlain<ClFileInfoPanel>("ClFileInfoPanel");
        registerPlain<SpFileInfoPanel>("SpFileInfoPanel");
        registerPlain<CutInfoPanel>("CutInfoPanel");
        registerPlain<ClAllImageEditInfoPanel>("ClAllImageEditInfoPanel");
        registerPlain<ApAllImageEditInfoPanel>("ApAllImageEditInfoPanel");
        registerPlain<RpAllImageEditInfoPanel>("RpAllImageEditInfoPanel");
        registerPanel<RipResultPanel>(
            "RipResultPanel", [](const InfoPanelArgs& a) { return new RipResultPanel(a.name, a.model, a.method); });
        registerPanel<TileResultPanel>(
            "TileResultPanel", [](const InfoPanelArgs& a) { return new TileResultPanel(a.name, a.model, a.tile); });
    });
}

} // namespace rip
