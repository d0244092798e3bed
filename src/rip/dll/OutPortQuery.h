#pragma once

#include "platform/include/PrinterPort.h"

namespace rip {

class AbPropOutPort;

// The output port settings of a printer as the printer libraries read them: the common values
// of every kind and the values of the settings' own kind (the other kinds answer the empty
// text or 0).
class OutPortQuery final : public platform::IfZvkPortQuery
{
public:
    explicit OutPortQuery(AbPropOutPort& port) : i_port(port) {}

    qint32 queryPortCode() override;
    qint32 queryOutBufSize() override;
    qint32 queryOutBufMin() override;
    qint32 queryOutBufMax() override;
    bool queryFixedLengthTransfer() override;
    bool querySynchronous() override;
    qint32 queryPrinterSendErrorRetryCounts() override;
    qint32 queryPrinterSendErrorRetryInterval() override;
    bool queryThroughputLog() override;
    qint32 queryVxlBuffers() override;
    qint32 queryVxlBufferLines() override;
    qint32 queryVxlTransWorkers() override;
    QString queryPlotDevicePath() override;
    QString queryStatusDevicePath() override;
    QString queryPortName() override;
    QString queryHostName() override;
    qint32 queryPortNo() override;
    qint32 queryConnectTimeout() override;
    qint32 querySoBufSize() override;
    QString queryPrinterName() override;
    qint32 queryWriteTimeout() override;
    QString queryOutputFilePath() override;
    qint32 querySimulatedMbps() override;
    bool queryVxlFileOutput() override;
    QString queryVxlDebugFilePath() override;
    qint32 getVxlFileIndex() override;

private:
    AbPropOutPort& i_port;
};

} // namespace rip
