#pragma once

#include "rip/dll/IfPrnStatRecord.h"
#include "rip/printer/InkStat.h"

#include <QList>
#include <QPoint>
#include <QRecursiveMutex>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace rip {

class AbPrnStatControler;

// What one printer last reported: its identity and firmware versions, engine state and
// counters, the media it carries, every ink slot, the inkset of each inkset position, the
// heaters, the two LED-pointer points and the duplex state. The printer-status binding fills it
// through the notify operations while a reading runs; the status controller compares it with a
// snapshot (a copy taken after the previous reading) to decide which status events to fire.
// One class per model ("Stat" + model key, newInstance).
//
// Every operation holds the record's lock, so a reader never sees a value half written; the
// values of two readings may still mix in a page that reads while a reading runs (the events
// that follow the reading bring it up to date). A consistent copy for display is the
// controller's snapshot (AbPrnStatControler::getStatusSnapshot).
//
// The arrays are sized by the controller's counts when the record is made; an index outside
// its array, in a notify call or a getter, is passed over (getters give 0 or null).
class AbPrnStat : public IfPrnStatRecord {
public:
    static constexpr const char* CLASS_PREFIX = "Stat";
    static constexpr int HEATER_COUNT = 4;
    static constexpr int HISTORY_COUNT = 4;
    static constexpr int POINT_UNKNOWN = -1;
    static constexpr qint64 RESIDUAL_UNKNOWN = -1;
    static constexpr const char* COL_INK_TYPE_CODE = "InkTypeCode";
    static constexpr const char* COL_COLORSET_CODE = "ColorsetCode";

    // The record of a model ("Stat" + code + sub code) for the controller. Raises
    // ClassNotFoundException for a model code without a record class.
    static std::unique_ptr<AbPrnStat> newInstance(AbPrnStatControler& controler, const QString& code,
                                                  const QString& subCode);
    static QString getClassName(const QString& code, const QString& subCode);

    virtual ~AbPrnStat();
    AbPrnStat& operator=(const AbPrnStat&) = delete;

    // An independent copy: its own arrays and ink slots; the controller is shared. A model's
    // class copies itself; here a plain record of the same values.
    virtual std::unique_ptr<AbPrnStat> clone() const;

    // --- readiness
    virtual bool isStatusReady() const;
    virtual void setStatusReady(bool ready);

    // --- plain values
    virtual qint32 getEngineStatus() const;
    virtual QString getCommandString() const;
    virtual QString getCommandVersionString() const;
    virtual QString getEngineVersionString() const;
    virtual QString getStatusVersionString() const;
    virtual QString getMakerString() const;
    virtual QString getModelString() const;
    virtual QString getPrinterName() const;
    virtual qint32 getErrorCode() const;
    virtual QString getErrorHistory(int index) const;
    virtual qint32 getFilledCount() const;
    // Media width and length in mm as the printer reports them.
    virtual qint64 getScan() const;
    virtual qint64 getFeed() const;
    virtual qint32 getMediaCount() const;
    virtual qint32 getScanOrg() const;
    virtual qint32 getLeftOrg() const;
    virtual qint32 getRigthMediaWidth() const;
    virtual qint64 getResidual() const;
    // The duplex print mode and the scan width of duplex printing in mm.
    virtual qint32 getDuplexPrintMode() const;
    virtual qint64 getmmDuplexPrintScan() const;
    // By index.
    virtual qint32 getColorsetCode(int inkset) const;
    virtual qint32 getInktypeCode(int inkset) const;
    virtual QString getInksetName(int inkset) const;
    // A copy of the slot; null outside the slots.
    virtual std::unique_ptr<InkStat> getInkStat(int slot) const;
    virtual qint32 getHeaterTemp(int heater) const;
    virtual qint32 getHeaterStatus(int heater) const;
    int getInksetCount() const;
    int getInkSlotCount() const;

    // The LED-pointer points with x and y exchanged: x is the stored y and y the stored x.
    virtual QPoint getmmP1Point() const;
    virtual QPoint getmmP2Point() const;

    // --- display texts (following the unit setting and the localisation)
    virtual QString getEngineStatusString() const;
    virtual QString getHeaterStatusString(int heater) const;
    virtual QString getWiperStatusString() const;
    virtual QString getHeadGapString() const;
    virtual QString getThicknessString() const;
    virtual QString getLifeString() const;
    virtual QString getPrintLengthString() const;
    virtual QString getResidualString() const;
    virtual QString getPrintedAreaString() const;
    virtual QString getScanCountString() const;
    virtual QString getWipingCountString() const;
    virtual QString getRubbingCountString() const;

    // --- change tests against another record (the snapshot); each is true when that kind of
    // status differs, and true at once when there is no other record. An unset text of the
    // other record never counts as a change; the operating time is not compared; values that
    // cannot be compared (an undefined head gap or remaining cc) count as changed.
    virtual bool isVersionStatusChanged(const AbPrnStat* other) const;
    virtual bool isGeneralStatusChanged(const AbPrnStat* other) const;
    virtual bool isInkStatusChanged(const AbPrnStat* other) const;
    virtual bool isMediaStatusChanged(const AbPrnStat* other) const;
    virtual bool isHeaterStatusChanged(const AbPrnStat* other) const;
    virtual bool isAreaStatusChanged(const AbPrnStat* other) const;
    virtual bool isDupulexStatusChanged(const AbPrnStat* other) const;

    // --- filled by the binding during a reading
    virtual void notifyLiteralStatus(const QString& statusVersion, const QString& maker, const QString& model,
                                     const QString& engineVersion, const QString& command,
                                     const QString& commandVersion);
    virtual void notifyGeneralStatus(qint32 status, qint32 error, const QString& history1, const QString& history2,
                                     const QString& history3, const QString& history4, qint64 printLength,
                                     qint64 life, qint64 scans, qint64 printedArea, qint32 wiper, qint32 wipings,
                                     qint32 rubbings, float headGap, qint32 filled, const QString& printerName);
    virtual void notifyMediaStatus(qint64 width, qint64 length, float thickness, qint32 count, qint32 scanOrg,
                                   qint32 validRight, qint32 leftOrg, qint64 residual);
    virtual void notifyHeaterStatus(qint32 heater, qint32 temperature, qint32 state);
    virtual void notifyInkStatus(qint32 slot, qint32 inkType, qint32 inkColor, qint32 maker, qint32 version,
                                 const QString& lotNo, qint32 limitYear, qint32 limitMonth, qint32 capacity,
                                 qint64 serial, qint32 write, qint32 illuminant, qint32 icInfo, qint32 exchanges);
    virtual void notifyInkRemain(qint32 slot, qint32 percent, float cc, qint64 shots);
    // A new inkset name also takes the inkset's ink type and colourset codes from the
    // controller's inkset rows; a failed lookup keeps the codes. The name already held (or a
    // null name) changes nothing and asks nothing.
    virtual void notifyInkset(qint32 index, const QString& name);
    virtual void notifyAreaStatus(qint32 p1x, qint32 p1y, qint32 p2x, qint32 p2y);
    virtual void notifyDuplexStatus(qint32 mode, qint64 scan);

    // Back to the empty state: not ready, every text empty, every number 0, the residual and
    // the four points -1, every ink slot reset.
    virtual void resetStatus();

    AbPrnStatControler* getControler() const { return i_ctlrStat; }

protected:
    explicit AbPrnStat(AbPrnStatControler& controler);
    // The copy of clone().
    AbPrnStat(const AbPrnStat& other);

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
    qint64 i_mmResidual = 0;

    QList<qint32> i_tmpHeater_a;
    QList<qint32> i_statHeater_a;

    qint32 i_mmP1x = POINT_UNKNOWN;
    qint32 i_mmP1y = POINT_UNKNOWN;
    qint32 i_mmP2x = POINT_UNKNOWN;
    qint32 i_mmP2y = POINT_UNKNOWN;

    qint32 i_DuplexMode = 0;
    qint64 i_mmDuplexScan = 0;
};

} // namespace rip
