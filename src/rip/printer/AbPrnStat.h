#pragma once

#include <QtGlobal>

namespace rip {

class AbPrnStatControler;

// The last status read from one printer: one concrete class per model fills it from the
// printer's answers through the notify operations. Here: the media and duplex values that the
// print-area documents ask for.
class AbPrnStat {
public:
    virtual ~AbPrnStat() = default;

    // Media width and length in mm as the printer reports them.
    virtual qint64 getScan() const { return i_mmScan; }
    virtual qint64 getFeed() const { return i_mmFeed; }
    // The duplex print mode and the scan width of duplex printing in mm.
    virtual qint32 getDuplexPrintMode() const { return i_DuplexMode; }
    virtual qint64 getmmDuplexPrintScan() const { return i_mmDuplexScan; }

    virtual void notifyMediaStatus(qint64 width, qint64 length, float thickness, qint32 count, qint32 scanOrg,
                                   qint32 validRight, qint32 leftOrg, qint64 residual);
    virtual void notifyDuplexStatus(qint32 mode, qint64 scan);

protected:
    explicit AbPrnStat(AbPrnStatControler& controler) : i_ctlrStat(&controler) {}

    AbPrnStatControler* i_ctlrStat;
    qint64 i_mmScan = 0;
    qint64 i_mmFeed = 0;
    float i_mmThick = 0.0f;
    qint32 i_nuMedia = 0;
    qint32 i_mmOrg = 0;
    qint32 i_mmValidAreaR = 0;
    qint32 i_mmOrgPosL = 0;
    qint64 i_mmResidual = -1;
    qint32 i_DuplexMode = 0;
    qint64 i_mmDuplexScan = 0;
};

} // namespace rip
