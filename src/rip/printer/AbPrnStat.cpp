/*
 * Holds the last status reported for one printer and tells which groups of it differ from an
 * earlier copy. The notify methods overwrite one group of values, and the getters and display
 * texts read the same fields, with i_lock taken around the access. The change tests treat their
 * argument as the snapshot, such as one made by clone, and the record itself as the live state, so
 * swapping the two can change the answer. The lists get their lengths in the constructor and keep
 * them, so indexes from outside are checked against them.
 */
#include "rip/printer/AbPrnStat.h"

#include "cmn/util/ObjectUtil.h"
#include "rip/db/DbRecords.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/ModelStat.h"
#include "rip/unit/UnitUtil.h"

#include <QMutexLocker>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// An index out of range gives none, so a getter asked for an absent inkset or heater answers 0 or
// a null text.
template <class T>
T at(const QList<T>& list, int index, T none = T())
{
    return index >= 0 && index < list.size() ? list.at(index) : none;
}

template <class T>
bool inside(const QList<T>& list, int index)
{
    return index >= 0 && index < list.size();
}

// The locks of two records, taken in one order whatever the order of the arguments.
class PairLock final {
public:
    // Two threads comparing the same pair in opposite directions, a with b and b with a, both lock
    // the same mutex first and so cannot block each other. A record compared with itself passes
    // one mutex twice, which a recursive mutex allows.
    PairLock(QRecursiveMutex& a, QRecursiveMutex& b) : i_first(&a < &b ? a : b), i_second(&a < &b ? b : a)
    {
        i_first.lock();
        i_second.lock();
    }
    ~PairLock()
    {
        i_second.unlock();
        i_first.unlock();
    }
    // A copy would unlock both mutexes a second time.
    PairLock(const PairLock&) = delete;
    PairLock& operator=(const PairLock&) = delete;

private:
    QRecursiveMutex& i_first;
    QRecursiveMutex& i_second;
};

// An unset text of the snapshot never counts as a change.
bool textChanged(const QString& snapshot, const QString& live)
{
    // A null snapshot against a live "1.00" is no change; an empty snapshot against "1.00" is one.
    // An empty snapshot against a null live text is no change, because Qt's comparison treats null
    // and empty as equal.
    return !snapshot.isNull() && snapshot != live;
}

} // namespace

QString AbPrnStat::getClassName(const QString& code, const QString& subCode)
{
    return L(CLASS_PREFIX) + code + subCode;
}

std::unique_ptr<AbPrnStat> AbPrnStat::newInstance(AbPrnStatControler& controler, const QString& code,
                                                  const QString& subCode)
{
    // The test takes the bare code, while the exception carries the prefixed name of getClassName.
    // Testing first means that no ModelStat is built for an unknown code.
    if (!ModelStat::isModelClass(code + subCode))
        throw ClassNotFoundException(getClassName(code, subCode));
    return std::make_unique<ModelStat>(controler, code + subCode);
}

// The lists get their full length here and are later written only by index. A negative count from
// the controller is taken as 0, which gives an empty list whose indexes all fail the range checks.
// The controller is kept as a bare pointer and used again in notifyInkset, so it must outlive the
// record and its clones.
AbPrnStat::AbPrnStat(AbPrnStatControler& controler) : i_ctlrStat(&controler)
{
    const int inksets = qMax(0, controler.getMaxInksetCount());
    const int slotCount = qMax(0, controler.getInkSlotCount());
    for (int i = 0; i < HISTORY_COUNT; ++i)
        i_sErrHis.append(QString());
    for (int i = 0; i < inksets; ++i) {
        i_sInkType_a.append(QString());
        i_cdInktype_a.append(0);
        i_cdColorset_a.append(0);
    }
    for (int i = 0; i < slotCount; ++i)
        i_statInk_a.append(InkStat());
    for (int i = 0; i < HEATER_COUNT; ++i) {
        i_tmpHeater_a.append(0);
        i_statHeater_a.append(0);
    }
}

// A mutex cannot be copied, so the fields are copied by hand while the other record is locked, and
// the copy gets an i_lock of its own. A field added to the class needs a line here as well;
// without it a clone would not carry the value, and a change test reading it would compare against
// the wrong state.
AbPrnStat::AbPrnStat(const AbPrnStat& other)
{
    QMutexLocker lock(&other.i_lock);
    i_ctlrStat = other.i_ctlrStat;
    i_bGotStatus = other.i_bGotStatus;
    i_sStatVer = other.i_sStatVer;
    i_sMaker = other.i_sMaker;
    i_sModel = other.i_sModel;
    i_sEngVer = other.i_sEngVer;
    i_sVxl = other.i_sVxl;
    i_sVxlVer = other.i_sVxlVer;
    i_cdStat = other.i_cdStat;
    i_cdErr = other.i_cdErr;
    i_sErrHis = other.i_sErrHis;
    i_lenPrint = other.i_lenPrint;
    i_secLife = other.i_secLife;
    i_nuScan = other.i_nuScan;
    i_smPrint = other.i_smPrint;
    i_cdWiper = other.i_cdWiper;
    i_nuWiping = other.i_nuWiping;
    i_nuRubbing = other.i_nuRubbing;
    i_mmHeadGap = other.i_mmHeadGap;
    i_nuFilled = other.i_nuFilled;
    i_sPrinter = other.i_sPrinter;
    i_sInkType_a = other.i_sInkType_a;
    i_cdInktype_a = other.i_cdInktype_a;
    i_cdColorset_a = other.i_cdColorset_a;
    i_statInk_a = other.i_statInk_a;
    i_mmScan = other.i_mmScan;
    i_mmFeed = other.i_mmFeed;
    i_mmThick = other.i_mmThick;
    i_nuMedia = other.i_nuMedia;
    i_mmOrg = other.i_mmOrg;
    i_mmValidAreaR = other.i_mmValidAreaR;
    i_mmOrgPosL = other.i_mmOrgPosL;
    i_mmResidual = other.i_mmResidual;
    i_tmpHeater_a = other.i_tmpHeater_a;
    i_statHeater_a = other.i_statHeater_a;
    i_mmP1x = other.i_mmP1x;
    i_mmP1y = other.i_mmP1y;
    i_mmP2x = other.i_mmP2x;
    i_mmP2y = other.i_mmP2y;
    i_DuplexMode = other.i_DuplexMode;
    i_mmDuplexScan = other.i_mmDuplexScan;
    // Qt's lists share their storage until written: a copy must hold ink slots of its own, so
    // that comparing it with the original compares two slots (an undefined remaining cc then
    // differs), not one slot with itself.
    i_statInk_a.detach();
}

AbPrnStat::~AbPrnStat() = default;

// The result is a plain AbPrnStat built from the base part, even when the record is a ModelStat.
// The copy constructor takes the lock, so none is needed here.
std::unique_ptr<AbPrnStat> AbPrnStat::clone() const
{
    return std::unique_ptr<AbPrnStat>(new AbPrnStat(*this));
}

// --- readiness

bool AbPrnStat::isStatusReady() const
{
    QMutexLocker lock(&i_lock);
    return i_bGotStatus;
}

// None of the notify methods touches this flag, so the caller decides when the stored groups make
// up a usable status. resetStatus clears it.
void AbPrnStat::setStatusReady(bool ready)
{
    QMutexLocker lock(&i_lock);
    i_bGotStatus = ready;
}

// --- plain values

#define ABPRNSTAT_GETTER(type, name, field)                                                                          \
    type AbPrnStat::name() const                                                                                     \
    {                                                                                                                \
        QMutexLocker lock(&i_lock);                                                                                  \
        return field;                                                                                                \
    }
// Each getter locks for one value only, so two calls in a row may fall on either side of a notify.
// Values that must belong together are better read from a clone, which is copied under a single
// lock.
ABPRNSTAT_GETTER(qint32, getEngineStatus, i_cdStat)
ABPRNSTAT_GETTER(QString, getCommandString, i_sVxl)
ABPRNSTAT_GETTER(QString, getCommandVersionString, i_sVxlVer)
ABPRNSTAT_GETTER(QString, getEngineVersionString, i_sEngVer)
ABPRNSTAT_GETTER(QString, getStatusVersionString, i_sStatVer)
ABPRNSTAT_GETTER(QString, getMakerString, i_sMaker)
ABPRNSTAT_GETTER(QString, getModelString, i_sModel)
ABPRNSTAT_GETTER(QString, getPrinterName, i_sPrinter)
ABPRNSTAT_GETTER(qint32, getErrorCode, i_cdErr)
ABPRNSTAT_GETTER(qint32, getFilledCount, i_nuFilled)
ABPRNSTAT_GETTER(qint64, getScan, i_mmScan)
ABPRNSTAT_GETTER(qint64, getFeed, i_mmFeed)
ABPRNSTAT_GETTER(qint32, getMediaCount, i_nuMedia)
ABPRNSTAT_GETTER(qint32, getScanOrg, i_mmOrg)
ABPRNSTAT_GETTER(qint32, getLeftOrg, i_mmOrgPosL)
ABPRNSTAT_GETTER(qint32, getRigthMediaWidth, i_mmValidAreaR)
ABPRNSTAT_GETTER(qint64, getResidual, i_mmResidual)
ABPRNSTAT_GETTER(qint32, getDuplexPrintMode, i_DuplexMode)
ABPRNSTAT_GETTER(qint64, getmmDuplexPrintScan, i_mmDuplexScan)
#undef ABPRNSTAT_GETTER

QString AbPrnStat::getErrorHistory(int index) const
{
    // Index 0 is the entry that notifyGeneralStatus received as history1; an index outside the
    // list gives a null text.
    QMutexLocker lock(&i_lock);
    return at(i_sErrHis, index);
}

qint32 AbPrnStat::getColorsetCode(int inkset) const
{
    QMutexLocker lock(&i_lock);
    return at(i_cdColorset_a, inkset);
}

qint32 AbPrnStat::getInktypeCode(int inkset) const
{
    QMutexLocker lock(&i_lock);
    return at(i_cdInktype_a, inkset);
}

QString AbPrnStat::getInksetName(int inkset) const
{
    QMutexLocker lock(&i_lock);
    return at(i_sInkType_a, inkset);
}

std::unique_ptr<InkStat> AbPrnStat::getInkStat(int slot) const
{
    QMutexLocker lock(&i_lock);
    // The slot is cloned under the lock, so the caller owns a state that later notify calls do not
    // alter. Callers must expect null for a slot number outside the list.
    if (!inside(i_statInk_a, slot))
        return nullptr;
    return i_statInk_a.at(slot).clone();
}

qint32 AbPrnStat::getHeaterTemp(int heater) const
{
    QMutexLocker lock(&i_lock);
    return at(i_tmpHeater_a, heater);
}

qint32 AbPrnStat::getHeaterStatus(int heater) const
{
    QMutexLocker lock(&i_lock);
    return at(i_statHeater_a, heater);
}

int AbPrnStat::getInksetCount() const
{
    QMutexLocker lock(&i_lock);
    // Counts the places made by the constructor, whether or not a name has arrived for them.
    return int(i_sInkType_a.size());
}

int AbPrnStat::getInkSlotCount() const
{
    QMutexLocker lock(&i_lock);
    return int(i_statInk_a.size());
}

QPoint AbPrnStat::getmmP1Point() const
{
    QMutexLocker lock(&i_lock);
    // The coordinates change places: after notifyAreaStatus(10, 20, 30, 40) this point has x() 20
    // and y() 10, and that of getmmP2Point has x() 40 and y() 30.
    return QPoint(i_mmP1y, i_mmP1x);
}

QPoint AbPrnStat::getmmP2Point() const
{
    QMutexLocker lock(&i_lock);
    return QPoint(i_mmP2y, i_mmP2x);
}

// --- display texts

QString AbPrnStat::getEngineStatusString() const { return PrnStatLiteral::getEngineStatus(getEngineStatus()); }
// No lock is taken here: getHeaterStatus takes it for the read, and the code is turned into text
// afterwards. A heater number outside the list gives the text of code 0.
QString AbPrnStat::getHeaterStatusString(int heater) const
{
    return PrnStatLiteral::getHeaterStatus(getHeaterStatus(heater));
}

QString AbPrnStat::getWiperStatusString() const
{
    // The field is read directly and not through a locking getter, so the lock has to be taken
    // here. The same holds for the texts below.
    QMutexLocker lock(&i_lock);
    return PrnStatLiteral::getWiperStatus(i_cdWiper);
}

QString AbPrnStat::getHeadGapString() const
{
    QMutexLocker lock(&i_lock);
    return UnitUtil::getThicknessString(i_mmHeadGap);
}

QString AbPrnStat::getThicknessString() const
{
    QMutexLocker lock(&i_lock);
    return UnitUtil::getThicknessString(i_mmThick);
}

QString AbPrnStat::getLifeString() const
{
    QMutexLocker lock(&i_lock);
    return UnitUtil::getPassedTimeString(i_secLife);
}

QString AbPrnStat::getPrintLengthString() const
{
    QMutexLocker lock(&i_lock);
    return UnitUtil::getMediaLengthString(i_lenPrint);
}

QString AbPrnStat::getResidualString() const
{
    QMutexLocker lock(&i_lock);
    return UnitUtil::getMediaResidualString(i_mmResidual);
}

QString AbPrnStat::getPrintedAreaString() const
{
    QMutexLocker lock(&i_lock);
    return UnitUtil::getAreaSizeString(double(i_smPrint));
}

QString AbPrnStat::getScanCountString() const
{
    QMutexLocker lock(&i_lock);
    return UnitUtil::getTimesString(i_nuScan);
}

QString AbPrnStat::getWipingCountString() const
{
    QMutexLocker lock(&i_lock);
    return UnitUtil::getTimesString(qint64(i_nuWiping));
}

QString AbPrnStat::getRubbingCountString() const
{
    QMutexLocker lock(&i_lock);
    return UnitUtil::getTimesString(qint64(i_nuRubbing));
}

// --- change tests

bool AbPrnStat::isVersionStatusChanged(const AbPrnStat* other) const
{
    // Without a snapshot everything counts as changed, so a first comparison reports the group.
    // The test has to come before the locking, which needs the other record's mutex; the other
    // change tests do the same.
    if (other == nullptr)
        return true;
    const PairLock lock(i_lock, other->i_lock);
    return textChanged(other->i_sStatVer, i_sStatVer) || textChanged(other->i_sMaker, i_sMaker) ||
           textChanged(other->i_sModel, i_sModel) || textChanged(other->i_sEngVer, i_sEngVer) ||
           textChanged(other->i_sVxl, i_sVxl) || textChanged(other->i_sVxlVer, i_sVxlVer);
}

// The life time is not compared, so a record that differs in i_secLife alone counts as unchanged.
// i_nuFilled arrives with the general status but is compared in isInkStatusChanged.
bool AbPrnStat::isGeneralStatusChanged(const AbPrnStat* other) const
{
    if (other == nullptr)
        return true;
    const PairLock lock(i_lock, other->i_lock);
    // An undefined head gap never equals anything, itself included.
    if (i_cdStat != other->i_cdStat || i_cdErr != other->i_cdErr || i_lenPrint != other->i_lenPrint ||
        i_nuScan != other->i_nuScan || i_smPrint != other->i_smPrint || i_cdWiper != other->i_cdWiper ||
        i_nuWiping != other->i_nuWiping || i_nuRubbing != other->i_nuRubbing || !(i_mmHeadGap == other->i_mmHeadGap))
        return true;
    // The name goes through ObjectUtil::equals and not textChanged, so the exemption for an unset
    // snapshot text is not applied here.
    if (!cmn::ObjectUtil::equals(i_sPrinter, other->i_sPrinter))
        return true;
    for (int i = 0; i < i_sErrHis.size(); ++i) {
        // An entry the snapshot lacks reads as null through at and so does not count as a change.
        if (textChanged(at(other->i_sErrHis, i), i_sErrHis.at(i)))
            return true;
    }
    return false;
}

bool AbPrnStat::isInkStatusChanged(const AbPrnStat* other) const
{
    if (other == nullptr)
        return true;
    const PairLock lock(i_lock, other->i_lock);
    if (i_nuFilled != other->i_nuFilled)
        return true;
    // The ink type and colorset codes are not compared: notifyInkset writes them only along with a
    // new name, and the name is compared here.
    for (int i = 0; i < i_sInkType_a.size(); ++i) {
        if (textChanged(at(other->i_sInkType_a, i), i_sInkType_a.at(i)))
            return true;
    }
    // Equal lengths are needed before the loop, which reads the same index in both lists without a
    // further check.
    if (i_statInk_a.size() != other->i_statInk_a.size())
        return true;
    for (int i = 0; i < i_statInk_a.size(); ++i) {
        if (!i_statInk_a.at(i).equals(&other->i_statInk_a.at(i)))
            return true;
    }
    return false;
}

bool AbPrnStat::isMediaStatusChanged(const AbPrnStat* other) const
{
    if (other == nullptr)
        return true;
    const PairLock lock(i_lock, other->i_lock);
    // With NaN as the thickness in either record the equality is false, so the test reports a
    // change each time, just as for the head gap.
    return i_mmScan != other->i_mmScan || i_mmFeed != other->i_mmFeed || i_nuMedia != other->i_nuMedia ||
           i_mmOrg != other->i_mmOrg || i_mmValidAreaR != other->i_mmValidAreaR || i_mmOrgPosL != other->i_mmOrgPosL ||
           !(i_mmThick == other->i_mmThick) || i_mmResidual != other->i_mmResidual;
}

bool AbPrnStat::isHeaterStatusChanged(const AbPrnStat* other) const
{
    if (other == nullptr)
        return true;
    const PairLock lock(i_lock, other->i_lock);
    for (int i = 0; i < i_tmpHeater_a.size(); ++i) {
        // A heater the snapshot lacks counts as changed, in contrast to a missing text. The range
        // test must come first, as at() requires a valid index.
        if (!inside(other->i_tmpHeater_a, i) || i_tmpHeater_a.at(i) != other->i_tmpHeater_a.at(i))
            return true;
    }
    for (int i = 0; i < i_statHeater_a.size(); ++i) {
        if (!inside(other->i_statHeater_a, i) || i_statHeater_a.at(i) != other->i_statHeater_a.at(i))
            return true;
    }
    return false;
}

bool AbPrnStat::isAreaStatusChanged(const AbPrnStat* other) const
{
    if (other == nullptr)
        return true;
    const PairLock lock(i_lock, other->i_lock);
    // A snapshot taken after resetStatus holds POINT_UNKNOWN in all four coordinates, so the first
    // area reported with any other value shows as a change.
    return i_mmP1x != other->i_mmP1x || i_mmP1y != other->i_mmP1y || i_mmP2x != other->i_mmP2x ||
           i_mmP2y != other->i_mmP2y;
}

bool AbPrnStat::isDupulexStatusChanged(const AbPrnStat* other) const
{
    if (other == nullptr)
        return true;
    const PairLock lock(i_lock, other->i_lock);
    return i_DuplexMode != other->i_DuplexMode || i_mmDuplexScan != other->i_mmDuplexScan;
}

// --- notify operations

void AbPrnStat::notifyLiteralStatus(const QString& statusVersion, const QString& maker, const QString& model,
                                    const QString& engineVersion, const QString& command,
                                    const QString& commandVersion)
{
    // All six texts change under one lock, so a clone never mixes an old maker with a new model. A
    // null text is stored as it is; once in a snapshot, it makes textChanged pass over that text.
    QMutexLocker lock(&i_lock);
    i_sStatVer = statusVersion;
    i_sMaker = maker;
    i_sModel = model;
    i_sEngVer = engineVersion;
    i_sVxl = command;
    i_sVxlVer = commandVersion;
}

void AbPrnStat::notifyGeneralStatus(qint32 status, qint32 error, const QString& history1, const QString& history2,
                                    const QString& history3, const QString& history4, qint64 printLength, qint64 life,
                                    qint64 scans, qint64 printedArea, qint32 wiper, qint32 wipings, qint32 rubbings,
                                    float headGap, qint32 filled, const QString& printerName)
{
    QMutexLocker lock(&i_lock);
    i_cdStat = status;
    i_cdErr = error;
    const QString history[HISTORY_COUNT] = {history1, history2, history3, history4};
    // history1 lands at index 0 and history4 at index 3; the second bound keeps the writes inside
    // the list.
    for (int i = 0; i < HISTORY_COUNT && i < i_sErrHis.size(); ++i)
        i_sErrHis[i] = history[i];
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

void AbPrnStat::notifyHeaterStatus(qint32 heater, qint32 temperature, qint32 state)
{
    QMutexLocker lock(&i_lock);
    // One check covers both lists, since the constructor gives them the same length. A heater
    // number outside them is ignored without notice.
    if (!inside(i_tmpHeater_a, heater))
        return;
    i_tmpHeater_a[heater] = temperature;
    i_statHeater_a[heater] = state;
}

void AbPrnStat::notifyInkStatus(qint32 slot, qint32 inkType, qint32 inkColor, qint32 maker, qint32 version,
                                const QString& lotNo, qint32 limitYear, qint32 limitMonth, qint32 capacity,
                                qint64 serial, qint32 write, qint32 illuminant, qint32 icInfo, qint32 exchanges)
{
    QMutexLocker lock(&i_lock);
    if (!inside(i_statInk_a, slot))
        return;
    // The reference stays valid because the list is not resized while the lock is held. The
    // remaining ink is not set here but in notifyInkRemain; the two may come in either order, and
    // each marks the slot as reported.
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
    ink.setReported();
}

void AbPrnStat::notifyInkRemain(qint32 slot, qint32 percent, float cc, qint64 shots)
{
    QMutexLocker lock(&i_lock);
    if (!inside(i_statInk_a, slot))
        return;
    InkStat& ink = i_statInk_a[slot];
    ink.setRemainPercent(percent);
    ink.setRemainCc(cc);
    ink.setShot(shots);
    ink.setReported();
}

void AbPrnStat::notifyInkset(qint32 index, const QString& name)
{
    QMutexLocker lock(&i_lock);
    // The name acts as the key: a null or unchanged one ends here, so the controller is asked only
    // when the inkset has a new name.
    if (!inside(i_sInkType_a, index) || name.isNull() || name == i_sInkType_a.at(index))
        return;
    i_sInkType_a[index] = name;
    DbRecords rows;
    // i_lock stays held during the lookup, so other threads cannot see the new name before the
    // lookup has ended. Being recursive, the mutex still lets this thread read the record from
    // within the call. The row count is tested as well because success alone does not promise a
    // row to read.
    if (i_ctlrStat != nullptr && i_ctlrStat->getStatusInkset(name, rows) && rows.size() > 0) {
        i_cdInktype_a[index] = rows.getRecord().getInteger(L(COL_INK_TYPE_CODE));
        i_cdColorset_a[index] = rows.getRecord().getInteger(L(COL_COLORSET_CODE));
    }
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

// Returns to the state before any report while keeping the lengths of the lists. The readiness
// flag falls under the same lock as the values, so no reader finds it still set over emptied
// fields.
void AbPrnStat::resetStatus()
{
    QMutexLocker lock(&i_lock);
    // The texts become empty, not null, so a snapshot taken after a reset does register the first
    // text that arrives; textChanged would pass over a null one.
    const QString empty(QLatin1String(""));
    i_bGotStatus = false;
    i_sStatVer = i_sMaker = i_sModel = i_sEngVer = i_sVxl = i_sVxlVer = i_sPrinter = empty;
    for (QString& h : i_sErrHis)
        h = empty;
    // Names and codes have to be cleared together. If a name stayed, the next notifyInkset with
    // the same name would return early and leave both codes at 0.
    for (QString& s : i_sInkType_a)
        s = empty;
    i_cdStat = i_cdErr = 0;
    i_lenPrint = i_secLife = i_nuScan = i_smPrint = 0;
    i_cdWiper = i_nuWiping = i_nuRubbing = 0;
    i_mmHeadGap = 0.0f;
    i_nuFilled = 0;
    for (qint32& c : i_cdInktype_a)
        c = 0;
    for (qint32& c : i_cdColorset_a)
        c = 0;
    i_mmScan = i_mmFeed = 0;
    i_mmThick = 0.0f;
    i_nuMedia = i_mmOrg = i_mmValidAreaR = i_mmOrgPosL = 0;
    // The residual and, further down, the four point coordinates go to a named constant for an
    // unknown value, while the other numbers go to 0.
    i_mmResidual = RESIDUAL_UNKNOWN;
    for (qint32& t : i_tmpHeater_a)
        t = 0;
    for (qint32& s : i_statHeater_a)
        s = 0;
    i_DuplexMode = 0;
    i_mmDuplexScan = 0;
    i_mmP1x = i_mmP1y = i_mmP2x = i_mmP2y = POINT_UNKNOWN;
    // The slots are reset in place. Clones hold slots of their own, so a snapshot taken earlier
    // keeps its ink values and the reset can show up in isInkStatusChanged.
    for (InkStat& ink : i_statInk_a)
        ink.resetStatus();
}

} // namespace rip
