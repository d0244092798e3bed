#pragma once

#include "rip/dir/AbDirControler.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace rip {

class AbJobBuilder;
class AbJobStructure;
class AbMethodChannel;
class JobDir;
class LayoutDir;
class ProgressViewModel;

// The front door of the job pipeline. Every job command, every file to spool, and the
// emergency-stop and shut-down paths reach the pipeline here. A start method asks the job
// builder for the command's structure, enters it in the table of executing structures under
// a fresh key and has it queue its requests; the structure's end report takes it out again.
//
// Keys are date-and-time values of millisecond resolution, strictly increasing (the next
// millisecond after the last key when the clock has not moved on or has stepped back), so
// ascending key order is the order of the commands. Taking the key, entering the structure
// and queuing its requests are one step under the start lock, so every channel receives the
// requests of the structures in key order (the print workers rely on it).
//
// Locks: the start lock, then a structure's lock, then the table lock, each only after the
// one before; the table lock is never held while calling into a structure, and a cancel is
// passed to the structure only after the table lock is released. The start lock is never
// taken while a structure lock is held.
//
// No exception leaves the controller: failures go to the program-wide handler, whose verdict
// a start method returns (true for a skip or normal return, false otherwise).
class JobControler final
{
public:
    // Written to the application log when a start fails: {0} the reason.
    static constexpr const char* LOG_NOT_STARTED = "The job could not be started: {0}";
    using Key = QDateTime;
    using Layout = std::shared_ptr<LayoutDir>;
    using Job = std::shared_ptr<JobDir>;
    using Structure = std::shared_ptr<AbJobStructure>;

    static JobControler& getInstance();
    static void disposeInstance();

    // --- the job commands (copies: the number of copies)
    bool startAnywherePrintOnly(const Layout& layout, int copies);
    bool startAnywhereRIP_Print(const Layout& layout, int copies);
    bool startAppPagesPrintOnly(const Layout& layout, int copies);
    bool startAppPagesRIP_Print(const Layout& layout, int copies);
    bool startAppRipOnly(const Job& job, const Layout& layout);
    bool startColorPagesCutOnly(const Layout& layout, int copies);
    bool startColorPagesPrintOnly(const Layout& layout, int copies);
    bool startColorPagesPrint_Cut(const Layout& layout, int copies);
    bool startColorPagesRIP_Print(const Layout& layout, int copies);
    bool startColorPagesRIP_Print_Cut(const Layout& layout, int copies);
    bool startColorRIPnPrint(const Job& job, const Layout& layout, int copies);
    bool startColorRIPnPrint_Cut(const Job& job, const Layout& layout, int copies);
    bool startColorRipOnly(const Job& job, const Layout& layout);
    bool startJobLayerPrintOnly(const Layout& layout, int copies);
    bool startJobLayerRIP_Print(const Layout& layout, int copies);
    bool startVxlPrint(const Job& job, int copies);
    bool startPageLayerPrintOnly(const Layout& layout, int copies);
    bool startPanelPrintOnly(const Layout& layout, int copies);
    bool startPanelRIP_Print(const Layout& layout, int copies);
    bool startPanelRipOnly(const Job& job, const Layout& layout);
    bool startRipPagesPrintOnly(const Layout& layout, int copies);
    bool startRipPagesRIP_Print(const Layout& layout, int copies);
    bool startRipRipOnly(const Job& job, const Layout& layout);
    bool startSpecialGenerateRIP_Print(const Layout& layout, int copies);
    bool startSpecialGenerateRIPnPrint(const Job& job, const Layout& layout, int copies);
    bool startSpecialGenerateRipOnly(const Job& job, const Layout& layout);
    bool startSpecialLayerPrintOnly(const Layout& layout, int copies);
    bool startTilePrintOnly(const Layout& layout, int copies);
    bool startTileRIP_Print(const Layout& layout, int copies);
    bool startTileRIPnPrint(const Job& job, const Layout& layout, int copies);
    bool startTileRipOnly(const Job& job, const Layout& layout);
    bool startWhiteGenerateRIP_Print(const Layout& layout, int copies);
    bool startWhiteGenerateRIPnPrint(const Job& job, const Layout& layout, int copies);
    bool startWhiteGenerateRipOnly(const Job& job, const Layout& layout);

    // Turns an input file into a job of the method for the printer, with the print condition
    // of that name (editable methods) and copied into the job folder when forceCopy is set
    // (else a hot-folder file is moved in and any other file read where it lies). An editable
    // job is spooled (pre-RIP, analysis, inspection); a printer-data file is only listed. A
    // full job list ("AJ0_JOB423_MAX_OVER") or a condition that does not exist
    // ("EJ1_JOB002_SPL_ERR") is refused with the file left where it is.
    bool startSpool(int printerNo, const QString& path, int method, const QString& condition, bool forceCopy);
    // Spools an existing job of the method again, as a new file is spooled (a job whose spool
    // the program's end cut short; the work folder is emptied first).
    bool respoolJob(int method, const QString& key);
    // At start-up without the job list window: every job folder of the method that is not
    // complete is dealt with as AbDirControler::resumeUnfinishedJob says, and those that can
    // be are spooled again; the keys spooled again.
    QStringList resumeUnfinishedJobs(int method);
    // What became of one such job folder and what the operator is told of it.
    struct Resumed
    {
        AbDirControler::Resume result = AbDirControler::Resume::Failed;
        // "IJ1_JOB026_KEPT_BAD_INF" (a warning, with where the file lies),
        // "IJ1_JOB027_RESPOOL" or "IJ1_JOB028_RETURNED" (quiet information); null: nothing.
        QString key;
        QVariantList args;
        bool warning = false;
    };
    // One such job folder of the store; keep as resumeUnfinishedJob takes it. A job to spool
    // again is left for respoolJob (after the store's handles are disposed of).
    static Resumed resumeUnfinishedJob(AbDirControler& store, const QString& key, bool keep);

    // --- the table
    // Cancels the structure of the key (nothing when it has ended meanwhile).
    void cancelJob(const Key& key);
    // Cancels every structure, the newest first.
    void cancelAllJobs();
    // Structures in the table (queued or running).
    qint32 getExecutingJobCount() const;
    // The keys in the table, ascending.
    QList<Key> getExecutingKeys() const;
    // The progress panel of the key's structure; null (logged) for a key not in the table.
    std::shared_ptr<ProgressViewModel> getProgressView(const Key& key);
    // No structure of the printer (of any printer for 0) with an earlier key prints.
    bool isFirstPrintJob(const Key& key, int printerNo);
    bool isFirstPrintJob(const Key& key);

    // --- from the channels and structures
    void addMethodChannel(AbMethodChannel* channel);
    static void _forgetMethodChannel(AbMethodChannel* channel);
    qsizetype getMethodChannelCount() const;
    // The end report of a structure: its key leaves the table.
    void update(AbJobStructure& structure);

    // Enters a built structure under a fresh key and queues it (the common steps of every
    // start method after the build).
    void _enterStructure(const Structure& structure);

    // The clock keys are taken from (tests set one; empty restores the system clock).
    static void setClockSource(std::function<QDateTime()> clock);

private:
    // The method's store for a spool (ends with a normal return while the program ends).
    static AbDirControler& _spoolStore(int method);
    // Builds the spool structure of the job and enters it.
    void _enterSpool(int printerNo, const std::shared_ptr<JobDir>& job, const QString& key);
    JobControler() = default;

    // The common course of the start methods.
    bool _start(const std::function<Structure(AbJobBuilder&, const Key&)>& build);
    Key _createJobStructKey();
    // Wakes every channel's waiting workers: the first-print turn may have changed.
    void _wakeChannels();

    QMutex i_lockStart;
    Key i_dtLastKey;
    mutable QMutex i_lockTable;
    QMap<Key, Structure> i_strcExec_m;
    mutable QMutex i_lockChannel;
    QSet<AbMethodChannel*> i_cnlMthd_s;
};

} // namespace rip
