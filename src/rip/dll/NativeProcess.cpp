/*
 * Forwards CPU, memory and process-count queries to the process library and gives 0 or
 * NATIVE_FAILED when it could not be loaded. The one binding object is made and dropped under
 * c_lock, while an atomic flag beside it lets isExistInstance answer without that lock.
 */
#include "rip/dll/NativeProcess.h"

#include "cmn/lang/INTEGER.h"
#include "cmn/lang/LONG.h"
#include "platform/include/ZvkProc3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/logging/ProgramLoggers.h"

#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
}

std::unique_ptr<NativeProcess> NativeProcess::c_snglThis;
std::atomic<bool> NativeProcess::c_bExist{false};

platform::ZvkProc3* NativeProcess::_api()
{
    static NativeLibrary<platform::ZvkProc3> lib(DLL_NAME, platform::ZVKPROC3_FACTORY, false);
    return lib.get();
}

NativeProcess::NativeProcess()
{
    i_oLogger = ProcessLogger::getLogger();
}

NativeProcess& NativeProcess::getInstance()
{
    // Done before the lock, since a failed load is reported from here and the report may wait for
    // the GUI thread.
    _api();
    QMutexLocker lock(&c_lock);
    if (!c_snglThis) {
        c_snglThis.reset(new NativeProcess());
        // Set after the object is complete, so the flag is still false while the constructor runs.
        c_bExist = true;
    }
    return *c_snglThis;
}

bool NativeProcess::isExistInstance()
{
    return c_bExist.load();
}

void NativeProcess::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    // Cleared before the object is destroyed, so the flag does not announce an object that is
    // already going. A true answer can still be out of date by the time the caller acts on it.
    c_bExist = false;
    c_snglThis.reset();
}

void NativeProcess::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void NativeProcess::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

int NativeProcess::getCpuUsage()
{
    auto* api = _api();
    return api ? api->getCpuUsage(*this) : 0;
}

int NativeProcess::getMemoryStatus(cmn::INTEGER& load, cmn::LONG& totalPhys, cmn::LONG& availPhys,
                                   cmn::LONG& totalPageFile, cmn::LONG& availPageFile, cmn::LONG& totalVirtual,
                                   cmn::LONG& availVirtual, cmn::LONG& availExtendedVirtual)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    // The figures arrive in a local structure and are copied out only on success; after a failure
    // all eight arguments keep their earlier values.
    platform::ZvkMemoryStatus st;
    const int status = normalizeStatus(api->getMemoryStatus(*this, st));
    if (status == NATIVE_SUCCESS) {
        load.setint(st.load);
        totalPhys.setlong(st.totalPhys);
        availPhys.setlong(st.availPhys);
        totalPageFile.setlong(st.totalPageFile);
        availPageFile.setlong(st.availPageFile);
        totalVirtual.setlong(st.totalVirtual);
        availVirtual.setlong(st.availVirtual);
        availExtendedVirtual.setlong(st.availExtendedVirtual);
    }
    return status;
}

int NativeProcess::getProcessCount(const QString& imageName)
{
    auto* api = _api();
    return api ? api->getProcessCount(*this, imageName) : 0;
}

} // namespace rip
