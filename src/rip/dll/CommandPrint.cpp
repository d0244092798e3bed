#include "rip/dll/CommandPrint.h"

#include "platform/include/ZvkCmdPrn3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/dll/OutPortQuery.h"
#include "rip/dll/PrintSource.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPanel.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlVxl.h"

namespace rip {

platform::ZvkCmdPrn3* CommandPrint::_api()
{
    static NativeLibrary<platform::ZvkCmdPrn3> lib(DLL_NAME, platform::ZVKCMDPRN3_FACTORY, false);
    return lib.get();
}

CommandPrint::CommandPrint(const QString& folder, const QString& workFolder, std::shared_ptr<cmn::Logger> logger,
                           std::shared_ptr<const PrinterEnv> printer)
    : AbCommandParent(folder, workFolder, std::move(logger), std::move(printer))
{
}

CommandPrint::~CommandPrint() = default;

void CommandPrint::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void CommandPrint::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

int CommandPrint::vxlPrint(const XmlEnv&, const XmlVxl& vxl, AbPropOutPort& port)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    OutPortQuery query(port);
    return normalizeStatus(api->vxlPrint(*this, vxl.queryVxlFilePath(), vxl.queryVxlFileSize(), query));
}

int CommandPrint::anywherePrint(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationJobs& location, CutInfo& cut,
                                AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofJobs(env, print, location, &cut);
    return _print("anywherePrint", source, port);
}

int CommandPrint::appPagesPrint(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationPages& location, AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofPages(env, print, location, nullptr);
    return _print("appPagesPrint", source, port);
}

int CommandPrint::colorPagesPrint(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationPages& location, CutInfo& cut,
                                  AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofPages(env, print, location, &cut);
    return _print("colorPagesPrint", source, port);
}

int CommandPrint::jobLayerPrint(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationJobs& location, CutInfo& cut,
                                AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofJobs(env, print, location, &cut);
    return _print("jobLayerPrint", source, port);
}

int CommandPrint::pageLayerPrint(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationPages& location, CutInfo& cut,
                                 AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofPages(env, print, location, &cut);
    return _print("pageLayerPrint", source, port);
}

int CommandPrint::panelPrint(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationPanel& location, AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofPages(env, print, location, nullptr);
    return _print("panelPrint", source, port);
}

int CommandPrint::ripPagesPrint(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationPages& location, AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofPages(env, print, location, nullptr);
    return _print("ripPagesPrint", source, port);
}

int CommandPrint::tileAnywherePrint(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationTiles& location, CutInfo& cut,
                                    AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofTiles(env, print, location, &cut);
    return _print("tileAnywherePrint", source, port);
}

int CommandPrint::tilePrint(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationTiles& location, CutInfo& cut,
                            AbPropOutPort& port, int x, int y)
{
    PrintSource source = PrintSource::ofTile(env, print, location, &cut, x, y);
    return _print("tilePrint", source, port);
}

int CommandPrint::_print(const char* operation, PrintSource& source, AbPropOutPort& port)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    if (!source.refusal().isNull()) {
        refuse(source.refusal());
        return NATIVE_FAILED;
    }
    OutPortQuery query(port);
    return normalizeStatus(api->print(*this, QString::fromLatin1(operation), source, query));
}

} // namespace rip
