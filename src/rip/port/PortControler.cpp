#include "rip/port/PortControler.h"

#include "cmn/time/TimeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControlers.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/IfVxlDebugPortProperty.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/XmlEnv.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// The time stamp of a file-output job: the current time, or one millisecond after the last
// stamp given when the clock has not moved on since.
QString uniqueFileStamp()
{
    static QMutex c_lock;
    static QDateTime c_last;
    QMutexLocker lock(&c_lock);
    QDateTime now = QDateTime::currentDateTime();
    if (c_last.isValid() && now <= c_last)
        now = c_last.addMSecs(1);
    c_last = now;
    return cmn::TimeCalc::folderDateString(now);
}

// A copy of a port set of the same class.
std::shared_ptr<AbPropOutPort> copyOf(const AbPropOutPort& set)
{
    std::unique_ptr<AbTextProperty> copy = set.clone();
    auto* port = dynamic_cast<AbPropOutPort*>(copy.get());
    if (port == nullptr)
        return nullptr;
    copy.release();
    return std::shared_ptr<AbPropOutPort>(port);
}

} // namespace

PortControler::PortControler(int printerNo) : i_nmPrn(printerNo) {}

std::shared_ptr<AbPropOutPort> PortControler::getCurrentPortProperty() const
{
    AbModelControler* models = Controlers::getModelControler();
    return models ? models->getCurrentPortProperty(i_nmPrn) : nullptr;
}

std::shared_ptr<AbPropOutPort> PortControler::getPortProperty(qint32 portCode) const
{
    AbModelControler* models = Controlers::getModelControler();
    return models ? models->getPortProperty(i_nmPrn, portCode) : nullptr;
}

bool PortControler::isCommandActive() const
{
    const std::shared_ptr<AbPropOutPort> port = getCurrentPortProperty();
    return port && port->isCommandActive();
}

bool PortControler::isStatusActive() const
{
    const std::shared_ptr<AbPropOutPort> port = getCurrentPortProperty();
    return port && port->isStatusActive();
}

std::shared_ptr<AbPropOutPort> PortControler::getJobPortProperty() const
{
    try {
        const std::shared_ptr<AbPropOutPort> port = getCurrentPortProperty();
        if (!port)
            return nullptr;
        if (const auto* file = dynamic_cast<const PropPortFile*>(port.get())) {
            QString name;
            if (file->getBoolean(L(PropPortFile::AUTO_FILE_NAME)))
                name = cmn::MessageFormat::format(L(VXL_FILE_PATTERN), uniqueFileStamp());
            else
                name = PortControlers::appointVxlFile(i_nmPrn);
            if (name.isNull())
                return nullptr;
            std::shared_ptr<AbPropOutPort> copy = copyOf(*port);
            auto* job = dynamic_cast<PropPortFile*>(copy.get());
            if (job == nullptr)
                return nullptr;
            job->setVxlFileName(name);
            return copy;
        }
        auto* debug = dynamic_cast<IfVxlDebugPortProperty*>(port.get());
        if (debug == nullptr)
            return port;
        std::shared_ptr<AbPropOutPort> copy = copyOf(*port);
        auto* jobDebug = dynamic_cast<IfVxlDebugPortProperty*>(copy.get());
        if (jobDebug == nullptr)
            return nullptr;
        AbModelControler* models = Controlers::getModelControler();
        const std::shared_ptr<PrinterEnv> printer = models ? models->getPrinter(i_nmPrn) : nullptr;
        const XmlEnv* env = XmlEnv::getInstance();
        if (printer && env) {
            // The index advances on the registered set, so that jobs in turn write the files
            // 0, 1, 2, ... up to "MaxFileOutput".
            const qint32 index = debug->getVxlFileIndex();
            jobDebug->setVxlFilePath(cmn::MessageFormat::format(L(VXL_DEBUG_PATTERN), env->queryTmpDir_(),
                                                                printer->getPrinterName(), QString::number(index)));
        }
        return copy;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

} // namespace rip
