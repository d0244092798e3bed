#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <memory>

namespace platform {
class ZvkScuCtrl3;
}

namespace rip {

class XmlEnv;

// Binding of the account-rights library. Logs to the application log. The checks read the
// installation folder from the environment document (null: none).
class SecurityControl final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkScuCtrl3";

    static SecurityControl& getInstance();
    static void disposeInstance();
    static void initialize();
    static void cleaning();

    bool checkAdministrator(const XmlEnv* env);
    bool checkImpersonateAccount(const XmlEnv* env);
    bool checkImpersonateUser(const XmlEnv* env);
    void setRegRootKey(const QString& rootKey); // sync

private:
    SecurityControl();
    static platform::ZvkScuCtrl3* _api();
    static QString _installDir(const XmlEnv* env);

    static std::unique_ptr<SecurityControl> c_snglThis;
};

} // namespace rip
