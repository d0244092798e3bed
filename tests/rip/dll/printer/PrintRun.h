#pragma once

#include "cmn/dll/NativeLibraryLoader.h"
#include "cmn/logging/Logger.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/IfProgressObserver.h"

#include <QMutex>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

#include "PrinterIoFixture.h"

// One run of a print or cut library as a request makes it: the binding's callbacks with a log
// and a progress observer; onPercent lets a test act while the data go out.
class PrintRun final : public rip::AbRipNativeParent, public rip::IfProgressObserver
{
public:
    explicit PrintRun(const QString& workDir)
    {
        static std::atomic<int> n{0};
        i_sJobWorkDir = workDir;
        logger = cmn::Logger::getLogger(QStringLiteral("test.print.%1").arg(n++));
        logger->setLevel(cmn::Level::ALL);
        handler = std::make_shared<RecordingHandler>();
        logger->addHandler(handler);
        i_oLogger = logger;
        setProgressObserver(this);
        startProgress();
    }

    void notifyCancelDetected() override { ++cancels; }
    void notifyCutDataPercentChanged(int) override {}
    void notifyPageChanged(int) override {}
    void notifyPercentChanged(int percent) override
    {
        lastPercent = percent;
        if (onPercent)
            onPercent(percent);
    }
    void notifyPhaseChanged(int) override {}
    void notifyReadPercentChanged(int) override {}

    std::shared_ptr<cmn::Logger> logger;
    std::shared_ptr<RecordingHandler> handler;
    std::function<void(int)> onPercent;
    std::atomic<int> lastPercent{-1};
    std::atomic<int> cancels{0};
};

// The stand-in library of that name, as the bindings load it.
template <class Api>
Api* loadLibrary(const char* name, const char* factory)
{
    QString error;
    void* f = cmn::NativeLibraryLoader::resolve(QString::fromLatin1(name), factory, &error);
    return f ? reinterpret_cast<Api* (*)()>(f)() : nullptr;
}
