#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <memory>

namespace cmn {
class BOOLEAN;
}

namespace platform {
class ZvkScmAccs3;
}

namespace rip {

class XmlEnv;

// Binding of the service-control library. Logs to the service log.
class ScmAccess final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkScmAccs3";

    static ScmAccess& getInstance();
    static void disposeInstance();
    static void initialize();
    static void cleaning();

    // Setting of the stand-in: the service table.
    static void setServiceFile(const QString& path);

    QString getServiceDisplayName(const QString& name);
    int isExistService(const XmlEnv* env, const QString& name, cmn::BOOLEAN& exists);
    int startService(const XmlEnv* env, const QString& name, int watchInterval, int timeout);
    int stopService(const XmlEnv* env, const QString& name, int watchInterval, int timeout);

private:
    ScmAccess();
    static platform::ZvkScmAccs3* _api();

    static std::unique_ptr<ScmAccess> c_snglThis;
};

} // namespace rip
