#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace rip {

class AbEditableDirControler;
class AbXmlArea;
class JobDir;
class XmlEdit;
class XmlLayout;
class XmlPrint;

// The job editor of one layout: working copies of the layout's documents and the jobs it
// holds, in the layout's order, with further jobs of other layouts appended. Its jobs are
// marked as being edited while it is open, and the editor controller answers from what it
// holds. The per-model editor windows derive from it and show it in their tabs.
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
    std::shared_ptr<XmlLayout> getEditingLayoutParam() const { return i_prmLayout; }
    std::shared_ptr<XmlPrint> getEditingPrintParam() const { return i_prmPrint; }
    std::shared_ptr<AbXmlArea> getEditingAreaParam() const { return i_prmArea; }
    QList<std::shared_ptr<XmlEdit>> getEditingAllEditParams() const;
    // The folder names of the edited jobs, in the editor's order.
    QStringList getJobDirs() const;

    // Releases what the editor holds: its jobs stand by again and the controller forgets it.
    virtual void procJobEditorClose();

protected:
    struct EditJob
    {
        std::shared_ptr<JobDir> job;
        std::shared_ptr<XmlEdit> edit;
    };

    void _initJobEditor();
    // Working copies of the layout's documents and its jobs, then the further jobs.
    void _getDirs(const QString& layoutSubDir, const QStringList& jobSubDirs);
    // The job folder with its edit document, marked as being edited.
    EditJob _getJobDir(const QString& subDir);
    // Adds the jobs to the working layout document and to the editor's jobs.
    void _addJobDir(const QStringList& jobSubDirs);
    // Tells the controller what the editor now holds.
    void _publish();

    AbEditableDirControler* i_ctlrDir = nullptr;
    QString i_sLayoutSubDir;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    QList<EditJob> i_jobs;
    bool i_bOk = false;
};

} // namespace rip
