// Account-rights stand-in: rights of the running user on this machine.

#include "platform/include/ZvkScuCtrl3.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryFile>

#include <unistd.h>

namespace {

using platform::IfNativeCallback;

class Security final : public platform::ZvkScuCtrl3
{
public:
    void initialize() override {}
    void cleaning() override {}

    // Looks at the effective user, so a program running with root's rights counts whoever started
    // it.
    bool checkAdministrator(IfNativeCallback&, const QString&) override { return ::geteuid() == 0; }

    bool checkImpersonateAccount(IfNativeCallback&, const QString& installDir) override
    {
        if (installDir.isEmpty() || !QFileInfo(installDir).isDir())
            return false;
        // access() judges by the real user. All three rights are needed together: listing the
        // folder, changing it and entering it.
        return ::access(QFile::encodeName(installDir).constData(), R_OK | W_OK | X_OK) == 0;
    }

    bool checkImpersonateUser(IfNativeCallback&, const QString& installDir) override
    {
        if (::getuid() != ::geteuid() || installDir.isEmpty())
            return false;
        // Creating a file proves the right to write better than reading permission bits, for
        // instance on a read-only file system. The probe is deleted again when it goes out of
        // scope.
        QTemporaryFile probe(installDir + QStringLiteral("/.rights_XXXXXX"));
        return probe.open();
    }

    void setRegRootKey(const QString& rootKey) override
    {
        QMutexLocker lock(&i_lock);
        i_sRootKey = rootKey;
    }

private:
    QMutex i_lock;
    QString i_sRootKey;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkScuCtrl3* ZvkScuCtrl3_create()
{
    static Security instance;
    return &instance;
}
