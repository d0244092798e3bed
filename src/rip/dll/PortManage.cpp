#include "rip/dll/PortManage.h"

#include "platform/include/ZvkPortMgr3.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/dll/IfPortRows.h"

#include <QMutex>

namespace rip {

namespace {

QMutex c_lock;

class RecordSink final : public platform::IfZvkRecordSink
{
public:
    explicit RecordSink(IfPortRows& records) : i_rcrds(records) {}
    void addRecord() override { i_rcrds.addRecord(); }
    void set(const QString& column, const QString& value) override { i_rcrds.set(column, value); }
    void set(const QString& column, qint32 value) override { i_rcrds.set(column, value); }

private:
    IfPortRows& i_rcrds;
};

} // namespace

std::unique_ptr<PortManage> PortManage::c_snglThis;

platform::ZvkPortMgr3* PortManage::_api()
{
    static NativeLibrary<platform::ZvkPortMgr3> lib(DLL_NAME, platform::ZVKPORTMGR3_FACTORY, false);
    return lib.get();
}

PortManage::PortManage()
{
    i_oLogger = PrnStatLogger::getLogger();
}

PortManage& PortManage::getInstance()
{
    _api();
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new PortManage());
    return *c_snglThis;
}

void PortManage::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

void PortManage::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void PortManage::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void PortManage::setPortFile(const QString& path)
{
    if (auto* api = _api())
        api->setPortFile(path);
}

int PortManage::check1394BusRepetition()
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    SyncCall sync(*this);
    return api->check1394BusRepetition(*this);
}

int PortManage::checkUsb2PrinterNameRepetition()
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    SyncCall sync(*this);
    return api->checkUsb2PrinterNameRepetition(*this);
}

int PortManage::enumPorts(qint32 portCode, IfPortRows& records)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    SyncCall sync(*this);
    RecordSink sink(records);
    return normalizeStatus(api->enumPorts(*this, portCode, sink));
}

} // namespace rip
