#pragma once

#include "rip/editor/EditJobLister.h"

#include <QList>
#include <QString>
#include <QStringList>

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

    // The checks an update must pass; their refusals are shown in the guidance pane.
    virtual bool _checkParam() { return true; }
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
    void _closeOnce();

    std::mutex i_lockUpdate;
    std::thread i_thrdUpdate;
};

} // namespace rip
