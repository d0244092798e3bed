#include "rip/dll/CommandCut.h"

#include "platform/include/ZvkCmdCut3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/dll/OutPortQuery.h"
#include "rip/dll/PrintSource.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"

namespace rip {

platform::ZvkCmdCut3* CommandCut::_api()
{
    static NativeLibrary<platform::ZvkCmdCut3> lib(DLL_NAME, platform::ZVKCMDCUT3_FACTORY, false);
    return lib.get();
}

CommandCut::CommandCut(const QString& folder, const QString& workFolder, std::shared_ptr<cmn::Logger> logger,
                       std::shared_ptr<const PrinterEnv> printer)
    : AbCommandParent(folder, workFolder, std::move(logger), std::move(printer))
{
}

CommandCut::~CommandCut() = default;

void CommandCut::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void CommandCut::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

int CommandCut::anywhereCut(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationJobs& location, CutInfo& cut,
                            AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofJobs(env, print, location, &cut);
    return _cut("anywhereCut", source, port);
}

int CommandCut::colorPagesCut(const XmlEnv& env, XmlLayout&, XmlPrint& print, LocationPages& location, CutInfo& cut,
                              AbPropOutPort& port)
{
    PrintSource source = PrintSource::ofPages(env, print, location, &cut);
    return _cut("colorPagesCut", source, port);
}

int CommandCut::_cut(const char* operation, PrintSource& source, AbPropOutPort& port)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    if (!source.refusal().isNull()) {
        refuse(source.refusal());
        return NATIVE_FAILED;
    }
    OutPortQuery query(port);
    return normalizeStatus(api->cut(*this, QString::fromLatin1(operation), source, query));
}

} // namespace rip
