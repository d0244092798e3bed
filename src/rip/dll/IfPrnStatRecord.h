#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// The record the printer status binding fills during a reading (PrnStatIo::getRefreshedStatus):
// one notify operation per group of values the status library reports. The printer's status
// record (AbPrnStat) is one.
class IfPrnStatRecord
{
public:
    virtual ~IfPrnStatRecord() = default;

    virtual void notifyLiteralStatus(const QString& statusVersion, const QString& maker, const QString& model,
                                     const QString& engineVersion, const QString& command,
                                     const QString& commandVersion) = 0;
    virtual void notifyGeneralStatus(qint32 status, qint32 error, const QString& history1, const QString& history2,
                                     const QString& history3, const QString& history4, qint64 printLength,
                                     qint64 life, qint64 scans, qint64 printedArea, qint32 wiper, qint32 wipings,
                                     qint32 rubbings, float headGap, qint32 filled, const QString& printerName) = 0;
    virtual void notifyMediaStatus(qint64 width, qint64 length, float thickness, qint32 count, qint32 scanOrg,
                                   qint32 validRight, qint32 leftOrg, qint64 residual) = 0;
    virtual void notifyHeaterStatus(qint32 heater, qint32 temperature, qint32 state) = 0;
    virtual void notifyInkStatus(qint32 slot, qint32 inkType, qint32 inkColor, qint32 maker, qint32 version,
                                 const QString& lotNo, qint32 limitYear, qint32 limitMonth, qint32 capacity,
                                 qint64 serial, qint32 write, qint32 illuminant, qint32 icInfo, qint32 exchanges) = 0;
    virtual void notifyInkRemain(qint32 slot, qint32 percent, float cc, qint64 shots) = 0;
    virtual void notifyInkset(qint32 index, const QString& name) = 0;
    virtual void notifyAreaStatus(qint32 p1x, qint32 p1y, qint32 p2x, qint32 p2y) = 0;
    virtual void notifyDuplexStatus(qint32 mode, qint64 scan) = 0;
};

} // namespace rip
