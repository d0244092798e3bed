/*
 * Runs the set-up and release functions of the binding classes by looking their names up in one
 * mutex-guarded table. The name lists are built from the constants below, so the order of
 * registration has no effect on the order of the calls. Control goes from dllInit or dllFinalize
 * through initOrder or cleaningOrder to run, which takes one entry at a time out of the table. A
 * binding has to be registered before the run that is to reach it.
 */
#include "rip/dll/NativeBindings.h"

#include "cmn/dll/NativeMessage.h"
#include "rip/dll/IniAccess.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/dll/NativeProcess.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/ScmAccess.h"
#include "rip/dll/SecurityControl.h"
#include "rip/exception/SimpleExceptionHandler.h"

#include <QHash>
#include <QMutex>

namespace rip {

namespace {

struct Steps
{
    NativeBindings::Step init;
    NativeBindings::Step clean;
};

// The mutex and the table are function-local statics, built on first call, so a registration made
// during another file's static initialisation still finds them ready.
QMutex& lock()
{
    static QMutex m;
    return m;
}

QHash<QString, Steps>& table()
{
    static QHash<QString, Steps> t;
    return t;
}

const char* const BASIC_FIRST[] = {"RegistryAccess", "NativeProcess", "NativeMessage", "NativeFileIo", "SecurityControl"};
const char* const DEVICES[] = {"PrnStatIo", "PrnCmdIo", "KivPsDriver", "ScmAccess", "ProfileDbAccess", "PsAnalyze",
                               "BmfAccess", "KivRip", "CommandPrint", "CommandCut", "IniAccess"};
const char* const PORT_MANAGE = "PortManage";
const char* const SCANNER = "ScannerControl";
const char* const SOCKET = "NativeSocket";

// The part both orders share, always running forwards. With both flags false it has 12 names, the
// 11 of DEVICES and ScannerControl; with both true it has 14, and NativeSocket comes last.
QStringList deviceOrder(bool withPortManage, bool withPrinterServerPort)
{
    QStringList out;
    for (const char* n : DEVICES)
        out << QString::fromLatin1(n);
    if (withPortManage)
        out << QString::fromLatin1(PORT_MANAGE);
    out << QString::fromLatin1(SCANNER);
    if (withPrinterServerPort)
        out << QString::fromLatin1(SOCKET);
    return out;
}

void run(const QStringList& order, bool init)
{
    for (const QString& name : order) {
        NativeBindings::Step step;
        {
            // The lock covers the lookup and the copy of the step, not the call. A step may
            // therefore register bindings itself without blocking on this non-recursive mutex, and
            // the iterator is not used once the lock is gone.
            QMutexLocker l(&lock());
            const auto it = table().constFind(name);
            if (it == table().constEnd())
                continue;
            step = init ? it->init : it->clean;
        }
        // Calling an empty std::function throws std::bad_function_call, so a binding registered
        // without a step for this direction is passed over.
        if (!step)
            continue;
        try {
            step();
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
}

} // namespace

void NativeBindings::registerBinding(const QString& className, Step initialize, Step cleaning)
{
    QMutexLocker l(&lock());
    // A second registration under the same name replaces the first.
    table().insert(className, {std::move(initialize), std::move(cleaning)});
}

void NativeBindings::registerServiceBindings()
{
    registerBinding(QStringLiteral("RegistryAccess"), &RegistryAccess::initialize, &RegistryAccess::cleaning);
    registerBinding(QStringLiteral("NativeProcess"), &NativeProcess::initialize, &NativeProcess::cleaning);
    registerBinding(QStringLiteral("NativeMessage"), &cmn::NativeMessage::initialize, &cmn::NativeMessage::cleaning);
    registerBinding(QStringLiteral("NativeFileIo"), &NativeFileIo::initialize, &NativeFileIo::cleaning);
    registerBinding(QStringLiteral("SecurityControl"), &SecurityControl::initialize, &SecurityControl::cleaning);
    registerBinding(QStringLiteral("ScmAccess"), &ScmAccess::initialize, &ScmAccess::cleaning);
    registerBinding(QStringLiteral("IniAccess"), &IniAccess::initialize, &IniAccess::cleaning);
}

void NativeBindings::clear()
{
    QMutexLocker l(&lock());
    table().clear();
}

QStringList NativeBindings::initOrder(bool withPortManage, bool withPrinterServerPort)
{
    QStringList out;
    for (const char* n : BASIC_FIRST)
        out << QString::fromLatin1(n);
    return out + deviceOrder(withPortManage, withPrinterServerPort);
}

QStringList NativeBindings::cleaningOrder(bool withPortManage, bool withPrinterServerPort)
{
    QStringList out = deviceOrder(withPortManage, withPrinterServerPort);
    // The index is signed because the loop ends at -1: it takes 4, 3, 2, 1, 0, from
    // SecurityControl back to RegistryAccess.
    for (int i = static_cast<int>(std::size(BASIC_FIRST)) - 1; i >= 0; --i)
        out << QString::fromLatin1(BASIC_FIRST[i]);
    return out;
}

void NativeBindings::dllInit(bool withPortManage, bool withPrinterServerPort)
{
    run(initOrder(withPortManage, withPrinterServerPort), true);
}

// Pass the same flags as to dllInit. With a flag left out here, PortManage or NativeSocket would
// be set up but not released.
void NativeBindings::dllFinalize(bool withPortManage, bool withPrinterServerPort)
{
    run(cleaningOrder(withPortManage, withPrinterServerPort), false);
}

} // namespace rip
