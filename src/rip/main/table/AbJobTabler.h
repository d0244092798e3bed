#pragma once

#include "rip/dir/IfJobTabler.h"

#include <QMap>
#include <QPointer>
#include <QTableView>

namespace rip {

class AbMainWindow;

// The one object that keeps the job tables of the main window in step with the job folders and
// the pipeline, and that tells commands and enabling conditions which table the operator works
// in: the active table, the table of the selected tab. The job stores tell it when a job leaves
// a list or changes its state (installed with AbDirControler::setJobTabler while the main
// window lives); the job lists fill those in.
class AbJobTabler : public IfJobTabler
{
public:
    AbJobTabler(AbMainWindow* root, QTableView* listTable, const QMap<int, QTableView*>& printerTables);
    virtual ~AbJobTabler() = default;
    AbJobTabler(const AbJobTabler&) = delete;
    AbJobTabler& operator=(const AbJobTabler&) = delete;

    // The table of the selected tab (null before a tab was selected).
    virtual QTableView* getActiveTable() const;
    // The main window calls it when a tab becomes selected.
    virtual void setActiveTable(QTableView* table);

    void removeListJob(JobDir& job) override;
    void changeJobStatus(JobDir& job) override;

protected:
    AbMainWindow* i_mdtrRoot;
    QMap<int, QTableView*> i_tblPrn_m;
    QPointer<QTableView> i_tblList;
    QPointer<QTableView> i_tblActive;
};

} // namespace rip
