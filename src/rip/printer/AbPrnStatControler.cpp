/*
 * Keeps the live status record of one printer up to date and tells listeners what changed. init
 * loads the environment, port and ink rows; a refresh then reads through i_procIo into i_statPrn,
 * and _checkStatusChange compares that with the snapshot i_statPrnBak, fires events and renews the
 * snapshot. Refreshes come from callers or from a timer thread that repeats refreshStatus. Four
 * locks split the work: i_lock covers readings and the change check, i_lockSnap the two record
 * pointers, i_lockLstnr the listener list, i_lockTimer the timer. Where both are held, i_lock is
 * taken before i_lockSnap, an order to keep. init has to come first, as a refresh without a port
 * controller reads nothing.
 */
#include "rip/printer/AbPrnStatControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dll/PrnStatIo.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/port/PortControler.h"
#include "rip/port/PortControlers.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/IfPrnStatListener.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/printer/PrnStatEvent.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/XmlEnv.h"

#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <chrono>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Works on the exception in flight, so it may be called from a catch block only. Its result
// becomes the return value of the operation that failed.
bool handled() { return SimpleExceptionHandler::getInstance().handleCurrentException(); }

// One factor for all controllers of the process; atomic, as it can be set while another thread
// starts a timer.
std::atomic<double> c_timeScale{1.0};

// Example: 10000 ms at scale 0.5 gives 5000 ms. The floor of 1 ms keeps a tiny scale from giving a
// period of 0, with which the timer loop would hardly wait at all.
std::chrono::milliseconds scaled(qint64 msec)
{
    return std::chrono::milliseconds(qMax<qint64>(1, qint64(double(msec) * c_timeScale.load())));
}

} // namespace

AbPrnStatControler::AbPrnStatControler() = default;

AbPrnStatControler::AbPrnStatControler(qint32 printerNo)
    : i_nmPrn(printerNo), i_procIo(std::make_unique<PrnStatIo>(printerNo))
{
}

// The timer thread works on this object's members, so it is stopped before they are destroyed.
AbPrnStatControler::~AbPrnStatControler()
{
    stopPeriodicalUpdate();
}

// False means that status is off for this printer. Database problems are queued as texts for
// showInitMessages instead of being raised; a missing printer goes through the catch block.
bool AbPrnStatControler::init()
{
    QMutexLocker lock(&i_lock);
    try {
        AbModelControler* models = Controlers::getModelControler();
        std::shared_ptr<PrinterEnv> printer = models ? models->getPrinter(i_nmPrn) : nullptr;
        if (!printer)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no printer %1").arg(i_nmPrn));
        i_envPrn = printer;
        i_envApp = printer->getAppEnvClone();
        i_ctlrPort = PortControlers::getInstance().getControler(i_nmPrn);
        i_propModel = models->getModelProperty(*printer);
        i_propSetup = printer->getPropSetup();

        // The model's ink slots and inksets. A database that does not answer, or knows nothing
        // of the model, is shown; status stays off for this printer, the program goes on.
        MsgLocalizer& texts = MsgLocalizer::getInstance();
        ProfileDbAccess& db = ProfileDbAccess::getInstance();
        DbRecords slotRows;
        // The order of the tests matters: selectInkSlot dereferences i_envApp, and slotRows has a
        // meaningful size only after the query succeeded.
        if (!i_envApp || db.selectInkSlot(*i_envApp, slotRows) != ProfileDbAccess::NATIVE_SUCCESS) {
            _addInitMessage(texts.getString(L(MSG_NATIVE)));
            i_bStatusDisabled = true;
        } else if (slotRows.size() == 0) {
            _addInitMessage(texts.getFormatString(L(MSG_NO_MODEL), printer->getModel()));
            i_bStatusDisabled = true;
        } else {
            // Has to be stored before the record is made below: the record's arrays take their
            // sizes from the counts in this row, and an existing record is not made again.
            i_rcrdInkslot = slotRows.getRecord();
            i_bInkslot = true;
            DbRecords inksets;
            if (db.enumInkset(*i_envApp, inksets) != ProfileDbAccess::NATIVE_SUCCESS) {
                _addInitMessage(texts.getString(L(MSG_NATIVE)));
                i_bStatusDisabled = true;
            } else if (inksets.size() == 0) {
                _addInitMessage(texts.getFormatString(L(MSG_NO_INKSET), printer->getModel()));
                i_bStatusDisabled = true;
            } else {
                i_rcrdsInkset = inksets;
            }
        }
        // The record exists from the start, also for a printer registered after the registry.
        _checkStatusInstance();
        return !i_bStatusDisabled;
    } catch (...) {
        return handled();
    }
}

void AbPrnStatControler::_addInitMessage(const QString& text)
{
    QMutexLocker lock(&i_lock);
    i_sInitMsg_l.append(text);
}

// Takes the queued texts out under the lock and issues them after releasing it, so a message that
// waits for the user does not hold up a reading. A second call has nothing left to show.
void AbPrnStatControler::showInitMessages()
{
    QStringList texts;
    {
        QMutexLocker lock(&i_lock);
        texts.swap(i_sInitMsg_l);
    }
    for (const QString& text : std::as_const(texts))
        MsgIssue::error(text);
}

// Needs all three: a usable database answer in init, a port controller, and a port that reports
// status.
bool AbPrnStatControler::isStatusActive() const
{
    QMutexLocker lock(&i_lock);
    return !i_bStatusDisabled && i_ctlrPort != nullptr && i_ctlrPort->isStatusActive();
}

// --- the record

void AbPrnStatControler::_checkStatusInstance()
{
    // Makes the record once; later calls leave it alone, so pointers to it stay good while the
    // controller lives. If newInstance raises for an unknown model code, i_statPrn stays null and
    // the next call tries again.
    QMutexLocker lock(&i_lock);
    if (i_statPrn)
        return;
    try {
        if (!i_envPrn)
            return;
        std::shared_ptr<AbPrnStat> made(AbPrnStat::newInstance(*this, i_envPrn->getCode(), i_envPrn->getSubCode()));
        // The first snapshot is a copy of the still empty record, so the first change check
        // compares a reading with the empty state.
        std::shared_ptr<const AbPrnStat> copy(made->clone());
        // Both pointers change under i_lockSnap, because _liveRecord and getStatusSnapshot read
        // them without i_lock. The slower creation and copy are done before it is taken.
        QMutexLocker snap(&i_lockSnap);
        i_statPrn = made;
        i_statPrnBak = std::move(copy);
    } catch (...) {
        handled();
    }
}

// Takes i_lockSnap alone, so a display does not wait for printer I/O. The caller's shared pointer
// keeps its copy alive after a later check has replaced the snapshot.
std::shared_ptr<const AbPrnStat> AbPrnStatControler::getStatusSnapshot() const
{
    QMutexLocker lock(&i_lockSnap);
    return i_statPrnBak;
}

// --- readings

AbPrnStatControler::Reading AbPrnStatControler::_read(QWidget* component, const QString& modelCode,
                                                      AbPropOutPort& port, bool heaters, bool ledPointer,
                                                      int inkSlots, int maxInksets, int heaterCount)
{
    QMutexLocker lock(&i_lock);
    if (!i_procIo || !i_statPrn)
        return Reading::FAILED;
    // Stands for the one reading allowed at a time among the printers and is held until this
    // method returns. Without ownership the method leaves with BUSY before touching the record, so
    // the earlier values and the ready flag stay.
    const PrnStatControlers::StatusReading reading;
    if (!reading.isOwner())
        return Reading::BUSY;
    // The component is swapped for this reading only; both the normal path and the catch block put
    // the former one back.
    QWidget* const saved = i_procIo->getMessageComponent();
    try {
        i_procIo->setMessageComponent(component);
        const QString model = i_statPrn->getModelString();
        // The first flag is true only while the record has no model text, which is the case before
        // a first successful reading and after resetStatus.
        const int status =
            i_procIo->getRefreshedStatus(modelCode, port, *i_statPrn, model.isEmpty(), true, true, true, true, true,
                                         heaters, ledPointer, true, inkSlots, maxInksets, heaterCount);
        i_procIo->setMessageComponent(saved);
        const bool ok = status == AbRipNativeParent::NATIVE_SUCCESS;
        // _checkStatusChange relies on this flag: a record that is not ready is emptied there
        // before it is compared.
        i_statPrn->setStatusReady(ok);
        return ok ? Reading::DONE : Reading::FAILED;
    } catch (...) {
        i_procIo->setMessageComponent(saved);
        i_statPrn->setStatusReady(false);
        // An exception that handled() accepts counts as DONE, although the record is marked not
        // ready and is emptied at the next check.
        return handled() ? Reading::DONE : Reading::FAILED;
    }
}

// BUSY and FAILED both become false here; a caller that must tell them apart uses _read or
// _refresh.
bool AbPrnStatControler::_readStatus(QWidget* component, const QString& modelCode, AbPropOutPort& port, bool heaters,
                                     bool ledPointer, int inkSlots, int maxInksets, int heaterCount)
{
    return _read(component, modelCode, port, heaters, ledPointer, inkSlots, maxInksets, heaterCount) == Reading::DONE;
}

AbPrnStatControler::Reading AbPrnStatControler::_refresh(QWidget* component)
{
    // This lock is taken again by the methods called below and is often held by the caller
    // already, so i_lock must stay recursive.
    QMutexLocker lock(&i_lock);
    // A printer without active status has nothing to read, which counts as success and not as a
    // failure.
    if (!isStatusActive())
        return Reading::DONE;
    _checkStatusInstance();
    const std::shared_ptr<AbPropOutPort> port = i_ctlrPort->getCurrentPortProperty();
    if (!port || !i_envPrn || !i_propModel)
        return Reading::FAILED;
    // The count serves twice: above 0 it switches the heater part of the reading on, and it is
    // passed on as the number of heaters.
    const int heaterCount = i_propModel->getHeaterStatusCount();
    return _read(component, i_envPrn->getCode(), *port, heaterCount > 0,
                 i_propModel->getBoolean(L(AbPropModel::S_LED_POINTER)), getInkSlotCount(), getMaxInksetCount(),
                 heaterCount);
}

bool AbPrnStatControler::_refreshStatus(QWidget* component)
{
    return _refresh(component) == Reading::DONE;
}

// Starts over on a port: the record is emptied first, so no value of the former port survives and
// the model text is asked for again. Events follow only if the refresh succeeded.
bool AbPrnStatControler::_initPort()
{
    QMutexLocker lock(&i_lock);
    try {
        _checkStatusInstance();
        if (i_statPrn)
            i_statPrn->resetStatus();
        if (!_refreshStatus(nullptr))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("status of printer %1 not read").arg(i_nmPrn));
        _checkStatusChange();
        return true;
    } catch (...) {
        return handled();
    }
}

bool AbPrnStatControler::initPort()
{
    return _initPort();
}

bool AbPrnStatControler::refreshStatus(QWidget* component)
{
    QMutexLocker lock(&i_lock);
    // The check runs even when the refresh failed, so listeners learn that the values are gone.
    // After BUSY the record keeps its old values and ready flag.
    const bool ok = _refreshStatus(component);
    _checkStatusChange();
    return ok;
}

// The returned record still belongs to the controller and changes with the next reading. On
// failure the result is null and, unlike in refreshStatus, no change check runs.
AbPrnStat* AbPrnStatControler::getRefreshStatus(QWidget* component)
{
    QMutexLocker lock(&i_lock);
    if (!_refreshStatus(component))
        return nullptr;
    _checkStatusChange();
    return i_statPrn.get();
}

// A printer without active status counts as online. Advice is shown for a busy reading or an
// engine that is not remote; after a failed reading this method returns false without a message of
// its own.
bool AbPrnStatControler::isOnline(QWidget* component)
{
    if (!isStatusActive())
        return true;
    // Another printer's reading is short: wait for it instead of calling this printer offline.
    Reading reading = Reading::BUSY;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(BUSY_WAIT_MSEC);
    for (;;) {
        {
            // Locked for one attempt at a time, so other threads can use the controller during the
            // sleep between attempts. The deadline is tested after the attempt, so at least one is
            // made.
            QMutexLocker lock(&i_lock);
            reading = _refresh(component);
            _checkStatusChange();
        }
        if (reading != Reading::BUSY || std::chrono::steady_clock::now() >= deadline)
            break;
        QThread::msleep(BUSY_POLL_MSEC);
    }
    const QString name = i_envPrn ? i_envPrn->getPrinterName() : QString();
    if (reading == Reading::BUSY) {
        MsgIssue::advice(component, MsgLocalizer::getInstance().getFormatString(L(MSG_BUSY), name));
        return false;
    }
    if (reading == Reading::FAILED)
        return false;
    AbPrnStat* status = getStatus();
    if (status && PrnStatLiteral::isRemote(status->getEngineStatus()))
        return true;
    MsgIssue::advice(component, MsgLocalizer::getInstance().getFormatString(L(MSG_OFFLINE), name));
    return false;
}

// --- change check and events

void AbPrnStatControler::_checkStatusChange()
{
    QMutexLocker lock(&i_lock);
    _checkStatusInstance();
    if (!i_statPrn)
        return;
    // A record without a reading shows a printer without status.
    if (!i_statPrn->isStatusReady())
        i_statPrn->resetStatus();
    // Holding the shared pointer keeps the old values alive through all tests, even if a listener
    // starts a refresh that replaces the snapshot.
    const std::shared_ptr<const AbPrnStat> before = getStatusSnapshot();
    const AbPrnStat* old = before.get();
    if (i_statPrn->isVersionStatusChanged(old))
        _fireStatus(&IfPrnStatListener::versionStatusChanged);
    if (i_statPrn->isGeneralStatusChanged(old))
        _fireStatus(&IfPrnStatListener::generalStatusChanged);
    if (i_statPrn->isInkStatusChanged(old))
        _fireStatus(&IfPrnStatListener::inkStatusChanged);
    // Media and duplex changes go through their own fire operations, which adjust the twin-roll
    // margins before the listeners look at them.
    if (i_statPrn->isMediaStatusChanged(old))
        fireMediaStatusChanged();
    if (i_statPrn->isHeaterStatusChanged(old))
        _fireStatus(&IfPrnStatListener::heaterStatusChanged);
    if (i_statPrn->isAreaStatusChanged(old))
        _fireStatus(&IfPrnStatListener::areaStatusChanged);
    if (i_statPrn->isDupulexStatusChanged(old))
        fireDuplexStatusChanged();
    // Renewed after the last test; done earlier, the remaining tests would compare the record with
    // itself and miss changes. Cloning before taking i_lockSnap makes readers wait for no more
    // than a pointer move.
    std::shared_ptr<const AbPrnStat> copy(i_statPrn->clone());
    QMutexLocker snap(&i_lockSnap);
    i_statPrnBak = std::move(copy);
}

// Calls a copy of the list without the list lock, so a listener may add or remove listeners during
// the call. The latest added comes first: A, B, C are called as C, B, A. One removed during a
// round still gets that round's event, so it must live until the round ends.
void AbPrnStatControler::_fire(void (IfPrnStatListener::*operation)(const PrnStatEvent&), const PrnStatEvent& event)
{
    QList<IfPrnStatListener*> listeners;
    {
        QMutexLocker lock(&i_lockLstnr);
        listeners = i_lstnrStat_l;
    }
    for (auto it = listeners.crbegin(); it != listeners.crend(); ++it)
        ((*it)->*operation)(event);
}

// The event carries a plain pointer; the local shared pointer keeps the record alive until the
// last listener returns.
void AbPrnStatControler::_fireStatus(void (IfPrnStatListener::*operation)(const PrnStatEvent&))
{
    const std::shared_ptr<AbPrnStat> record = _liveRecord();
    _fire(operation, PrnStatEvent(record.get()));
}

// Uses the same listener operations as _fireStatus, but the event carries the setup property
// instead of the record.
void AbPrnStatControler::_fireSetup(void (IfPrnStatListener::*operation)(const PrnStatEvent&))
{
    _fire(operation, PrnStatEvent(i_propSetup.get()));
}

// Duplicates are kept: a listener added twice is called twice. The list does not own its
// listeners.
void AbPrnStatControler::addPrnStatListener(IfPrnStatListener* listener)
{
    if (listener == nullptr)
        return;
    QMutexLocker lock(&i_lockLstnr);
    i_lstnrStat_l.append(listener);
}

void AbPrnStatControler::removePrnStatListener(IfPrnStatListener* listener)
{
    QMutexLocker lock(&i_lockLstnr);
    // Takes out one entry, the latest, so a listener added twice needs two removals. An unknown
    // listener gives -1 and changes nothing.
    const qsizetype at = i_lstnrStat_l.lastIndexOf(listener);
    if (at >= 0)
        i_lstnrStat_l.removeAt(at);
}

// Uses i_lockSnap and not i_lock, which lets the fire operations run while a reading holds i_lock.
std::shared_ptr<AbPrnStat> AbPrnStatControler::_liveRecord() const
{
    QMutexLocker snap(&i_lockSnap);
    return i_statPrn;
}

// Sets both side margins to 0 when a twin-roll model with automatic media width reports more than
// one medium. With a count of 2 they are cleared, with 1 they stay; margins once cleared are not
// brought back here.
void AbPrnStatControler::_processTwinRoll()
{
    const std::shared_ptr<AbPrnStat> record = _liveRecord();
    if (!i_propModel || !i_propSetup || !record)
        return;
    if (i_propModel->getBoolean(L(AbPropModel::A_TWIN_ROLL)) &&
        i_propSetup->getBoolean(L(AbPropPrnSetup::AUTO_MEDIA_WIDTH)) && record->getMediaCount() > 1) {
        i_propSetup->set(L(AbPropPrnSetup::MARGIN_RIGHT), 0.0);
        i_propSetup->set(L(AbPropPrnSetup::MARGIN_LEFT), 0.0);
    }
}

// The fire operations take no lock of the controller: a status page fires them on the GUI
// thread while a reading may hold the lock through its printer I/O.
void AbPrnStatControler::fireDuplexStatusChanged()
{
    _processTwinRoll();
    _fireStatus(&IfPrnStatListener::DuplexStatusChanged);
}

void AbPrnStatControler::fireMediaStatusChanged()
{
    _processTwinRoll();
    _fireStatus(&IfPrnStatListener::mediaStatusChanged);
}

void AbPrnStatControler::fireHeaterSetupChanged()
{
    _fireSetup(&IfPrnStatListener::heaterStatusChanged);
}

void AbPrnStatControler::fireInkSetupChanged()
{
    _fireSetup(&IfPrnStatListener::inkStatusChanged);
}

void AbPrnStatControler::fireMediaSetupChanged()
{
    // Set before the listeners run, so one that calls isMediaSizeChanged already sees the change.
    i_bMediaSetupChanged.store(true);
    _processTwinRoll();
    _fireSetup(&IfPrnStatListener::mediaStatusChanged);
}

// --- printing

bool AbPrnStatControler::isPrinting()
{
    QMutexLocker lock(&i_lock);
    return i_bPrinting;
}

void AbPrnStatControler::setPrinting(bool printing)
{
    QMutexLocker lock(&i_lock);
    i_bPrinting = printing;
}

// --- setup and valid values

bool AbPrnStatControler::saveSetupProperty()
{
    // Without a setup property there is nothing to save, which counts as success.
    return i_propSetup ? i_propSetup->saveProperty() : true;
}

// Shared choice for the colourset and ink type: with automatic inkset the code the printer
// reported, otherwise the one chosen in the setup. 0 stands for no setup, no record or an index
// the record does not have.
qint32 AbPrnStatControler::_getValidInkset(qint32 inkset, qint32 (AbPrnStat::*reported)(int) const,
                                           qint32 (AbPropPrnSetup::*chosen)(int) const)
{
    if (!i_propSetup)
        return 0;
    if (i_propSetup->getBoolean(L(AbPropPrnSetup::AUTO_INKSET))) {
        AbPrnStat* status = getStatus();
        return status ? (status->*reported)(inkset) : 0;
    }
    // The plain pointer is needed because a shared pointer offers no ->* operator.
    return (i_propSetup.get()->*chosen)(inkset);
}

qint32 AbPrnStatControler::getValidColorset(qint32 inkset)
{
    return _getValidInkset(inkset, &AbPrnStat::getColorsetCode, &AbPropPrnSetup::getColorset);
}

qint32 AbPrnStatControler::getValidInktype(qint32 inkset)
{
    return _getValidInkset(inkset, &AbPrnStat::getInktypeCode, &AbPropPrnSetup::getInktype);
}

std::optional<IfXmlPrinterStat::MediaSetup> AbPrnStatControler::getMediaSetup() const
{
    const AbPropPrnSetup* setup = getSetupProperty();
    if (!setup)
        return std::nullopt;
    MediaSetup media;
    media.automatic = setup->getBoolean(L(AbPropPrnSetup::AUTO_MEDIA_WIDTH));
    media.marginRight = setup->getDouble(L(AbPropPrnSetup::MARGIN_RIGHT));
    media.marginLeft = setup->getDouble(L(AbPropPrnSetup::MARGIN_LEFT));
    media.userWidth = setup->getDouble(L(AbPropPrnSetup::USER_MEDIA_WIDTH));
    return media;
}

std::optional<IfXmlPrinterStat::MediaStatus> AbPrnStatControler::getMediaStatus() const
{
    const AbPrnStat* status = getStatus();
    // Empty only when there is no record; a record not yet read gives zeros instead.
    if (!status)
        return std::nullopt;
    return MediaStatus{double(status->getScan()), double(status->getmmDuplexPrintScan()), double(status->getFeed())};
}

// A model that is not vertical has a fixed feed area. A vertical one takes the reported length
// with automatic width, for example 1000 mm as 1000.0, and otherwise gives -1.0, which callers
// must keep apart from the 0.0 for missing data.
double AbPrnStatControler::getValidFeed()
{
    if (!i_propModel)
        return 0.0;
    if (!i_propModel->isVertical())
        return i_propModel->getDouble(L(AbPropModel::AREA_FEED));
    if (i_propSetup && i_propSetup->getBoolean(L(AbPropPrnSetup::AUTO_MEDIA_WIDTH))) {
        AbPrnStat* status = getStatus();
        return status ? double(status->getFeed()) : 0.0;
    }
    return -1.0;
}

// Differs from getValidFeed for vertical models: without automatic width the user's media width
// applies, and a missing setup gives 0.0.
double AbPrnStatControler::getValidScan()
{
    if (!i_propModel)
        return 0.0;
    if (!i_propModel->isVertical())
        return i_propModel->getDouble(L(AbPropModel::AREA_SCAN));
    if (!i_propSetup)
        return 0.0;
    if (i_propSetup->getBoolean(L(AbPropPrnSetup::AUTO_MEDIA_WIDTH))) {
        AbPrnStat* status = getStatus();
        return status ? double(status->getScan()) : 0.0;
    }
    return i_propSetup->getDouble(L(AbPropPrnSetup::USER_MEDIA_WIDTH));
}

// With automatic width the live record is compared with the snapshot, so a change shows from the
// reading until _checkStatusChange has renewed the snapshot, which includes the listener calls.
bool AbPrnStatControler::isMediaSizeChanged()
{
    QMutexLocker lock(&i_lock);
    if (i_propSetup && i_propSetup->getBoolean(L(AbPropPrnSetup::AUTO_MEDIA_WIDTH))) {
        const std::shared_ptr<const AbPrnStat> snapshot = getStatusSnapshot();
        return i_statPrn && i_statPrn->isMediaStatusChanged(snapshot.get());
    }
    // Asking clears the flag: after one fireMediaSetupChanged the first call gives true and the
    // second false. The automatic branch above leaves the flag as it is.
    const bool changed = i_bMediaSetupChanged.exchange(false);
    return changed;
}

// Touches the setup only for models with the media size property. Automatic width is then switched
// on if the port reports status; otherwise it is off and getValidScan falls back on the user's
// width.
void AbPrnStatControler::setDefaultMediaDetection()
{
    if (!i_propModel || !i_propSetup || !i_propModel->getBoolean(L(AbPropModel::S_MEDIA_SIZE)))
        return;
    const bool reports = i_ctlrPort != nullptr && i_ctlrPort->isStatusActive();
    i_propSetup->set(L(AbPropPrnSetup::AUTO_MEDIA_WIDTH), reports);
}

// --- profile database

bool AbPrnStatControler::getStatusInkset(const QString& name, DbRecords& list)
{
    try {
        // An answer without rows is treated like a failed query. The size is tested last, as the
        // list is filled by the call before it.
        if (!i_envApp || ProfileDbAccess::getInstance().selectInkset(*i_envApp, name, list) !=
                             ProfileDbAccess::NATIVE_SUCCESS || list.size() == 0)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no inkset %1").arg(name));
        return true;
    } catch (...) {
        return handled();
    }
}

bool AbPrnStatControler::getInkColorTable(qint32 first, qint32 second, DbRecords& list)
{
    try {
        // The two values are passed on in exchanged order, second ahead of first, while the error
        // text names them as given.
        if (!i_envApp || ProfileDbAccess::getInstance().enumInksetInk(*i_envApp, second, first, list) !=
                             ProfileDbAccess::NATIVE_SUCCESS || list.size() == 0)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no inks of %1/%2").arg(first).arg(second));
        return true;
    } catch (...) {
        return handled();
    }
}

// Returns a copy made under the lock, so the caller can walk through it freely.
DbRecords AbPrnStatControler::getInksets() const
{
    QMutexLocker lock(&i_lock);
    return i_rcrdsInkset;
}

int AbPrnStatControler::_getInkSlotCount()
{
    // Headsets times inks per headset: 2 headsets of 4 inks give 8 slots. Without an ink slot row
    // both factors are 0, and so is the product.
    return getMaxHeadsetCount() * getMaxHeadsetInkCount();
}

int AbPrnStatControler::_getMaxInksetCount()
{
    QMutexLocker lock(&i_lock);
    // i_rcrdInkslot is read only after init has stored a row; until then the count is 0.
    return i_bInkslot ? i_rcrdInkslot.getInteger(L(COL_INKSET_MAX)) : 0;
}

int AbPrnStatControler::getInkSlotCount() { return _getInkSlotCount(); }
int AbPrnStatControler::getMaxInksetCount() { return _getMaxInksetCount(); }
int AbPrnStatControler::getMaxInksetInkCount() { return getMaxHeadsetCount() * getMaxHeadsetInkCount(); }

int AbPrnStatControler::getMaxHeadsetCount()
{
    QMutexLocker lock(&i_lock);
    return i_bInkslot ? i_rcrdInkslot.getInteger(L(COL_INKSET_USE_HEAD_SET)) : 0;
}

int AbPrnStatControler::getMaxHeadsetInkCount()
{
    QMutexLocker lock(&i_lock);
    return i_bInkslot ? i_rcrdInkslot.getInteger(L(COL_INK_COUNT_MAX)) : 0;
}

// --- periodic polling

void AbPrnStatControler::setPeriodicTimeScale(double scale)
{
    // Zero, negative and NaN values all fail the comparison and give 1.0. A running timer keeps
    // its periods, since they are worked out when it starts.
    c_timeScale.store(scale > 0.0 ? scale : 1.0);
}

QWidget* AbPrnStatControler::_getMessageComponent() const
{
    return i_procIo ? i_procIo->getMessageComponent() : nullptr;
}

// Body of the timer thread. It runs while i_nTimerGen equals the generation it was started with,
// so any stop or restart ends it.
void AbPrnStatControler::_timerRun(quint64 generation, std::chrono::milliseconds first,
                                   std::chrono::milliseconds period)
{
    std::unique_lock<std::mutex> lock(i_lockTimer);
    auto next = std::chrono::steady_clock::now() + first;
    for (;;) {
        // True means that the generation has changed; false means that the time for a reading has
        // come. The predicate also absorbs spurious wake-ups and notices a stop that came during
        // the last reading.
        if (i_cvTimer.wait_until(lock, next, [this, generation] { return i_nTimerGen != generation; }))
            return;
        // Released for the reading, so that stopPeriodicalUpdate can change the generation while
        // printer I/O runs.
        lock.unlock();
        try {
            // An exception leaving the thread function would end the whole program, hence the
            // catch around each reading.
            refreshStatus(_getMessageComponent());
        } catch (...) {
            handled();
        }
        lock.lock();
        // Keeps a fixed rhythm instead of adding the reading time. With a 10 s period and a
        // reading due at 20 s, finishing at 23 s puts the next at 30 s; finishing at 35 s has
        // missed 30 s, so the next is at 45 s and missed ones are not made up.
        next += period;
        const auto now = std::chrono::steady_clock::now();
        if (next < now)
            next = now + period;
    }
}

void AbPrnStatControler::startPeriodicalUpdate()
{
    if (!PropAppValue::getInstance().getBoolean(L(PropAppValue::AUTO_PRINTER_STATUS_UPDATE)))
        return;
    // The old thread must be gone first: assigning over a std::thread that is still joinable
    // terminates the program.
    stopPeriodicalUpdate();
    qint32 interval = 10;
    // The interval is in seconds: 10 without an environment or a configured value, and at least 1.
    if (const XmlEnv* env = XmlEnv::getInstance())
        interval = env->getPrinterStatusInterval().value_or(10);
    interval = qMax(1, interval);
    std::lock_guard<std::mutex> lock(i_lockTimer);
    // The new thread gets its own generation by value and first waits for i_lockTimer, so it
    // starts its schedule after i_tmrStat is set.
    const quint64 generation = ++i_nTimerGen;
    i_tmrStat = std::make_unique<std::thread>(
        [this, generation, first = scaled(FIRST_UPDATE_MSEC), period = scaled(qint64(interval) * 1000)] {
            _timerRun(generation, first, period);
        });
}

// Waits for a running reading unless called from the timer thread itself. Another thread must not
// hold i_lock here, because that reading needs it to finish and the join would never return.
void AbPrnStatControler::stopPeriodicalUpdate()
{
    std::unique_ptr<std::thread> timer;
    {
        std::lock_guard<std::mutex> lock(i_lockTimer);
        // Moved out under the lock so that the join happens without it; the timer thread needs
        // i_lockTimer to wake up and leave.
        timer = std::move(i_tmrStat);
        ++i_nTimerGen;
    }
    i_cvTimer.notify_all();
    if (!timer)
        return;
    // Stopped from its own reading (a listener): the thread ends by itself after the reading,
    // as its generation is over.
    if (timer->get_id() == std::this_thread::get_id())
        timer->detach();
    else
        timer->join();
}

bool AbPrnStatControler::isPeriodicalUpdating() const
{
    std::lock_guard<std::mutex> lock(i_lockTimer);
    // False as soon as a stop has taken the thread out, even if its last reading is still ending.
    return i_tmrStat != nullptr;
}

// --- status panel

QWidget* AbPrnStatControler::createStatusView() { return nullptr; }
// This class has no status panel: callers must expect null here and from createStatusView, the
// operations below do nothing, and the message text is empty.
QWidget* AbPrnStatControler::getStatusView() const { return nullptr; }
void AbPrnStatControler::closeStatusView() {}
void AbPrnStatControler::disposeStatusView() {}
void AbPrnStatControler::enableStatusView(bool) {}
void AbPrnStatControler::showMediaStatusView() {}
QString AbPrnStatControler::getInvalidMediaMessage() const { return QString(); }

} // namespace rip
