/*
 * Records the last XML problem that the verdict did not ignore, under one process-wide lock, so
 * that a caller can clear the record, do its XML work and then ask whether anything failed.
 */
#include "rip/properties/XmlExceptionHandler.h"

#include "rip/properties/XmlCodecException.h"

#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace rip {

namespace {
QMutex c_classLock;
XmlExceptionHandler* c_hndrExcptn = nullptr;
} // namespace

XmlExceptionHandler& XmlExceptionHandler::getInstance()
{
    QMutexLocker lock(&c_classLock);
    if (!c_hndrExcptn) c_hndrExcptn = new XmlExceptionHandler();
    return *c_hndrExcptn;
}

void XmlExceptionHandler::disposeInstance()
{
    // The object is kept for callers that still refer to it (a reference handed out by
    // getInstance stays valid); only its record is cleared.
    QMutexLocker lock(&c_classLock);
    if (c_hndrExcptn) {
        QMutexLocker xml(&getLock());
        c_hndrExcptn->i_excptThrwn = nullptr;
    }
}

QRecursiveMutex& XmlExceptionHandler::getLock()
{
    static QRecursiveMutex c_xmlLock;
    return c_xmlLock;
}

void XmlExceptionHandler::exceptionThrown(std::exception_ptr e)
{
    QMutexLocker lock(&getLock());
    // The handling runs first and its verdict decides: an ignorable exception leaves an earlier
    // record as it was, any other one replaces it.
    if (!handleException(e)) i_excptThrwn = e;
}

bool XmlExceptionHandler::_checkException(std::exception_ptr e)
{
    // Rethrowing a null pointer is undefined behaviour, so null gets its verdict here.
    if (!e) return false;
    try {
        std::rethrow_exception(e);
    } catch (const XmlCodecException& x) {
        // Other kinds leave the try block and get the inherited verdict below.
        if (x.kind() == XmlCodecException::Kind::NoSuchMethod) return true;
    } catch (...) {
    }
    return AbLoggingExceptionHandler::_checkException(e);
}

void XmlExceptionHandler::clearException()
{
    QMutexLocker lock(&getLock());
    i_excptThrwn = nullptr;
}

std::exception_ptr XmlExceptionHandler::getException() const
{
    QMutexLocker lock(&getLock());
    return i_excptThrwn;
}

} // namespace rip
