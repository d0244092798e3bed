#pragma once

#include "rip/properties/AbPropVxlDebugOutPort.h"

namespace rip {

// The network printer-server port: host, TCP port, printer name, connect time-out, socket
// buffer size and the number of debug files.
class PropPortPsvr final : public AbPropVxlDebugOutPort {
public:
    static constexpr const char* HOST_NAME = "HostName";
    static constexpr const char* CONNECT_TM_OUT = "ConnectTmOut";
    static constexpr const char* SO_BUF_SIZE = "SoBufSize";

    // An empty folder is the in-memory form.
    explicit PropPortPsvr(const QString& folder);
    PropPortPsvr() : PropPortPsvr(QString()) {}

    QString getHostName() const;
    QString queryHostName() const;
    qint32 getPortNo() const;
    qint32 queryPortNo() const;
    qint32 queryConnectTimeout() const;
    qint32 querySoBufSize() const;
    QString queryPrinterName() const;
    void setHostName(const QString& name);
    void setPortNo(qint32 port);

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropPortPsvr(const PropPortPsvr& other) = default;
};

} // namespace rip
