#pragma once

#include "rip/dir/AbDirControler.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace rip {

class LayoutDir;
class PropCondition;

// The job store of an editable method (colour, application separation, RIP separation): every
// job belongs to exactly one layout folder, and the store keeps the layouts beside the jobs.
// It creates a job with its own layout from a spooled file and a print condition, duplicates
// and imports jobs, moves jobs between layouts, removes jobs with their layouts, removes and
// checks RIP data and fits a job to another printer.
//
// A layout folder exists as long as a job of the store records it as its layout; the last job
// leaving a layout removes it. Layout keys are made like job keys and are free under both the
// job root and the layout root.
class AbEditableDirControler : public AbDirControler {
public:
    // --- layouts
    void _disposeLayoutDir(const QString& layoutKey);
    void _disposeLayoutDirs();
    // The layout's handle, made on first use; null for a key that is not a plain name.
    std::shared_ptr<LayoutDir> _getLayoutDir(const QString& layoutKey);
    void _getLayoutDirs();
    std::shared_ptr<LayoutDir> getLayoutDir(const QString& layoutKey);
    // Releases the layout's documents and loggers and forgets the handle (the key stays).
    void disposeLayoutDir(const QString& layoutKey);
    int getLayoutCount();
    // A snapshot of the layout keys in key order.
    QStringList getLayoutKeySet();
    bool _listupLayoutDir();

    // --- RIP data and previews
    // Page (from 1) data files found by "<base>_NNN" and the extension, with a recorded size.
    bool _isExistBinaryData(const QString& key, int page);
    bool _isExistCmykData(const QString& key, int page);
    // Every page's previews exist (true for a job without pages).
    bool _isExistPreviewData(const QString& key);
    // Preview and thumbnail of the page.
    virtual bool _isExistPreviewData(JobDir& job, int page);
    virtual bool _isExistRipData(const QString& key, int page) = 0;
    bool isExistRipData(const QString& key, int page);
    // 0 none, 1 all, 2 some (JobStatLiteral IDX_RIPPED_...).
    virtual qint32 isExistRipData(const QString& key) = 0;
    // Every page (or tile) to be printed has its RIP data.
    virtual bool isExistActualRipData(const QString& key) = 0;
    bool _removeBinaryData(const QString& key);
    bool _removeCmykData(const QString& key);
    bool removeBinaryData(const QString& key);
    bool removeCmykData(const QString& key);
    // CMYK data, then binary data; stops at the first failure.
    bool removeRipData(const QString& key);

    // --- jobs
    // A new job and its own layout from a spooled file and a print condition (see the class
    // comment of AbDirControler for the key). The key is reserved under the controller lock;
    // the file is moved or copied without it; the job is registered under it at the end. Every
    // document write is checked; on failure both new folders go (an input already moved in is
    // kept in the error folder) and false is answered. The 200th job of the method is the last.
    bool createJob(int printerNo, const QString& inputPath, cmn::STRING& outKey,
                   PropCondition& condition, bool forceCopy);
    using AbDirControler::createJob;
    // A copy of a job (without "bin" and "cmyk" files unless withRipData) and of its layout
    // under new keys; on failure both new folders go.
    bool duplicateJob(const QString& key, cmn::STRING& outKey, bool withRipData) override;
    // A restored layout folder and its job folders copied in under new keys, the jobs bound to
    // the printer. The new job keys; none on failure (every new folder removed, no key left).
    std::optional<QStringList> importJob(int printerNo, const QString& layoutPath, const QStringList& jobPaths);
    using AbDirControler::importJob;
    // Moves a job into another layout. The old layout is removed only when no job of the store
    // records it any more; otherwise the job is taken out of its document.
    bool compositeJob(const QString& key, const QString& layoutKey);
    // Moves a job into another layout; an old layout left empty is removed.
    bool changeJobsParent(const QString& key, const QString& layoutKey);
    // Takes a job out of its group into a new layout of its own (the old layout stays).
    bool independenceJob(const QString& key, bool disposeOld);
    bool removeJob(const QString& key) override;
    bool removeIncompleteJob(const QString& key) override;
    bool removeSpoolErrorJob(const QString& key) override;
    bool removeLayoutDir(const QString& layoutKey);
    // Prepares a job for the printer now recorded in its folder: RIP data removed, parameters
    // from that printer's default condition, state 20.
    bool resetJobCondition(const QString& key) override;

    // Where the default condition of a printer's method comes from: the condition stores above
    // the job stores, installed at start-up (StoreServices::install()); without one a printer
    // has no default condition.
    using DefaultCondition = std::function<std::shared_ptr<PropCondition>(qint32 printerNo, qint32 method)>;
    static void setDefaultConditionSource(DefaultCondition source);

    // --- listing and checks
    bool listupDirs() override;
    void getDirs() override;
    void disposeDirs() override;
    bool isCompleteDir(const QString& key) override;
    // "RipInfo.xml" records a print or a RIP-and-print time.
    bool _isPrinted(const QString& key) override;

protected:
    // The spool and edit documents and the layout's print, area and layout documents.
    bool _hasJobDocuments(JobDir& job) override;
    // Also the layout folder, when it holds no other job.
    bool _dropUnfinishedJob(const QString& key) override;
    // The input's length is the one the spool document recorded.
    bool _isWholeInput(JobDir& job) override;

    explicit AbEditableDirControler(int method);

    // Also a folder of that name under the layout root, or a known layout.
    std::optional<bool> _isKeyTaken(const QString& key) override;
    QString _getLayoutPath(const QString& layoutKey) const;
    // Makes the job folder and the layout folder of a new key (fails with an abnormal return);
    // the flags tell what was made.
    void _makeNewFolders(const QString& key, bool& madeJob, bool& madeLayout);
    // Resets the printed time of the job's RIP document (when it has one) and writes it.
    bool _resetPrintedTime(JobDir& job);
    // Takes the job out of its layout: the layout document is written when jobs remain,
    // otherwise the layout folder is removed. False when a write or the removal fails.
    bool _leaveLayout(JobDir& job, const QString& layoutKey);
    // Whether a job of the store other than exceptKey records the layout.
    bool _isLayoutReferenced(const QString& layoutKey, const QString& exceptKey);
    // A data file of a page: "{0}_{1,number,###000}" of the base name and page, and extension.
    bool _isExistDataFile(JobDir& job, const QString& baseName, int page, const QString& extension);
    // Binary or CMYK data of a page: its file and a size recorded in the RIP document.
    bool _isExistPageData(const QString& key, int page, bool binary);
    // The removal of one kind of RIP data (extension, messages).
    bool _removeData(const QString& key, const QString& extension, const char* finishKey, const char* errorKey);
    // 0 none, 1 all, 2 some.
    static qint32 _rippedState(int ripped, int all);
    // The RIP data state of the pages 1 to the spool document's page count.
    qint32 _ripStateOfPages(const QString& key, JobDir& job);
    // Every page of the RIP document's page list has RIP data (false without a RIP document).
    bool _isExistRipDataOfListedPages(const QString& key, JobDir& job);
    // Removes the layout's handle and folder; forgets it when it is gone.
    bool _removeLayoutFolder(const QString& layoutKey);

    // Layout key to its handle (null: not made yet or dropped).
    QMap<QString, std::shared_ptr<LayoutDir>> i_layDir_m;
    mutable QRecursiveMutex i_lockLayDir;
};

} // namespace rip
