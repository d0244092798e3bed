/*
 * Forwards file operations to the file library and turns a library that could not be loaded into
 * fixed fallback results. Each call fetches the library pointer through _api and tests it for null
 * before use; status codes then pass through normalizeStatus. The static settings work without the
 * binding object, while the instance operations need the one getInstance creates. Operations that
 * hold a SyncCall exclude one another; the folder watch, version query and folder queries do not
 * take part in that.
 */
#include "rip/dll/NativeFileIo.h"

#include "cmn/dll/IfNativeObserver.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/INTEGER.h"
#include "platform/include/ZvkFileIo3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlEnv.h"

#include <QMutex>

namespace rip {

namespace {

// Guards the creation and disposal of c_procFileIo only; calls into the library do not take it.
QMutex c_lock;

// Hands the library's watch calls to the system's observer.
class WatchAdapter final : public platform::IfZvkWatchObserver
{
public:
    // Keeps a reference only, so the observer must outlive the adapter.
    explicit WatchAdapter(cmn::IfNativeObserver& o) : i_obsvr(o) {}
    void notifyStart() override { i_obsvr.notifyStart(); }
    void update() override { i_obsvr.update(); }
    bool queryStop() override { return i_obsvr.queryStop(); }
    void notifyStop(bool normal) override { i_obsvr.notifyStop(normal); }

private:
    cmn::IfNativeObserver& i_obsvr;
};

} // namespace

std::unique_ptr<NativeFileIo> NativeFileIo::c_procFileIo;

platform::ZvkFileIo3* NativeFileIo::_api()
{
    // The static holder makes one load attempt for the whole program; later calls get the same
    // pointer, or null again after a failure.
    static NativeLibrary<platform::ZvkFileIo3> lib(DLL_NAME, platform::ZVKFILEIO3_FACTORY, false);
    return lib.get();
}

NativeFileIo::NativeFileIo()
{
    i_oLogger = FileIoLogger::getLogger();
}

NativeFileIo& NativeFileIo::getInstance()
{
    // Loads the library before c_lock is taken, because reporting a failed load may wait for the
    // GUI thread and would otherwise do so with the lock held. The result is ignored: the object
    // is made even without a library, and its methods then give their fallback results.
    _api();
    QMutexLocker lock(&c_lock);
    if (!c_procFileIo)
        c_procFileIo.reset(new NativeFileIo());
    return *c_procFileIo;
}

// References obtained from getInstance dangle after this. The library itself stays loaded, and the
// next getInstance makes a new object.
void NativeFileIo::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_procFileIo.reset();
}

void NativeFileIo::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void NativeFileIo::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void NativeFileIo::setShareFile(const QString& path)
{
    if (auto* api = _api())
        api->setShareFile(path);
}

void NativeFileIo::setWindowsDir(const QString& path)
{
    if (auto* api = _api())
        api->setWindowsDir(path);
}

void NativeFileIo::setWatchRescan(int intervalMs, bool everyFolder)
{
    if (auto* api = _api())
        api->setWatchRescan(intervalMs, everyFolder);
}

int NativeFileIo::addShareFolder(const XmlEnv*, const QString& folder, const QString& shareName, const QString& comment)
{
    // Held until the function returns, so loading the library on first use also falls inside the
    // synchronised section.
    SyncCall sync(*this);
    auto* api = _api();
    return api ? normalizeStatus(api->addShareFolder(*this, folder, shareName, comment)) : NATIVE_FAILED;
}

int NativeFileIo::copyFile(const QString& src, const QString& dst, bool overwrite)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? normalizeStatus(api->copyFile(*this, src, dst, overwrite)) : NATIVE_FAILED;
}

// Takes no SyncCall: the call lasts as long as the watch and would hold up every synchronised
// operation for that time.
int NativeFileIo::folderWatching(const QString& folder, cmn::IfNativeObserver& observer)
{
    auto* api = _api();
    if (!api) {
        // With no library there is nothing else to end the watch, so the observer gets its
        // notifyStop here, before the return as in the normal case.
        observer.notifyStop(false);
        return NATIVE_FAILED;
    }
    // The adapter can live on the stack because the library call blocks until the watch is over.
    WatchAdapter adapter(observer);
    return normalizeStatus(api->folderWatching(*this, folder, adapter));
}

qint64 NativeFileIo::getDiskFreeSpace(const QString& path)
{
    SyncCall sync(*this);
    auto* api = _api();
    // A 0 can also mean that the library is missing; there is no separate error value.
    return api ? api->getDiskFreeSpace(*this, path) : 0;
}

qint64 NativeFileIo::getDiskSpace(const QString& path)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? api->getDiskSpace(*this, path) : 0;
}

int NativeFileIo::getVersionInfo(const QString& path, cmn::INTEGER& v1, cmn::INTEGER& v2, cmn::INTEGER& v3,
                                 cmn::INTEGER& v4)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    int v[4] = {0, 0, 0, 0};
    const int status = normalizeStatus(api->getVersionInfo(*this, path, v));
    if (status == NATIVE_SUCCESS) {
        v1.setint(v[0]);
        v2.setint(v[1]);
        v3.setint(v[2]);
        v4.setint(v[3]);
    }
    return status;
}

QString NativeFileIo::getWindowsDir()
{
    auto* api = _api();
    return api ? api->getWindowsDir(*this) : QString();
}

int NativeFileIo::isSharing(const XmlEnv*, const QString& shareName, cmn::BOOLEAN& shared)
{
    SyncCall sync(*this);
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    // Read into a local first, so that shared is left unchanged when the query fails.
    bool s = false;
    const int status = normalizeStatus(api->isSharing(*this, shareName, s));
    if (status == NATIVE_SUCCESS)
        shared.setboolean(s);
    return status;
}

bool NativeFileIo::isUsing(const XmlEnv*, const QString& path)
{
    SyncCall sync(*this);
    auto* api = _api();
    // False is also the answer when the library is missing, so it does not prove that the file is
    // free.
    return api && api->isUsing(*this, path);
}

int NativeFileIo::listUsing(const XmlEnv*, const QString& folder, QStringList& names)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? normalizeStatus(api->listUsing(*this, folder, names)) : NATIVE_FAILED;
}

bool NativeFileIo::isUsing(const QString& path)
{
    // The overload called here takes the SyncCall, so none is taken in this one.
    return isUsing(XmlEnv::getInstance(), path);
}

int NativeFileIo::listUsing(const QString& folder, QStringList& names)
{
    return listUsing(XmlEnv::getInstance(), folder, names);
}

bool NativeFileIo::isNetworkFolder(const QString& folder)
{
    auto* api = _api();
    return api && api->isNetworkFolder(folder);
}

int NativeFileIo::moveFile(const QString& src, const QString& dst, bool overwrite)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? normalizeStatus(api->moveFile(*this, src, dst, overwrite)) : NATIVE_FAILED;
}

int NativeFileIo::removeShareFolder(const XmlEnv*, const QString& shareName)
{
    SyncCall sync(*this);
    auto* api = _api();
    return api ? normalizeStatus(api->removeShareFolder(*this, shareName)) : NATIVE_FAILED;
}

} // namespace rip
