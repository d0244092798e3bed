#pragma once

#include "rip/editor/EditJobLister.h"
#include "rip/ui/AbMappableFrame.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>

class QLabel;
class QProgressBar;
class QSplitter;
class QWidget;

namespace cmn {
class GuidancePane;
class StoppableTabbedPane;
}

namespace rip {

class AbEditableDirControler;
class AbXmlArea;
class AbXmlProperty;
class EditJobStructure;
class EditorGeneralPanel;
class EditorGuidancePanel;
class IfDeviceProfileRelatedColleague;
class IfJobEditorColleague;
class ImageEditPrnStatListener;
class JobDir;
class XmlEdit;
class XmlLayout;
class XmlPrint;

// The job editor window of one layout: working copies of the layout's documents and one
// record per job (EditJobStructure) in its job lister, the layout's jobs in the layout's order
// and then further jobs of other layouts, shown in tabs (layout or tiling, colour, print
// settings, per family print area and cut) above the guidance pane and the update and cancel
// buttons. Its jobs are marked as being edited (status 21) while it is open. The window is the
// mediator of its tabs: they report to it, it redisplays and retargets the others.
//
// Built in two phases: the constructor loads the documents and the records and marks the jobs;
// build() (called by the factory the per-model classes register) chooses the edit mode, builds
// and shows the frame with the family's tabs, repairs what the documents name but no longer
// exists, targets the tabs, places appended jobs, registers the printer-status listener and
// redisplays the selected tab. An editor never built has no window and no tabs (the window
// operations then do nothing and closing only releases the editor).
//
// Threads: the update runs on a thread of its own; everything it asks of the window (enabling,
// progress, closing, the job list) is handed to the GUI thread, questions go through the
// message facility's presenter. The window is not deleted while its update thread runs.
class AbJobEditor : public AbMappableFrame
{
public:
    static constexpr const char* LBL_LOGO = "lb_______";
    static constexpr const char* TAB_EDIT = "tp_______";
    static constexpr const char* SPL_EDIT = "pp_______";
    static constexpr const char* PRB_PROC = "pb300____";
    static constexpr const char* MSG_ADD_JOB = "IJ0_EDT002_ADD_JOB";
    static constexpr const char* MSG_CANCEL = "CJ0_EDT001_CANCEL";
    static constexpr const char* MSG_CANT_EXIT_HOT = "AJ1_APP009_CANT_EXIT_HOT";
    static constexpr const char* MSG_SAVE_FAILED = "EJ1_FLE001_SAVE";
    static constexpr const char* MSG_JOB_NOT_READ = "EJ2_EDT070_JOB_NOT_READ";
    static constexpr const char* LTR_EDITOR = "w200";
    static constexpr const char* LOG_CLOSE = "Close Job Editor";
    static constexpr const char* LOG_OUT_OF_MEMORY = "OutOfMemory was caught in {0}";
    // Window settings of the frame.
    static constexpr const char* KEY_X = "X";
    static constexpr const char* KEY_Y = "Y";
    static constexpr const char* KEY_WIDTH = "Width";
    static constexpr const char* KEY_HEIGHT = "Height";
    static constexpr const char* KEY_SPLIT = "EditorSplit";

    // The editor of every job of the layout, then of the further jobs (of other layouts).
    AbJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs);
    explicit AbJobEditor(const QString& layoutSubDir);
    ~AbJobEditor() override;
    AbJobEditor(const AbJobEditor&) = delete;
    AbJobEditor& operator=(const AbJobEditor&) = delete;

    using AbMappableFrame::update;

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
    virtual QList<std::shared_ptr<XmlEdit>> getEditingImageSelectedEditParams() const;
    virtual QList<std::shared_ptr<XmlEdit>> getEditingColorSelectedEditParams() const;
    virtual QList<std::shared_ptr<XmlEdit>> getEditingCutControlSelectedEditParams() const;
    // The folder names of every edited job, marked or not, in the order added.
    QStringList getJobDirs() const;
    const EditJobLister& getJobLister() const { return i_lstrEditJob; }
    double getRoundMargin() const { return i_dRoundMargin; }

    // --- the window
    virtual cmn::GuidancePane* getGuidance() const;
    cmn::StoppableTabbedPane* getTabbedPane() const { return i_tabEdit; }
    QSplitter* getSplitPane() const { return i_splEdit; }
    QProgressBar* getProgressBar() const { return i_prbProc; }
    EditorGeneralPanel* getGeneralPanel() const { return i_pnlEditorGnrl; }
    ImageEditPrnStatListener* getPrnStatListener() const { return i_lsnrImgEdtPrnStat.get(); }
    // The tabs; null where the family has none or its class is not registered.
    QWidget* getImageEditPanel() const { return i_pnlImageEdit; }
    QWidget* getTileEditPanel() const { return i_pnlTileEdit; }
    QWidget* getColorEditPanel() const { return i_pnlColorEdit; }
    QWidget* getConditionsPanel() const { return i_pnlConditions; }
    QWidget* getCutControlPanel() const { return i_pnlCutControl; }
    QWidget* getPrintAreaPanel() const { return i_pnlPrintArea; }
    // Messages of their kind in the guidance pane.
    void showError(const QString& text) const;
    void showWarning(const QString& text) const;
    void showInfo(const QString& text) const;
    void showQuietInfo(const QString& text) const;
    void showAdvice(const QString& text) const;
    // The progress bar indeterminate, resp. stopped (from any thread).
    virtual void startProgress();
    virtual void stopProgress();
    // The window takes input, or not (from any thread).
    virtual void setWindowEnabled(bool enabled);
    // Redisplays the selected tab when it shows that kind of document.
    virtual void refreshParamRelatedColleague(const AbXmlProperty& doc);
    // The layout tab's selection changed: the colour tab follows.
    virtual void reportEditJobChanged();
    // The job order changed: layout and colour tab are retargeted, the selected tab redisplayed.
    virtual void reportJobOrderChanged();
    // Tile mode was switched on or off by a tab (the colour families swap layout and tiling tab).
    virtual void reportEditModeChanged() {}
    // The device profile changed: the profile-related tabs follow.
    virtual void reportProfileChanged();
    virtual void reportPrintMarginChanged();
    virtual void reportSpecialColorsetChanged();
    // Opens the print-condition window of the editor's printer and method.
    virtual void reportConditionManager();
    // Closes through the normal closing path (the question when something changed).
    virtual void reportCancelEdit();
    virtual void forceWindowClose();
    // The layout tab arranges all jobs anew.
    virtual void rearrangeJobs();
    // Selects the first tab of that title.
    virtual void changeCurrentColleague(const QString& title);
    // True when the window may close: the update finished, nothing changed, or the operator
    // agrees to drop the changes.
    virtual bool confirmWindowClose();
    // The closing rules of the window (close box, cancel, forced close).
    void windowClosing();
    // An out-of-memory state seen on a window event closes the window without asking.
    void checkOutOfMemory(const QString& where);
    // The tabbed pane changed: the selected tab redisplays.
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Stores the frame's geometry and every mapped panel's settings; the result of the save.
    bool updateProperty() override;

    // Releases what the editor holds: its jobs stand by again and the controller forgets it.
    // Every step runs even when an earlier one failed.
    virtual void procJobEditorClose();
    // Whether the frame was built (build() ran).
    bool isBuilt() const { return i_bFrame; }
    // The editor could not take its jobs (a job's documents cannot be read, its layout is
    // gone): it is not to be built, and its jobs are no longer marked as being edited.
    bool isRefused() const { return i_bRefused; }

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

    static constexpr const char* MSG_NO_DEV_PROFILE = "EJ0_EDT025_NO_DEV_PROFILE";
    static constexpr const char* MSG_NO_CALIBRATION = "EJ0_EDT066_NO_CALIBRATION";
    static constexpr const char* MSG_NO_RGB_PROFILE = "EJ1_EDT023_NO_RGB_PROFILE";
    static constexpr const char* MSG_NO_CMYK_PROFILE = "EJ1_EDT024_NO_CMYK_PROFILE";
    static constexpr const char* ADV_NO_DEV_PROFILE = "AJ0_EDT022_NO_DEV_PROFILE";
    static constexpr const char* ADV_NO_CALIBRATION_ITEM = "AJ0_EDT065_NO_CALIBRATION";
    static constexpr const char* ADV_NO_CALIBRATION = "AJ0_EDT067_NO_CALIBRATION";
    static constexpr const char* ADV_NO_RGB_PROFILE = "AJ1_EDT020_NO_RGB_PROFILE";
    static constexpr const char* ADV_NO_CMYK_PROFILE = "AJ1_EDT021_NO_CMYK_PROFILE";
    static constexpr const char* ADV_NO_ADJ_DEVICE = "AJ1_EDT013_NO_ADJ_DEVICE";
    static constexpr const char* MSG_NO_ADJ_DEVICE = "EJ1_EDT016_NO_ADJ_DEVICE";
    static constexpr const char* ADV_NO_ADJ_AREA = "AJ1_EDT014_NO_ADJ_AREA";
    static constexpr const char* MSG_NO_ADJ_AREA = "EJ1_EDT017_NO_ADJ_AREA";
    static constexpr const char* ADV_NO_ADJ_COLOR = "AJ2_EDT012_NO_ADJ_COLOR";
    static constexpr const char* MSG_NO_ADJ_COLOR = "EJ2_EDT015_NO_ADJ_COLOR";
    static constexpr const char* ADV_NO_ADJ_REPLACE = "AJ2_EDT036_NO_ADJ_REPLACE";
    static constexpr const char* MSG_NO_ADJ_REPLACE = "EJ2_EDT037_NO_ADJ_REPLACE";
    static constexpr const char* ADV_NO_ADJ_SPECIAL_COLOR = "AJ2_EDT049_NO_ADJ_SPECIAL_COLOR";
    static constexpr const char* MSG_NO_ADJ_SPECIAL_COLOR = "EJ2_EDT050_NO_ADJ_SPECIAL_COLOR";
    static constexpr const char* ADV_NO_ADJ_CUT = "AJ2_EDT056_NO_ADJ_CUT";
    static constexpr const char* MSG_NO_ADJ_CUT = "EJ2_EDT057_NO_ADJ_CUT";
    static constexpr const char* MSG_TILE_OVERLAP = "EJ0_EDT027_TILE_OVERLAP";
    static constexpr const char* MSG_DUPLEX_PRINT_OVERLAP = "EJ0_EDT054_DUPLEX_PRINT_OVERLAP";
    static constexpr const char* MSG_DUPLEX_PRINT_VERSO_PROFILE = "EJ0_EDT055_DUPLEX_PRINT_VERSO_PROFILE";
    static constexpr double DUPLEX_WIDTH_ALLOWANCE_1 = 50.0;
    static constexpr double DUPLEX_WIDTH_ALLOWANCE_2 = 20.0;

    // The edit mode (JOB_EDIT_MODE_...).
    virtual qint32 getEditMode() const { return i_iEditMode; }
    // The base order: profiles, named sets, clear fluid, job overlap, then label print (its
    // failure answers at once); any failure so far answers false; last the arrangement check.
    virtual bool _checkParam();
    // Profiles at the update: the families of the methods decide; here they pass.
    virtual bool _checkProfileSelection() { return true; }
    // The named setting sets the documents name exist: the print document's device-adjust set
    // here, the families add theirs. With reset a missing set is replaced by its store's
    // default (advice), without a warning is shown; either way the answer is false.
    virtual bool _checkPropExist(bool reset);
    // Several jobs on a compositing model whose special inks include a clear ink must be
    // composited.
    virtual bool _checkClearFluid();
    // Overlapping print tiles: the colour families decide; here it passes.
    virtual bool _checkJobOverlap() { return true; }
    // Values a job's file may hold although no widget lets them through (copies, a scale the
    // RIP engine refuses): a warning each, in the engine's words for the scale.
    bool _checkEditValues();
    // Label print needs a job at least MIN_LABEL_JOB_WIDTH wide.
    virtual bool _checkLabelPrint();
    // The tile division of the tiling job (none: passes).
    virtual bool _checkTileParam();
    // Cutting is for a single job of one page, untrimmed, unpaneled and untiled.
    virtual bool _checkCutControl();
    // Special-colour or clear composition on a compositing model is for one job of one page,
    // unpaneled and untiled.
    virtual bool _checkSpecialColorComposition();
    // The print tiles of the tiling job must not overlap by the tolerance or more.
    bool _checkTileOverlap();
    // The duplex layout fits the duplex print area and, verso, the model has a verso row for
    // the printer, the device profile and the pass count.
    virtual bool _checkDuplexPrint();
    // Every working copy equals its stored document.
    virtual bool _checkUnEditing() const;
    // The single job with tiling on while the model tiles; else null.
    EditJobLister::Job _getTilingEditJob() const;
    // Normalises the special-colour settings of an appended job to the working print document.
    void _checkSpecialColorsetParam(EditJobStructure& record);
    // Saves every changed working document, removes the RIP results and tile files the changes
    // made stale, separates the jobs that left the group, refreshes the job list and closes.
    void _updateParam();
    // The tabs write back their named setting sets.
    virtual void _updateProperty();
    // The tabs drop their named setting sets (a failure of one does not stop the others).
    virtual void _disposeProperty();
    // The jobs the layout tab shows as being edited (its selection).
    virtual EditJobLister::Jobs forceGetEditingJobs() const;
    // After jobs left the group: the tabs are retargeted and the selected tab redisplayed.
    virtual void _retargetAfterClearGroup();
    // The normal closing path of the window without the question; handed to the GUI thread.
    // An editor without a window only releases itself.
    virtual void closeJobEditor();
    // The pieces the families put together: the print-area set of a flatbed area document, the
    // four colour sets and the separation-adjust set of each job; the opening repair and the
    // update check of the profiles in their colour or separation form.
    bool _checkPrintAreaSet(bool reset);
    bool _checkColorSets(bool reset);
    bool _checkSeparationSets(bool reset);
    void _repairProfiles(bool colour);
    bool _checkProfiles(bool colour);
    // Whether the update thread is running.
    bool isUpdateRunning() const { return i_bUpdateRunning.load(); }

protected:
    // An editor that finds its documents and jobs itself.
    AbJobEditor();

    void _initJobEditor();
    // Working copies of the layout's documents and its jobs, then the further jobs.
    void _getDirs(const QString& layoutSubDir, const QStringList& jobSubDirs);
    // The job folder with its edit document and RIP information loaded, marked as being edited.
    std::shared_ptr<JobDir> _getJobDir(const QString& subDir);
    // Adds the jobs to the working layout document and to the editor's jobs, normalised.
    void _addJobDir(const QStringList& jobSubDirs);
    // A job whose spool or edit document cannot be read is not taken: the operator is told
    // which job and which file, and the whole step ends (an abnormal return) before any job
    // of the list is taken.
    void _refuseUnreadable(const QStringList& jobSubDirs);

    // --- building (steps 5 to 14)
    void _buildFrame() override;
    virtual void _setEditMode() { i_iEditMode = JOB_EDIT_MODE_JOBS; }
    // The frame's own components; the families call it first, then create their tabs.
    void _createComponents() override;
    void _layoutComponents() override;
    // The window geometry and split, then the tabs' settings.
    void _loadProperty() override;
    void _addListeners() override;
    void _placeDivider();
    virtual void _setTitle();
    // Opening repair of profiles: the method families decide.
    virtual void _checkProfileInstalled() {}
    // Hands the working documents and the jobs to every tab.
    virtual void _setTarget();
    // The layout tab places the appended jobs.
    virtual void _arrangementAddJob(const QStringList& jobSubDirs);
    // Jobs were appended to the open editor: information, layout and colour tab follow.
    virtual void _notifyAddJob(const QStringList& jobSubDirs);
    // Notices after the window was built, on appending jobs and on document refreshes (the
    // colour families' cut and composition rules; their answers block nothing).
    virtual void _notices() {}
    // Whether a print document also redisplays the layout tab (the RIP-separation families).
    virtual bool _isPrintLayoutRelated() const { return false; }
    // --- the families' shared steps
    // The colour families' edit mode from the first job: pages (page mode where the model edits
    // multi-page jobs), tiling, a composited layout, else jobs.
    void _setColorEditMode();
    // The tabs of a colour family: layout or tiling, colour, print settings, print area
    // (flatbed), cut (models that cut).
    void _createColorTabs(const char* image, const char* tile, bool flat);
    // The tabs of a separation family: layout, colour, print settings, print area (flatbed).
    void _createSeparationTabs(const char* image, const char* color, const char* conditions, bool flat);
    // Swaps layout and tiling tab after the first job's tiling was switched.
    void _switchTileMode(const char* image, const char* tile);
    // The colour families' update check: roll (duplex, tile, cut) or flatbed (tile, special
    // colour composition, cut), then the base.
    bool _checkColorParam(bool flat);
    void _setPrnStatListeners();
    void _addPrnStatListeners();
    void _removePrnStatListeners();
    void _addJobEditorColleague(IfJobEditorColleague* colleague);
    void _removeJobEditorColleague(IfJobEditorColleague* colleague);
    void _addDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    void _removeDeviceProfileRelatedColleague(IfDeviceProfileRelatedColleague* colleague);
    // Creates a tab by class name, maps and registers it (job colleague, and profile
    // colleague when asked); null when its class is not registered.
    QWidget* _createTab(const QString& className, const char* name, bool profile);
    // Removes a tab from the pane, the mapper and both colleague lists and deletes it later.
    void _dropTab(QWidget* tab);
    // Redisplays the selected tab (when it is the given one, or any with null).
    void _disp();
    void _disp(QWidget* component);
    // Whether the selected tab is that one.
    bool _isSelected(const QWidget* tab) const;
    void _clearGuidance();
    void _startProgress();
    void _stopProgress();
    // Writes the settings, releases the editor, logs and disposes the window.
    void _windowClose();
    // Disposes the window (later, once the update thread has ended).
    void _dispose();
    // Runs the step on the GUI thread while the window lives.
    void _onGuiThread(std::function<void()> step);
    // A feature key of the bound printer's model; off without a model or key.
    static bool _feature(const char* key);

    AbEditableDirControler* i_ctlrDir = nullptr;
    double i_dRoundMargin = 0.0;
    mutable QMutex i_lockColl;
    QList<IfJobEditorColleague*> i_collJobEditor_l;
    QList<IfDeviceProfileRelatedColleague*> i_collProfRel_l;
    qint32 i_iEditMode = JOB_EDIT_MODE_JOBS;
    QString i_sLayoutSubDir;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    EditJobLister i_lstrEditJob;
    EditorGuidancePanel* i_pnlGuidance = nullptr;
    EditorGeneralPanel* i_pnlEditorGnrl = nullptr;
    QPointer<QWidget> i_pnlImageEdit;
    QPointer<QWidget> i_pnlColorEdit;
    QPointer<QWidget> i_pnlConditions;
    std::unique_ptr<ImageEditPrnStatListener> i_lsnrImgEdtPrnStat;
    QPointer<QWidget> i_pnlTileEdit;
    QPointer<QWidget> i_pnlCutControl;
    // Flatbed families only.
    QPointer<QWidget> i_pnlPrintArea;
    bool i_bOk = false;
    bool i_bClosed = false;
    // The jobs appended at construction (placed by step 11).
    QStringList i_sAddJobDir_a;
    QLabel* i_lblLogo = nullptr;
    cmn::StoppableTabbedPane* i_tabEdit = nullptr;
    QSplitter* i_splEdit = nullptr;
    QProgressBar* i_prbProc = nullptr;
    bool i_bFrame = false;
    bool i_bRefused = false;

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
    // One named set: exists, else repaired (reset) or warned about.
    bool _checkSet(bool exists, bool reset, const char* advice, const char* warning, const QStringList& args,
                   const std::function<void()>& repair) const;
    // The update thread ended (GUI thread): joined, and a disposal asked for meanwhile done.
    void _updateFinished();
    // Saves one document; a failure shows the error and keeps the document for the next update.
    bool _saved(bool ok, const QString& file);

    std::mutex i_lockUpdate;
    std::thread i_thrdUpdate;
    std::atomic<bool> i_bUpdateRunning{false};
    bool i_bDisposePending = false;
    bool i_bDisposed = false;
    // Documents whose last save failed: written again by the next update.
    QStringList i_sUnsavedEdit_l;
    QStringList i_sUnsavedRip_l;
    bool i_bUnsavedPrint = false;
    bool i_bUnsavedArea = false;
    bool i_bUnsavedLayout = false;
    bool i_bSaveFailed = false;
};

} // namespace rip
