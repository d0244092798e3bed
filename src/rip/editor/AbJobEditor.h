#pragma once

#include "rip/editor/EditJobLister.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>

class QWidget;

namespace rip {

class AbEditableDirControler;
class AbXmlArea;
class AbXmlProperty;
class JobDir;
class XmlEdit;
class XmlLayout;
class XmlPrint;

// The job editor of one layout: working copies of the layout's documents and one record per
// job (EditJobStructure) in its job lister, the layout's jobs in the layout's order and then
// further jobs of other layouts. Its jobs are marked as being edited while it is open. The
// editor controller reaches the open editor through the operations below; the per-model editor
// windows derive from it, show it in their tabs and override the window operations, which do
// nothing here (messages go to the guidance pane, none here).
//
// The object is owned by its window (deleted with it); the controller only points at it.
class AbJobEditor
{
public:
    // The editor of every job of the layout, then of the further jobs (of other layouts).
    AbJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs);
    explicit AbJobEditor(const QString& layoutSubDir);
    virtual ~AbJobEditor();
    AbJobEditor(const AbJobEditor&) = delete;
    AbJobEditor& operator=(const AbJobEditor&) = delete;

    // Appends jobs of other layouts (the job list's edit command with an editor open).
    virtual void addJobDir(const QStringList& jobSubDirs);

    QString getLayoutSubDir() const { return i_sLayoutSubDir; }
    // The working copies of the layout's documents.
    virtual std::shared_ptr<XmlLayout> getEditingLayoutParam() const { return i_prmLayout; }
    virtual std::shared_ptr<XmlPrint> getEditingPrintParam() const { return i_prmPrint; }
    virtual std::shared_ptr<AbXmlArea> getEditingAreaParam() const { return i_prmArea; }
    // The edit documents of the jobs in drawing order (jobs marked to leave the group left out).
    virtual QList<std::shared_ptr<XmlEdit>> getEditingAllEditParams() const;
    // The edit documents of the jobs selected in the layout (or tiling), colour and cut tab.
    virtual QList<std::shared_ptr<XmlEdit>> getEditingImageSelectedEditParams() const { return {}; }
    virtual QList<std::shared_ptr<XmlEdit>> getEditingColorSelectedEditParams() const { return {}; }
    virtual QList<std::shared_ptr<XmlEdit>> getEditingCutControlSelectedEditParams() const { return {}; }
    // The folder names of every edited job, marked or not, in the order added.
    QStringList getJobDirs() const;
    const EditJobLister& getJobLister() const { return i_lstrEditJob; }

    // --- the window
    virtual QWidget* getGuidance() const { return nullptr; }
    // Messages of their kind in the guidance pane.
    void showError(const QString& text) const;
    void showWarning(const QString& text) const;
    void showInfo(const QString& text) const;
    void showQuietInfo(const QString& text) const;
    void showAdvice(const QString& text) const;
    virtual void startProgress() {}
    virtual void stopProgress() {}
    virtual void setWindowEnabled(bool) {}
    // Redisplays the selected tab when it shows that kind of document.
    virtual void refreshParamRelatedColleague(const AbXmlProperty&) {}
    // The device profile changed: the profile-related tabs follow.
    virtual void reportProfileChanged() {}
    // The layout tab arranges all jobs anew.
    virtual void rearrangeJobs() {}
    // Selects the first tab of that title.
    virtual void changeCurrentColleague(const QString&) {}

    // Releases what the editor holds: its jobs stand by again and the controller forgets it.
    virtual void procJobEditorClose();

    // --- the update (AbJobEditorUpdate.cpp)
    static constexpr const char* MSG_UPDATING = "IJ0_EDT004_UPDATING";
    static constexpr const char* MSG_CHK_EDIT_RESULT = "IJ0_EDT005_CHK_EDIT_RESULT";
    static constexpr const char* MSG_CLEAR_GROUP_ERROR = "EJ0_EDT045_CLEAR_GROUP_ERROR";
    static constexpr const char* MSG_CLEAR_GROUP = "IJ0_EDT046_CLEAR_GROUP";

    // The update button: checks and saves on a thread of its own and returns at once (a run
    // still going is waited for first).
    void reportUpdateParam();
    // Waits for the update thread started last, if any.
    void waitUpdateParam();
    // The update thread's work, on the calling thread: window disabled and progress shown while
    // the working documents are checked and, when they pass, saved; the window is enabled and
    // the progress stopped again also when the check or the saving fails.
    void runUpdateParam();
    // The layout tab's clear-group command: the jobs selected there leave the group (carried
    // out by the next update; cancelling keeps them in the group).
    void reportClearGroup();
    // The update finished and saved.
    bool isUpdated() const { return i_bOk; }
    // The editor was closed (once only).
    bool isClosed() const { return i_bClosed; }

    // --- the checks an update must pass (AbJobEditorCheck.cpp); each broken rule shows its
    // warning in the guidance pane and answers false
    static constexpr qint32 JOB_EDIT_MODE_JOBS = 0;
    static constexpr qint32 JOB_EDIT_MODE_COMPOSITE = 1;
    static constexpr qint32 JOB_EDIT_MODE_PAGE = 2;
    static constexpr qint32 JOB_EDIT_MODE_TILE = 3;
    static constexpr double MIN_LABEL_JOB_WIDTH = 25.4;
    static constexpr qint32 TILE_COUNT_LIMIT = 100;
    static constexpr double MIN_TILE_SIZE = 25.4;
    static constexpr const char* MSG_CLEAR_LIQUID = "EJ0_EDT053_ARRANGED_JOB_CLEAR_LIQUID";
    static constexpr const char* MSG_SMALL_LABEL_PRINT = "EJ0_EDT068_IMAGE_SIZE_SMALL_LABEL_PRINT";
    static constexpr const char* MSG_TILE_SCAN_SIZE_ZERO = "EJ0_EDT040_TILE_SCAN_SIZE_ZERO";
    static constexpr const char* MSG_TILE_FEED_SIZE_ZERO = "EJ0_EDT041_TILE_FEED_SIZE_ZERO";
    static constexpr const char* MSG_TILE_NUMBER_LIMIT = "EJ1_EDT035_TILE_NUMBER_LIMIT";
    static constexpr const char* MSG_PRINT_TILE_NOTHING = "EJ0_EDT030_PRINT_TILE_NOTHING";
    static constexpr const char* MSG_TOP_TILE_SIZE_SMALL = "EJ0_EDT038_TOP_TILE_SIZE_SMALL";
    static constexpr const char* MSG_LEFT_TILE_SIZE_SMALL = "EJ0_EDT039_LEFT_TILE_SIZE_SMALL";
    static constexpr const char* MSG_TILE_SIZE_SMALL = "EJ0_EDT031_TILE_SIZE_SMALL";
    static constexpr const char* MSG_TILE_SIZE_OVER = "EJ0_EDT026_TILE_SIZE_OVER";
    static constexpr const char* MSG_PAGES_JOB_CUT = "EJ0_EDT058_PAGES_JOB_CUT";
    static constexpr const char* MSG_GROUPED_JOB_CUT = "EJ0_EDT059_GROUPED_JOB_CUT";
    static constexpr const char* MSG_TRIMMING_JOB_CUT = "EJ0_EDT060_TRIMMING_JOB_CUT";
    static constexpr const char* MSG_PANERING_JOB_CUT = "EJ0_EDT061_PANERING_JOB_CUT";
    static constexpr const char* MSG_TILING_JOB_CUT = "EJ0_EDT062_TILING_JOB_CUT";
    static constexpr const char* MSG_PAGES_JOB_SP_CL_COMPOSITION = "EJ0_EDT047_PAGES_JOB_SP_CL_COMPOSITION";
    static constexpr const char* MSG_GROUPED_JOB_SP_CL_COMPOSITION = "EJ0_EDT048_GROUPED_JOB_SP_CL_COMPOSITION";
    static constexpr const char* MSG_PANERING_JOB_SP_CL_COMPOSITION = "EJ0_EDT051_PANERING_JOB_SP_CL_COMPOSITION";
    static constexpr const char* MSG_TILING_JOB_SP_CL_COMPOSITION = "EJ0_EDT052_TILING_JOB_SP_CL_COMPOSITION";

    // The edit mode of the layout tab (JOB_EDIT_MODE_...).
    virtual qint32 getEditMode() const { return JOB_EDIT_MODE_JOBS; }
    // The base order: profiles, named sets, clear fluid, job overlap, then label print (its
    // failure answers at once); any failure so far answers false; last the arrangement check.
    virtual bool _checkParam();
    // Profiles and named setting sets: the families of the methods decide; here they pass.
    virtual bool _checkProfileSelection() { return true; }
    virtual bool _checkPropExist(bool /*reset*/) { return true; }
    // Several jobs on a compositing model whose special inks include a clear ink must be
    // composited.
    virtual bool _checkClearFluid();
    // Overlapping print tiles: the colour families decide; here it passes.
    virtual bool _checkJobOverlap() { return true; }
    // Label print needs a job at least MIN_LABEL_JOB_WIDTH wide.
    virtual bool _checkLabelPrint();
    // The tile division of the tiling job (none: passes).
    virtual bool _checkTileParam();
    // Cutting is for a single job of one page, untrimmed, unpaneled and untiled.
    virtual bool _checkCutControl();
    // Special-colour or clear composition on a compositing model is for one job of one page,
    // unpaneled and untiled.
    virtual bool _checkSpecialColorComposition();
    // The single job with tiling on while the model tiles; else null.
    EditJobLister::Job _getTilingEditJob() const;
    // Saves every changed working document, removes the RIP results and tile files the changes
    // made stale, separates the jobs that left the group, refreshes the job list and closes.
    void _updateParam();
    // The tabs write back their named setting sets.
    virtual void _updateProperty() {}
    // The jobs the layout tab shows as being edited (its selection).
    virtual EditJobLister::Jobs forceGetEditingJobs() const { return {}; }
    // After jobs left the group: the tabs are retargeted and the selected tab redisplayed.
    virtual void _retargetAfterClearGroup() {}
    // The normal closing path of the window without the question; here it releases the editor.
    virtual void closeJobEditor();

protected:
    // An editor that finds its documents and jobs itself.
    AbJobEditor() = default;

    void _initJobEditor();
    // Working copies of the layout's documents and its jobs, then the further jobs.
    void _getDirs(const QString& layoutSubDir, const QStringList& jobSubDirs);
    // The job folder with its edit document and RIP information loaded, marked as being edited.
    std::shared_ptr<JobDir> _getJobDir(const QString& subDir);
    // Adds the jobs to the working layout document and to the editor's jobs.
    void _addJobDir(const QStringList& jobSubDirs);

    AbEditableDirControler* i_ctlrDir = nullptr;
    QString i_sLayoutSubDir;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    EditJobLister i_lstrEditJob;
    bool i_bOk = false;
    bool i_bClosed = false;

private:
    // What the jobs hold, up to the first marked one when the scan stops there.
    struct JobScan {
        bool marked = false;
        bool trimmed = false;
        bool paneled = false;
        bool tiled = false;
    };
    JobScan _scanJobs(const std::function<bool(const XmlEdit&)>& marked, bool stopAtMarked) const;
    // Shows the warning of every broken rule, in order; true when none is broken.
    bool _report(std::initializer_list<std::pair<bool, const char*>> rules) const;
    void _closeOnce();

    std::mutex i_lockUpdate;
    std::thread i_thrdUpdate;
};

} // namespace rip
