#pragma once

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlFiles.h"

#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QString>
#include <QVariantList>

// Small steps the document save and load sequences share.
namespace rip::xmlfile {

inline cmn::AbExceptionHandler& handler() { return SimpleExceptionHandler::getInstance(); }

// The file operations installed for the documents.
inline std::shared_ptr<const IfXmlFiles> files() { return IfXmlFiles::get(); }

// Whether the path exists; a failed test ends the operation.
inline bool isThere(const QString& path)
{
    cmn::BOOLEAN b;
    if (!files()->isExist(path, b, handler())) cmn::ExceptionUtil::abnormalReturn(path);
    return b.booleanValue();
}

// A line of the application log; a log that cannot be written is no reason to stop a save, a
// load or an engine callback.
inline void logAt(const cmn::Level& level, const char* pattern, const QVariantList& params)
{
    try {
        if (auto log = AppLogger::getLogger()) log->log(level, QString::fromLatin1(pattern), params);
    } catch (...) {
    }
}

inline void logInfo(const char* pattern, const QVariantList& params) { logAt(cmn::Level::INFO, pattern, params); }

// Runs f with the XML lock of this locker released and takes it again afterwards, so that an
// operator question never waits for the GUI thread while the lock is held.
template <class F>
auto withoutXmlLock(QMutexLocker<QRecursiveMutex>& locker, F f)
{
    locker.unlock();
    struct Relock {
        QMutexLocker<QRecursiveMutex>& l;
        ~Relock() { l.relock(); }
    } relock{locker};
    return f();
}

} // namespace rip::xmlfile
