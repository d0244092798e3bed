// Printer-command stand-in: one command line to the printer, one answer.

#include "platform/include/ZvkPrnCmd3.h"

namespace {

using namespace platform;

class Commands final : public ZvkPrnCmd3
{
public:
    void initialize() override {}
    void cleaning() override {}

    int setHeaterTemp(IfNativeCallback& cb, IfZvkPortQuery& port, int heater, int temperature) override
    {
        return command(cb, port, {wire::CMD_HEATER, QByteArray::number(heater), QByteArray::number(temperature)});
    }

    int setHeaterTempVxl3(IfNativeCallback& cb, IfZvkPortQuery& port, int pre, int print, int after) override
    {
        return command(cb, port,
                       {wire::CMD_HEATER3, QByteArray::number(pre), QByteArray::number(print), QByteArray::number(after)});
    }

    int setPowerOff(IfNativeCallback& cb, IfZvkPortQuery& port, int minutes) override
    {
        return command(cb, port, {wire::CMD_POWER_OFF, QByteArray::number(minutes)});
    }

private:
    static int command(IfNativeCallback& cb, IfZvkPortQuery& port, const QList<QByteArray>& words)
    {
        PortChannel channel(port, Side::Data);
        Reply reply;
        LinkError error;
        if (!channel.request(QByteArray(wire::CMD) + ' ' + words.join(' '), &reply, &error)) {
            reportLinkError(cb, error, __FILE__, __LINE__);
            return ZVK_FAILED;
        }
        if (reply.kind == Reply::Ok)
            return ZVK_SUCCESS;
        error.number = reply.kind == Reply::Err ? reply.number : drverr::BAD_DATA;
        error.text = reply.text;
        reportLinkError(cb, error, __FILE__, __LINE__);
        return ZVK_FAILED;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkPrnCmd3* ZvkPrnCmd3_create()
{
    static Commands instance;
    return &instance;
}
