#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <memory>

namespace cmn {
class Logger;
}

namespace platform {
class ZvkBmfAccs3;
}

namespace rip {

class BmfIo;
class XmlEnv;
class XmlSpool;

// Binding of the raster-preview library for one new job: hands the previews that the pre-RIP
// left in the job's work folder to the job's raster-preview file object (its spot colours, then
// per page the rows from the top, each exactly once), reporting page and percent. One object
// serves one inspection request; its source path is empty.
class BmfAccess final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkBmfAccs3";

    BmfAccess(const QString& jobDir, const QString& jobWorkDir, std::shared_ptr<cmn::Logger> logger);

    static void initialize();
    static void cleaning();

    // The library the bindings call: the loaded one, or one a test put in its place (null gives
    // the loaded one back). Not owned.
    static platform::ZvkBmfAccs3* getLibrary();
    static void setLibraryForTest(platform::ZvkBmfAccs3* library);

    // The library's status; values other than 0, -1, -2 and -3 count as failure (-1).
    int inspectBmf(const XmlEnv& env, const XmlSpool& spool, BmfIo& bmfIo);

private:
    static platform::ZvkBmfAccs3* _api();
};

} // namespace rip
