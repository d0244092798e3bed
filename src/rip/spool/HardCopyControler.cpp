#include "rip/spool/HardCopyControler.h"

#include "rip/exception/SimpleExceptionHandler.h"

#include <QThreadPool>
#include <QWidget>

#include <stdexcept>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<HardCopyControler> c_snglThis;
} // namespace

HardCopyControler& HardCopyControler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new HardCopyControler());
    return *c_snglThis;
}

void HardCopyControler::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

qint32 HardCopyControler::getCopyCount() const
{
    QMutexLocker guard(&i_lock);
    return i_cntCopy;
}

void HardCopyControler::spoolHardCopy(QWidget* component)
{
    if (component == nullptr)
        return;
    // Widgets are painted on the GUI thread only: the picture is taken here.
    const QImage image = component->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint32 number = 0;
    {
        QMutexLocker guard(&i_lock);
        ++i_cntCopy;
        if (i_cntCopy > 999)
            i_cntCopy = 0;
        number = i_cntCopy;
    }
    QThreadPool::globalInstance()->start([this, image, number] {
        try {
            _spool(image, number);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    });
}

void HardCopyControler::_spool(const QImage&, qint32)
{
    // Hot folder 1 is where a hard copy goes; without a hot-folder registry there is none.
    throw std::runtime_error("hot folder 1 is not registered");
}

} // namespace rip
