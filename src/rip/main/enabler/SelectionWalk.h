#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace rip {

class AbDirControler;
class AbEditableDirControler;
class AbJobTableModel;
class AbJobTabler;
class AbPropModel;
class JobDir;
class JobInfo;
class LayoutDir;
class XmlLayout;
class XmlPrint;

// What the enabling conditions and the job commands read of the main window: its job tabler
// (the active table and model, the selected rows), the job method shown in the job list and
// that method's job store. Everything is read afresh on every call; nothing is kept.
//
// The tabler is the main window's (tests install a source of their own); without a main
// window there is no active table and so no selection.
class SelectionWalk final
{
public:
    SelectionWalk() = delete;

    static void setTablerSource(std::function<AbJobTabler*()> source);
    static AbJobTabler* getTabler();

    // The active table's model; null when there is none.
    static AbJobTableModel* getActiveModel();
    // Whether a printer's execution tab is active.
    static bool isExecListActive();
    // The selected row indexes of the active table, ascending.
    static QList<int> getSelectedRows();
    // The rows of the selection, ascending (rows the model no longer has are left out).
    static QList<std::shared_ptr<JobInfo>> getSelectedJobs();

    // The method shown in the job list (0 colour .. 3 printer data).
    static int getMethod();
    // The store of the job list's method; null when the method has none.
    static AbDirControler* getDirControler();
    // The same store when it keeps layouts (every method but printer data); else null.
    static AbEditableDirControler* getEditableDirControler();

    // The job folder of a row (throws when the store has no folder for it).
    static std::shared_ptr<JobDir> getJobDir(AbDirControler& store, const JobInfo& row);
    // The layout folder of a job (throws when it has none).
    static std::shared_ptr<LayoutDir> getLayoutDir(AbEditableDirControler& store, JobDir& job);
    static std::shared_ptr<XmlLayout> getLayoutParam(AbEditableDirControler& store, JobDir& job);
    // The folder names of every job placed in the layouts of the selected rows, ascending,
    // each once.
    static QStringList getLayoutJobKeys(AbEditableDirControler& store,
                                        const QList<std::shared_ptr<JobInfo>>& rows);

    // Walks the selected rows in ascending order and answers true when every row passes the
    // test; at the first that fails it shows the advice (when bShow) and answers false. With
    // no row the answer is true; without a store of the wanted kind it is noStore. A failure
    // while reading is logged and answers false.
    using RowTest = std::function<bool(AbDirControler& store, const JobInfo& row)>;
    static bool everyRow(bool bShow, const char* key, const RowTest& passes, bool editableOnly = false,
                         bool noStore = false);
    // The model properties of a printer's model; null when it has none (or there is no model
    // controller).
    static std::shared_ptr<AbPropModel> getModel(int printerNo);
    // The model composes special colours, at once or in layers (false for none).
    static bool isSpecialColorCapable(const AbPropModel* model);

    // The layout overprints special colours (when overprint is asked) or one of its jobs
    // composes special colours or clear ink.
    static bool isSpecialColorComposed(AbEditableDirControler& store, const XmlLayout& layout, const XmlPrint* print,
                                       bool overprint);

    // Shows the advice of the key (its text, with the argument for a key that takes one) on
    // the main window's guidance line when bShow is set.
    static void advise(bool bShow, const char* key);
    static void advise(bool bShow, const char* key, const QString& arg);
    // For a catch block of a condition: logs the failure being handled and answers false.
    static bool handleFailure();
};

} // namespace rip
