#pragma once

#include "cmn/dll/NativeLibraryLoader.h"
#include "rip/dll/AbRipNativeParent.h"

#include <QString>

#include <atomic>
#include <mutex>

namespace rip {

// The library of one binding class, loaded on first use from the Bin folder through its
// extern "C" factory. A library that cannot be loaded is reported once
// (AbRipNativeParent::reportLoadFailure) and get() answers null from then on.
template <class Api>
class NativeLibrary
{
public:
    NativeLibrary(const char* dllName, const char* factorySymbol, bool quiet)
        : i_pDllName(dllName), i_pFactory(factorySymbol), i_bQuiet(quiet)
    {
    }

    Api* get()
    {
        bool loadedNow = false;
        std::call_once(i_once, [&] {
            QString error;
            void* f = cmn::NativeLibraryLoader::resolve(QString::fromLatin1(i_pDllName), i_pFactory, &error);
            if (f)
                i_pApi = reinterpret_cast<Api* (*)()>(f)();
            if (!i_pApi)
                i_sError = error.isEmpty() ? QStringLiteral("No factory") : error;
            loadedNow = true;
        });
        // Reported outside the once-lock: the message may wait for the GUI thread.
        if (loadedNow && !i_pApi)
            AbRipNativeParent::reportLoadFailure(QString::fromLatin1(i_pDllName), i_sError, i_bQuiet);
        return i_pApi;
    }

private:
    const char* i_pDllName;
    const char* i_pFactory;
    bool i_bQuiet;
    std::once_flag i_once;
    Api* i_pApi = nullptr;
    QString i_sError;
};

// The library of a per-run binding class, which a test may replace by one of its own (the
// loaded library comes back when the replacement is null). Neither is owned.
template <class Api>
class ReplaceableLibrary
{
public:
    ReplaceableLibrary(const char* dllName, const char* factorySymbol) : i_lib(dllName, factorySymbol, false) {}

    Api* get()
    {
        if (Api* test = i_pTest.load())
            return test;
        return i_lib.get();
    }
    Api* loaded() { return i_lib.get(); }
    void replace(Api* api) { i_pTest.store(api); }

private:
    NativeLibrary<Api> i_lib;
    std::atomic<Api*> i_pTest{nullptr};
};

} // namespace rip
