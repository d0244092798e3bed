#include "rip/printer/AbPrnStat.h"

#include "rip/db/DbRecords.h"
#include "rip/printer/AbPrnStatControler.h"

#include <QMutexLocker>

namespace rip {

AbPrnStat::AbPrnStat(AbPrnStatControler& controler)
    : i_ctlrStat(&controler),
      i_sErrHis(HISTORY_COUNT),
      i_sInkType_a(qMax(0, controler.getMaxInksetCount())),
      i_cdInktype_a(qMax(0, controler.getMaxInksetCount()), 0),
      i_cdColorset_a(qMax(0, controler.getMaxInksetCount()), 0),
      i_statInk_a(qMax(0, controler.getInkSlotCount())),
      i_tmpHeater_a(HEATER_COUNT, 0),
      i_statHeater_a(HEATER_COUNT, 0)
{
}

bool AbPrnStat::isStatusReady() const
{
    QMutexLocker lock(&i_lock);
    return i_bGotStatus;
}

void AbPrnStat::setStatusReady(bool ready)
{
    QMutexLocker lock(&i_lock);
    i_bGotStatus = ready;
}

const InkStat* AbPrnStat::getInkStat(int slot) const
{
    return slot >= 0 && slot < i_statInk_a.size() ? &i_statInk_a.at(slot) : nullptr;
}

qint32 AbPrnStat::getHeaterTemp(int heater) const { return i_tmpHeater_a.value(heater); }
qint32 AbPrnStat::getHeaterStatus(int heater) const { return i_statHeater_a.value(heater); }
qint32 AbPrnStat::getInktypeCode(int inkset) const { return i_cdInktype_a.value(inkset); }
qint32 AbPrnStat::getColorsetCode(int inkset) const { return i_cdColorset_a.value(inkset); }

void AbPrnStat::notifyGeneralStatus(qint32 status, qint32 error, const QString& h1, const QString& h2,
                                    const QString& h3, const QString& h4, qint64 printLength, qint64 life,
                                    qint64 scans, qint64 printedArea, qint32 wiper, qint32 wipings, qint32 rubbings,
                                    float headGap, qint32 filled, const QString& printerName)
{
    QMutexLocker lock(&i_lock);
    i_cdStat = status;
    i_cdErr = error;
    i_sErrHis = {h1, h2, h3, h4};
    i_lenPrint = printLength;
    i_secLife = life;
    i_nuScan = scans;
    i_smPrint = printedArea;
    i_cdWiper = wiper;
    i_nuWiping = wipings;
    i_nuRubbing = rubbings;
    i_mmHeadGap = headGap;
    i_nuFilled = filled;
    i_sPrinter = printerName;
}

void AbPrnStat::notifyLiteralStatus(const QString& statusVersion, const QString& maker, const QString& model,
                                    const QString& engineVersion, const QString& command, const QString& commandVersion)
{
    QMutexLocker lock(&i_lock);
    i_sStatVer = statusVersion;
    i_sMaker = maker;
    i_sModel = model;
    i_sEngVer = engineVersion;
    i_sVxl = command;
    i_sVxlVer = commandVersion;
}

void AbPrnStat::notifyMediaStatus(qint64 width, qint64 length, float thickness, qint32 count, qint32 scanOrg,
                                  qint32 validRight, qint32 leftOrg, qint64 residual)
{
    QMutexLocker lock(&i_lock);
    i_mmScan = width;
    i_mmFeed = length;
    i_mmThick = thickness;
    i_nuMedia = count;
    i_mmOrg = scanOrg;
    i_mmValidAreaR = validRight;
    i_mmOrgPosL = leftOrg;
    i_mmResidual = residual;
}

void AbPrnStat::notifyInkStatus(qint32 slot, qint32 inkType, qint32 inkColor, qint32 maker, qint32 version,
                                const QString& lotNo, qint32 limitYear, qint32 limitMonth, qint32 capacity, qint64 serial,
                                qint32 write, qint32 illuminant, qint32 icInfo, qint32 exchanges)
{
    QMutexLocker lock(&i_lock);
    if (slot < 0 || slot >= i_statInk_a.size())
        return;
    InkStat& ink = i_statInk_a[slot];
    ink.setInkType(inkType);
    ink.setInkColor(inkColor);
    ink.setMaker(maker);
    ink.setVersion(version);
    ink.setLotNo(lotNo);
    ink.setLimitYear(limitYear);
    ink.setLimitMonth(limitMonth);
    ink.setCapacity(capacity);
    ink.setSerial(serial);
    ink.setWrite(write);
    ink.setIlluminant(illuminant);
    ink.setIcInfo(icInfo);
    ink.setExchange(exchanges);
}

void AbPrnStat::notifyInkRemain(qint32 slot, qint32 percent, float cc, qint64 shots)
{
    QMutexLocker lock(&i_lock);
    if (slot < 0 || slot >= i_statInk_a.size())
        return;
    InkStat& ink = i_statInk_a[slot];
    ink.setRemainPercent(percent);
    ink.setRemainCc(cc);
    ink.setShot(shots);
}

void AbPrnStat::notifyInkset(qint32 index, const QString& name)
{
    QMutexLocker lock(&i_lock);
    if (index < 0 || index >= i_sInkType_a.size() || name.isNull() || name == i_sInkType_a.at(index))
        return;
    i_sInkType_a[index] = name;
    DbRecords rows;
    if (!i_ctlrStat->getStatusInkset(name, rows) || rows.size() == 0)
        return;
    i_cdInktype_a[index] = rows.getRecord(0).getInteger(QString::fromLatin1(COL_INK_TYPE_CODE));
    i_cdColorset_a[index] = rows.getRecord(0).getInteger(QString::fromLatin1(COL_COLORSET_CODE));
}

void AbPrnStat::notifyHeaterStatus(qint32 heater, qint32 temperature, qint32 state)
{
    QMutexLocker lock(&i_lock);
    if (heater < 0 || heater >= i_tmpHeater_a.size())
        return;
    i_tmpHeater_a[heater] = temperature;
    i_statHeater_a[heater] = state;
}

void AbPrnStat::notifyAreaStatus(qint32 p1x, qint32 p1y, qint32 p2x, qint32 p2y)
{
    QMutexLocker lock(&i_lock);
    i_mmP1x = p1x;
    i_mmP1y = p1y;
    i_mmP2x = p2x;
    i_mmP2y = p2y;
}

void AbPrnStat::notifyDuplexStatus(qint32 mode, qint64 scan)
{
    QMutexLocker lock(&i_lock);
    i_DuplexMode = mode;
    i_mmDuplexScan = scan;
}

} // namespace rip
