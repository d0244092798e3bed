#pragma once

#include <atomic>

#include "rip/db/DbRecord.h"
#include "rip/db/DbRecords.h"
#include "rip/properties/XmlBoundPrinter.h"

#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class QWidget;

namespace rip {

class AbPrnStat;
class AbPropModel;
class AbPropOutPort;
class AbPropPrnSetup;
class IfPrnStatListener;
class PortControler;
class PrinterEnv;
class PrnStatEvent;
class PrnStatIo;
class XmlEnv;

// The status controller of one registered printer: it owns the printer's status record, fills
// it through the printer-status binding, compares it with the snapshot taken after the
// previous reading and tells the listeners which kinds of status changed (in the order
// version, general, ink, media, heater, area, duplex; the most recently added listener first).
// It also answers what the editors, job commands and status pages ask: online, printing,
// the valid media size and ink types, the ink-slot and inkset counts.
//
// Status is read on demand (refreshStatus, getRefreshStatus, isOnline, the port
// initialisation), or periodically when "AutoPrinterStatusUpdate" is on. At most one reading
// runs in the whole process (PrnStatControlers); a reading that finds another one running
// gives up at once.
//
// Locks: the controller's lock serialises the readings, the change check and the printing
// flag; events run on the reading thread under that lock, so a listener must never block and
// must hand widget work to the GUI thread. The record has a lock of its own; the snapshot is an
// immutable copy that display code may read at any time (getStatusSnapshot).
//
// Two-phase: the registry constructs a controller with the printer number and then calls
// init(), which takes the printer's description and sets, reads the model's ink-slot and
// inkset rows and makes the status record. A profile-database failure is shown and disables
// status for this printer (readings then succeed without touching the record, as for a port
// without status) instead of ending the program.
class AbPrnStatControler : public IfXmlPrinterStat {
public:
    static constexpr const char* MSG_NATIVE = "EJ0_PRF000_NATIVE";
    static constexpr const char* MSG_NO_MODEL = "EJ1_PRF001_NO_MODEL";
    static constexpr const char* MSG_NO_INKSET = "EJ1_PRF002_NO_INKSET";
    static constexpr const char* MSG_OFFLINE = "AJ1_PRN002_PRINT_OFFLINE";
    // Another printer's status was still being read when the wait for it ran out.
    static constexpr const char* MSG_BUSY = "AJ1_PRN011_STATUS_BUSY";
    static constexpr const char* COL_INKSET_USE_HEAD_SET = "InksetUseHeadSet";
    static constexpr const char* COL_INK_COUNT_MAX = "InkCountMax";
    static constexpr const char* COL_INKSET_MAX = "InksetMax";
    // Periodic polling: the first reading after this, then every interval.
    static constexpr int FIRST_UPDATE_MSEC = 1000;
    // How long isOnline waits for another printer's reading to end.
    static constexpr int BUSY_WAIT_MSEC = 5000;
    static constexpr int BUSY_POLL_MSEC = 20;

    virtual ~AbPrnStatControler();

    // The second phase of construction; false when status is disabled for the printer. What
    // went wrong is kept for showInitMessages.
    virtual bool init();
    // Shows the errors of init() (once). The registry calls it after it has let go of its
    // locks, so that no thread waits for the registry while the operator reads the message.
    void showInitMessages();

    int getPrinterNo() const { return i_nmPrn; }
    std::shared_ptr<PrinterEnv> getPrinter() const { return i_envPrn; }
    // Whether status can be read for the printer: its current port reports status and the
    // profile database knew its model.
    virtual bool isStatusActive() const;

    // --- readings
    // The port initialisation: reset the record, read, check; false when the reading failed.
    virtual bool initPort();
    // One reading and the change check (whatever the reading gave); the reading's result.
    // Messages of the reading go to the component (null: the binding's own).
    virtual bool refreshStatus(QWidget* component);
    // One reading; on success the change check and the live record, otherwise null.
    virtual AbPrnStat* getRefreshStatus(QWidget* component);
    // Whether a print may start: true for a port without status; otherwise a reading, and the
    // engine must be remote. Another printer's reading under way is waited for (at most
    // BUSY_WAIT_MSEC) rather than taken for an offline printer. An offline or busy printer is
    // shown to the operator over the component.
    virtual bool isOnline(QWidget* component);

    // --- the record
    // The live record (null until made).
    virtual AbPrnStat* getStatus() const { return _liveRecord().get(); }
    // The copy taken after the last change check, for display: consistent and never written
    // again. Null until the first check.
    std::shared_ptr<const AbPrnStat> getStatusSnapshot() const;

    // --- listeners
    // A listener added twice is called twice; the listener must be removed before it goes.
    virtual void addPrnStatListener(IfPrnStatListener* listener);
    virtual void removePrnStatListener(IfPrnStatListener* listener);
    // Fire now: the duplex and media events with the live record as source; the setup events
    // with the setup set as source (the media one sets the media-setup-changed flag first).
    virtual void fireDuplexStatusChanged();
    virtual void fireMediaStatusChanged();
    virtual void fireHeaterSetupChanged();
    virtual void fireInkSetupChanged();
    virtual void fireMediaSetupChanged();

    // --- printing
    virtual bool isPrinting();
    virtual void setPrinting(bool printing);

    // --- setup and valid values
    // The printer's setup set (null while the printer has none).
    virtual AbPropPrnSetup* getSetupProperty() const { return i_propSetup.get(); }
    // The setup's save; true without a setup.
    virtual bool saveSetupProperty();
    // The printer's report with "AutoInkset" on, else the setup's value.
    qint32 getValidColorset(qint32 inkset) override;
    qint32 getValidInktype(qint32 inkset) override;
    // The setup's media values / the reported media sizes, as a printer document reads them.
    std::optional<MediaSetup> getMediaSetup() const override;
    std::optional<MediaStatus> getMediaStatus() const override;
    // Roll-fed: the reported media length (with "AutoMediaWidth") or -1; flatbed: "AreaFeed".
    virtual double getValidFeed();
    // Roll-fed: the reported media width (with "AutoMediaWidth") or "UserMediaWidth";
    // flatbed: "AreaScan".
    virtual double getValidScan();
    // With "AutoMediaWidth": whether the media values differ from the snapshot; without: the
    // media-setup-changed flag, cleared by this call.
    virtual bool isMediaSizeChanged();
    // "AutoMediaWidth" set to whether the port reports status, for a model that reports its
    // media size.
    virtual void setDefaultMediaDetection();

    // --- profile database
    // The inkset rows of that name; false on a database error or when there are none.
    virtual bool getStatusInkset(const QString& name, DbRecords& list);
    // The inks of an inkset; false on a database error or when there are none.
    virtual bool getInkColorTable(qint32 first, qint32 second, DbRecords& list);
    // The model's inkset rows.
    virtual DbRecords getInksets() const;
    // Counts from the model's ink-slot row (0 without one).
    virtual int getInkSlotCount();
    virtual int getMaxHeadsetCount();
    virtual int getMaxHeadsetInkCount();
    virtual int getMaxInksetCount();
    virtual int getMaxInksetInkCount();

    // --- periodic polling (only with "AutoPrinterStatusUpdate")
    virtual void startPeriodicalUpdate();
    virtual void stopPeriodicalUpdate();
    bool isPeriodicalUpdating() const;
    // Tests shorten the delays by this factor (1: as configured).
    static void setPeriodicTimeScale(double scale);

    // --- status panel (the product variant's controller makes it)
    virtual QWidget* createStatusView();
    virtual QWidget* getStatusView() const;
    virtual void closeStatusView();
    virtual void disposeStatusView();
    virtual void enableStatusView(bool enable);
    virtual void showMediaStatusView();
    virtual QString getInvalidMediaMessage() const;

protected:
    AbPrnStatControler();
    // A controller of a printer with its status binding (init() does the rest).
    explicit AbPrnStatControler(qint32 printerNo);
    AbPrnStatControler(const AbPrnStatControler&) = delete;
    AbPrnStatControler& operator=(const AbPrnStatControler&) = delete;

    // What one reading gave.
    enum class Reading { DONE, FAILED, BUSY };

    // Makes the record when there is none (and its snapshot).
    virtual void _checkStatusInstance();
    // Compares with the snapshot, fires the changed kinds in order, takes a new snapshot.
    virtual void _checkStatusChange();
    virtual int _getInkSlotCount();
    virtual int _getMaxInksetCount();
    // The port initialisation and one reading (with its outcome).
    virtual bool _initPort();
    virtual bool _refreshStatus(QWidget* component);
    Reading _refresh(QWidget* component);
    // One reading of the printer's status through the binding, for a port that reports status
    // and a record that exists: gives up at once while another printer's reading runs (BUSY),
    // without calling the library. The record is marked ready on success and not ready on a
    // failure; the binding's message component is put back in every case.
    Reading _read(QWidget* component, const QString& modelCode, AbPropOutPort& port, bool heaters, bool ledPointer,
                  int inkSlots, int maxInksets, int heaterCount);
    // The same, true only when the reading succeeded.
    bool _readStatus(QWidget* component, const QString& modelCode, AbPropOutPort& port, bool heaters,
                     bool ledPointer, int inkSlots, int maxInksets, int heaterCount);
    // The printer's report with "AutoInkset" on, else the setup's value.
    qint32 _getValidInkset(qint32 inkset, qint32 (AbPrnStat::*reported)(int) const,
                           qint32 (AbPropPrnSetup::*chosen)(int) const);
    // Both side margins 0 for a twin-roll model with automatic media width and two media.
    void _processTwinRoll();
    // The live record, read without the controller's lock (the fire operations).
    std::shared_ptr<AbPrnStat> _liveRecord() const;
    // Calls the listeners, newest first.
    void _fire(void (IfPrnStatListener::*operation)(const PrnStatEvent&), const PrnStatEvent& event);
    void _fireStatus(void (IfPrnStatListener::*operation)(const PrnStatEvent&));
    void _fireSetup(void (IfPrnStatListener::*operation)(const PrnStatEvent&));
    void _addInitMessage(const QString& text);
    // The binding's message component (null without a binding).
    QWidget* _getMessageComponent() const;
    // The reading of periodic polling.
    void _timerRun(quint64 generation, std::chrono::milliseconds first, std::chrono::milliseconds period);

    mutable QRecursiveMutex i_lock;
    qint32 i_nmPrn = -1;
    std::unique_ptr<PrnStatIo> i_procIo;
    std::shared_ptr<PrinterEnv> i_envPrn;
    std::shared_ptr<XmlEnv> i_envApp;
    std::shared_ptr<AbPropModel> i_propModel;
    std::shared_ptr<AbPropPrnSetup> i_propSetup;
    PortControler* i_ctlrPort = nullptr;
    std::shared_ptr<AbPrnStat> i_statPrn;
    bool i_bPrinting = false;
    std::atomic<bool> i_bMediaSetupChanged{false};
    bool i_bStatusDisabled = false;
    bool i_bInkslot = false;
    DbRecord i_rcrdInkslot;
    DbRecords i_rcrdsInkset;
    QStringList i_sInitMsg_l;

private:
    mutable QMutex i_lockSnap;
    std::shared_ptr<const AbPrnStat> i_statPrnBak;
    mutable QMutex i_lockLstnr;
    QList<IfPrnStatListener*> i_lstnrStat_l;

    // Periodic polling: one thread per started update; a thread ends when the generation it
    // was started in is over (stopPeriodicalUpdate or a new start).
    mutable std::mutex i_lockTimer;
    std::condition_variable i_cvTimer;
    std::unique_ptr<std::thread> i_tmrStat;
    quint64 i_nTimerGen = 0;
};

} // namespace rip
