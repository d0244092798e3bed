#pragma once

#include "rip/printer/InkStat.h"

#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace rip {

class AbPrnStatControler;

// The last status read from one printer, filled by the printer-status binding through the
// notify operations while a reading runs; one concrete class per model. The controller that
// made the record sizes its ink slots and inksets.
class AbPrnStat {
public:
    static constexpr int HEATER_COUNT = 4;
    static constexpr int HISTORY_COUNT = 4;
    static constexpr const char* COL_INK_TYPE_CODE = "InkTypeCode";
    static constexpr const char* COL_COLORSET_CODE = "ColorsetCode";

    virtual ~AbPrnStat() = default;

    AbPrnStat(const AbPrnStat&) = delete;
    AbPrnStat& operator=(const AbPrnStat&) = delete;

    // A reading succeeded and the values are the printer's.
    virtual bool isStatusReady() const;
    virtual void setStatusReady(bool ready);

    virtual qint32 getEngineStatus() const { return i_cdStat; }
    virtual QString getMakerString() const { return i_sMaker; }
    virtual QString getModelString() const { return i_sModel; }
    virtual QString getEngineVersionString() const { return i_sEngVer; }
    virtual QString getPrinterName() const { return i_sPrinter; }
    // Media width and length in mm as the printer reports them.
    virtual qint64 getScan() const { return i_mmScan; }
    virtual qint64 getFeed() const { return i_mmFeed; }
    virtual qint32 getMediaCount() const { return i_nuMedia; }
    // The duplex print mode and the scan width of duplex printing in mm.
    virtual qint32 getDuplexPrintMode() const { return i_DuplexMode; }
    virtual qint64 getmmDuplexPrintScan() const { return i_mmDuplexScan; }
    // By index; null or 0 outside the arrays.
    virtual const InkStat* getInkStat(int slot) const;
    virtual qint32 getHeaterTemp(int heater) const;
    virtual qint32 getHeaterStatus(int heater) const;
    virtual qint32 getInktypeCode(int inkset) const;
    virtual qint32 getColorsetCode(int inkset) const;

    // Called by the binding during a reading; an index outside its array is passed over.
    virtual void notifyGeneralStatus(qint32 status, qint32 error, const QString& history1, const QString& history2,
                                     const QString& history3, const QString& history4, qint64 printLength,
                                     qint64 life, qint64 scans, qint64 printedArea, qint32 wiper, qint32 wipings,
                                     qint32 rubbings, float headGap, qint32 filled, const QString& printerName);
    virtual void notifyLiteralStatus(const QString& statusVersion, const QString& maker, const QString& model,
                                     const QString& engineVersion, const QString& command,
                                     const QString& commandVersion);
    virtual void notifyMediaStatus(qint64 width, qint64 length, float thickness, qint32 count, qint32 scanOrg,
                                   qint32 validRight, qint32 leftOrg, qint64 residual);
    virtual void notifyInkStatus(qint32 slot, qint32 inkType, qint32 inkColor, qint32 maker, qint32 version,
                                 const QString& lotNo, qint32 limitYear, qint32 limitMonth, qint32 capacity,
                                 qint64 serial, qint32 write, qint32 illuminant, qint32 icInfo, qint32 exchanges);
    virtual void notifyInkRemain(qint32 slot, qint32 percent, float cc, qint64 shots);
    // A new inkset name also takes the inkset's ink type and colourset codes from the
    // controller's inkset rows; a failed lookup keeps the codes.
    virtual void notifyInkset(qint32 index, const QString& name);
    virtual void notifyHeaterStatus(qint32 heater, qint32 temperature, qint32 state);
    virtual void notifyAreaStatus(qint32 p1x, qint32 p1y, qint32 p2x, qint32 p2y);
    virtual void notifyDuplexStatus(qint32 mode, qint64 scan);

protected:
    explicit AbPrnStat(AbPrnStatControler& controler);

    mutable QRecursiveMutex i_lock;
    AbPrnStatControler* i_ctlrStat;
    bool i_bGotStatus = false;

    QString i_sStatVer;
    QString i_sMaker;
    QString i_sModel;
    QString i_sEngVer;
    QString i_sVxl;
    QString i_sVxlVer;

    qint32 i_cdStat = 0;
    qint32 i_cdErr = 0;
    QList<QString> i_sErrHis;
    qint64 i_lenPrint = 0;
    qint64 i_secLife = 0;
    qint64 i_nuScan = 0;
    qint64 i_smPrint = 0;
    qint32 i_cdWiper = 0;
    qint32 i_nuWiping = 0;
    qint32 i_nuRubbing = 0;
    float i_mmHeadGap = 0.0f;
    qint32 i_nuFilled = 0;
    QString i_sPrinter;

    QList<QString> i_sInkType_a;
    QList<qint32> i_cdInktype_a;
    QList<qint32> i_cdColorset_a;
    QList<InkStat> i_statInk_a;

    qint64 i_mmScan = 0;
    qint64 i_mmFeed = 0;
    float i_mmThick = 0.0f;
    qint32 i_nuMedia = 0;
    qint32 i_mmOrg = 0;
    qint32 i_mmValidAreaR = 0;
    qint32 i_mmOrgPosL = 0;
    qint64 i_mmResidual = -1;

    QList<qint32> i_tmpHeater_a;
    QList<qint32> i_statHeater_a;

    qint32 i_mmP1x = -1;
    qint32 i_mmP1y = -1;
    qint32 i_mmP2x = -1;
    qint32 i_mmP2y = -1;

    qint32 i_DuplexMode = 0;
    qint64 i_mmDuplexScan = 0;
};

} // namespace rip
