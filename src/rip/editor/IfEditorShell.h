#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace rip {

// What the job editor reaches of the main window: the job list of a method (its job tabler's),
// whose rows an update of the editor's jobs reads and refreshes. The shell installs it when the
// main window is built and removes it with the window; without one an update finds no rows and
// refreshes no list.
class IfEditorShell
{
public:
    virtual ~IfEditorShell() = default;

    // The row of a job folder in the job list of a method; -1 when the list has none (or there
    // is no list).
    virtual int getJobIndex(qint32 method, const QString& subDir) const = 0;
    // The print count ("Cycle") of a row of that list; absent when the list has no such row.
    // Throws as the row's information does when it holds no count.
    virtual std::optional<qint32> getJobCycle(qint32 method, int row) const = 0;
    // Gives rows of that list a print count; on the GUI thread.
    virtual void updateGroupCycle(qint32 method, qint32 count, const QList<int>& rows) = 0;
    // Shows the layout groups of that list again after a change at a row; on the GUI thread.
    virtual void updateListGroup(qint32 method, int row) = 0;

    // A null shell removes the installed one.
    static void install(IfEditorShell* shell);
    // The installed shell; null while none is installed.
    static IfEditorShell* get();
};

} // namespace rip
