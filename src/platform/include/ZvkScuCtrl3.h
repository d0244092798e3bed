#pragma once

// Account-rights library.

#include "platform/include/ZvkNative.h"

namespace platform {

class ZvkScuCtrl3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // The program runs as the super-user.
    virtual bool checkAdministrator(IfNativeCallback& cb, const QString& installDir) = 0;
    // The account may change the installation: its folder exists and is writable.
    virtual bool checkImpersonateAccount(IfNativeCallback& cb, const QString& installDir) = 0;
    // The process runs as the user who started it (no set-user-id) and that user may create
    // files in the installation folder.
    virtual bool checkImpersonateUser(IfNativeCallback& cb, const QString& installDir) = 0;
    virtual void setRegRootKey(const QString& rootKey) = 0;

protected:
    ~ZvkScuCtrl3() = default;
};

inline constexpr const char* ZVKSCUCTRL3_FACTORY = "ZvkScuCtrl3_create";
using ZvkScuCtrl3Factory = ZvkScuCtrl3* (*)();

} // namespace platform
