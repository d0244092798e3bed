#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <memory>

namespace cmn {
class Logger;
}

namespace platform {
class ZvkPsAnlz3;
}

namespace rip {

class XmlEnv;
class XmlSpool;

// Binding of the input-analysis library for one new job: classifies the job's input file by
// its content and stores format, client, pages, resolutions, paper size and titles in the
// job's spool document. One object serves one analysis request.
class PsAnalyze final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkPsAnlz3";

    PsAnalyze(const QString& sourcePath, const QString& jobDir, const QString& jobWorkDir,
              std::shared_ptr<cmn::Logger> logger);

    static void initialize();
    static void cleaning();

    // The library the bindings call: the loaded one, or one a test put in its place (null gives
    // the loaded one back). Not owned.
    static platform::ZvkPsAnlz3* getLibrary();
    static void setLibraryForTest(platform::ZvkPsAnlz3* library);

    // The library's status; values other than 0, -1, -2 and -3 count as failure (-1).
    int analyzeFile(const XmlEnv& env, XmlSpool& spool);

private:
    static platform::ZvkPsAnlz3* _api();
};

} // namespace rip
