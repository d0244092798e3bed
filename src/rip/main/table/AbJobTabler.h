#pragma once

#include "rip/dir/IfJobTabler.h"
#include "rip/job/IfJobListSink.h"
#include "rip/ui/IfComboBoxItemReplier.h"
#include "rip/ui/IfComponentObserver.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTableView>

#include <functional>
#include <memory>

class QObject;

namespace cmn {
class NumberSpinner;
}

namespace rip {

class AbDirControler;
class AbEditableDirControler;
class AbJobTableColumnModel;
class AbJobTableModel;
class AbModelControler;
class AbPropModel;
class EditableListTableModel;
class ExecListTableModel;
class IfJobTablerRoot;
class JobDir;
class JobInfo;

// The one object that keeps the job tables of the main window in step with the job folders
// and the job pipeline: one list model per job method (shown one at a time in the job-list
// table) and one execution model per registered printer. It fills the job list at start-up,
// follows the pipeline's reports (add, change, remove), keeps an execution list's selection
// on a sensible job when one leaves, sends a requested automatic power-off, marks layout
// groups, lets the operator edit copies and printer in the job list, and tells the commands
// which table is active.
//
// Threads: the models and tables change on the GUI thread only. A report from a pipeline
// thread reads the job's folder on that thread (so that the answer of addJob is known there)
// and posts the change of the rows to the GUI thread; it never waits for it. Reports from one
// thread reach the models in the order they were made.
//
// Built in two phases: construct, then the concrete tabler builds its models
// (_initTableModel) in its own constructor.
class AbJobTabler : public IfJobListSink, public IfJobTabler, public IfComponentObserver, public IfComboBoxItemReplier
{
public:
    ~AbJobTabler() override;
    AbJobTabler(const AbJobTabler&) = delete;
    AbJobTabler& operator=(const AbJobTabler&) = delete;

    // Makes this tabler the job list of the pipeline (JobSinks) and of the job stores
    // (AbDirControler::setJobTabler); uninstall puts the headless ones back. The tabler must
    // outlive its installation.
    void install();
    void uninstall();

    // --- from the pipeline, the stores and the commands (any thread)
    bool addJob(JobDir& job) override;
    void addSpoolJob(JobDir& job, const QDateTime& key) override;
    void addRipJob(JobDir& job, const QDateTime& key) override;
    void addVxlJob(JobDir& job, const QDateTime& key) override;
    void changeDocumentInfo(JobDir& job) override;
    void changeJobStatus(JobDir& job) override;
    void changeThumbnail(JobDir& job) override;
    void removeExecJob(JobDir& job) override;
    void removeListJob(JobDir& job) override;
    virtual void removeJob(JobDir& job);
    void clearProgressView(int printerNo) override;

    // --- the shell, the list tab and the commands (GUI thread)
    virtual QTableView* getActiveTable() const { return i_tblActive.data(); }
    virtual AbJobTableModel* getActiveTableModel() const { return i_tmdActive; }
    virtual void setActiveTable(QTableView* table);
    // Shows the method's list model in the list table.
    virtual void setListModel(int method);
    // Null for a method without a list.
    virtual AbJobTableModel* getListModel(int method) const;
    ExecListTableModel* getExecModel(int printerNo) const;
    QTableView* getListTable() const { return i_tblList.data(); }
    QTableView* getPrinterTable(int printerNo) const { return i_tblPrn_m.value(printerNo).data(); }
    // The methods that have a list, ascending.
    QList<int> getListMethods() const { return i_tmdList_m.keys(); }

    virtual void updateListGroup(EditableListTableModel* model, int row);
    virtual void updateListGroupByRow(int row);
    virtual void updateListGroupByMethod(int method);

    // The copies spinner "c407" and the printer combo box "a102" of the job list.
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Commits the number typed in the copies spinner for the row.
    virtual void updateCycle(cmn::NumberSpinner* spinner, int row);
    QStringList getComboBoxItems(QComboBox* component, const QVariant& value) override;

    // Changes the printer of the row's job (and of the jobs of its layout): checks first, asks
    // before a change of model would reset the jobs, rolls every job back when one cannot be
    // changed. Whether the change was made.
    bool changePrinter(int row, int printerNo);
    // Copies of the row, spread over its layout group.
    void changeCycle(int row, int copies);

    // The row whose copies or printer cell is being edited in the table, -1 when none.
    static int getEditingRow(QTableView* table);

    // The main window the tabler reports to (commands show and clear progress views on it).
    IfJobTablerRoot* getRoot() const { return i_mdtrRoot; }

    // Runs the step on the GUI thread (at once when already there).
    void _onGui(std::function<void()> step) const;

    // How the automatic power-off command reaches a printer (the printer's command controller;
    // tests set their own; an empty function restores the controller). True when sent.
    static void setPowerOffSender(std::function<bool(int printerNo, QWidget* messageTarget)> sender);

    // Where jobs of a removed or re-modelled printer are set aside, per method.
    static QString getRemovedPrinterDir(int method);

protected:
    AbJobTabler(IfJobTablerRoot* root, QTableView* listTable, const QMap<int, QTableView*>& printerTables);

    // The execution models of the printers; the concrete tabler adds the list models.
    virtual void _initTableModel();
    bool _isSeparationable() const;
    void _listupJobs(int method);
    bool _checkAndAddJob(const QString& key, AbDirControler& store);
    // The jobs of the listing to spool again once it is over.
    QStringList i_respool_l;
    // Enters a list model and fills it from the job folders.
    void _addListModel(int method, AbJobTableModel* model, bool listUp = true);

    // The list row of a job, read from its folder (throws when it cannot be listed).
    std::shared_ptr<JobInfo> _makeListRow(JobDir& job);
    std::shared_ptr<JobInfo> _makeExecRow(JobDir& job, const QDateTime& key);
    QImage _readThumbnail(JobDir& job);
    QString _printerName(int printerNo) const;
    void _changeJobStatus(JobDir& job);

    bool _isPrinterChangeable(int row, int printerNo);
    bool _updateListGroupPrinter(int row, int printerNo, const QString& printerName);
    void _updateListGroupCycle(int row, int copies);
    // The folder names of the jobs of the row's layout (the row's job alone without one).
    QStringList _groupKeys(AbJobTableModel& model, int row);

    IfJobTablerRoot* i_mdtrRoot;
    QMap<int, QPointer<QTableView>> i_tblPrn_m;
    QMap<int, AbJobTableModel*> i_tmdList_m;
    QMap<int, ExecListTableModel*> i_tmdPrn_m;
    QList<std::shared_ptr<AbPropModel>> i_propModel_s;
    QPointer<QTableView> i_tblList;
    QPointer<QTableView> i_tblActive;
    AbJobTableModel* i_tmdActive = nullptr;
    AbJobTableColumnModel* i_tcmEditable = nullptr;
    AbJobTableColumnModel* i_tcmVxl = nullptr;
    AbJobTableColumnModel* i_tcmExec = nullptr;
    AbModelControler* i_ctlrModel;
    // Lives on the GUI thread; owns the models and column models and receives the posted
    // changes.
    std::unique_ptr<QObject> i_objGui;

private:
    bool i_bInstalled = false;
    void _addListRow(const std::shared_ptr<JobInfo>& row);
    void _addExecRow(int printerNo, const std::shared_ptr<JobInfo>& row);
    void _removeExecRow(int printerNo, const QString& subDir);
    void _setValues(int method, int printerNo, const QString& subDir, const QMap<QString, QVariant>& values,
                    bool listRequired);
    void _cancelListEdit();
    QString _listMessage(const QStringList& names) const;
};

} // namespace rip
