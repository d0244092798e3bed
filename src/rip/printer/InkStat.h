#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace rip {

// One ink slot of a printer as the printer last reported it. A new slot has every number 0
// and no lot number; its first reset gives it the empty lot number. A slot the printer has not
// reported since the record was made or reset is not one of the printer's own (isReported).
class InkStat final {
public:
    InkStat() = default;

    void setRemainPercent(qint32 v) { i_pctRemain = v; }
    void setShot(qint64 v) { i_nuShot = v; }
    void setSerial(qint64 v) { i_numSerial = v; }
    void setExchange(qint32 v) { i_nuExchange = v; }
    void setInkType(qint32 v) { i_inkType = v; }
    void setInkColor(qint32 v) { i_inkColor = v; }
    void setMaker(qint32 v) { i_infoMaker = v; }
    void setVersion(qint32 v) { i_inkVer = v; }
    void setLotNo(const QString& v) { i_sLotNo = v; }
    void setLimitYear(qint32 v) { i_limitYear = v; }
    void setLimitMonth(qint32 v) { i_limitMonth = v; }
    void setCapacity(qint32 v) { i_inkCapacity = v; }
    void setWrite(qint32 v) { i_infoWrite = v; }
    void setIlluminant(qint32 v) { i_infoIlluminant = v; }
    void setRemainCc(float v) { i_inkRemain = v; }
    void setIcInfo(qint32 v) { i_infoIC = v; }
    void setReported() { i_bReported = true; }

    qint32 getPctRemain() const { return i_pctRemain; }
    qint32 getInkColor() const { return i_inkColor; }
    float getInkRemain() const { return i_inkRemain; }
    qint32 getInkCapacity() const { return i_inkCapacity; }
    // A cartridge with a chip reports its capacity.
    bool isIcCartridge() const { return i_inkCapacity != 0; }
    bool isReported() const { return i_bReported; }

    // Every number 0, the lot number empty.
    void resetStatus();
    // True for the same object; false for null; otherwise all sixteen values equal: the lot
    // numbers as texts (an unset one only equal to an unset one), the remaining cc as floating
    // values (so an undefined value is never equal).
    bool equals(const InkStat* other) const;
    std::unique_ptr<InkStat> clone() const { return std::make_unique<InkStat>(*this); }

private:
    qint32 i_pctRemain = 0;
    qint64 i_nuShot = 0;
    qint64 i_numSerial = 0;
    qint32 i_nuExchange = 0;
    qint32 i_inkType = 0;
    qint32 i_inkColor = 0;
    qint32 i_infoMaker = 0;
    qint32 i_inkVer = 0;
    QString i_sLotNo;
    qint32 i_limitYear = 0;
    qint32 i_limitMonth = 0;
    qint32 i_inkCapacity = 0;
    qint32 i_infoWrite = 0;
    qint32 i_infoIlluminant = 0;
    float i_inkRemain = 0.0f;
    qint32 i_infoIC = 0;
    bool i_bReported = false;
};

} // namespace rip
