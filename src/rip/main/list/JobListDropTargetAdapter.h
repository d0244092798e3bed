#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace rip {

// Takes files dropped on the job list tab or its table: print files are opened as new jobs
// (through the input-file dialog), job archives restored (when job backup is allowed); a mix
// of both does nothing. Installed as an event filter on the panel and on the table's viewport.
class JobListDropTargetAdapter final : public QObject
{
public:
    static constexpr int MIX = 0;
    static constexpr int SPOOL = 1;
    static constexpr int BACKUPJOB = 2;

    using FilesStep = std::function<void(const QStringList&)>;

    // open: shows the input-file dialog preselected with the files and spools what the
    // operator confirms; restore: the same with the restore dialog and the restore processor.
    JobListDropTargetAdapter(FilesStep open, FilesStep restore, QObject* parent = nullptr);

    // Accepts drags and drops on the widget (and, for a table, on its viewport).
    void install(QWidget* target);

    // The kind of a set of dropped files: SPOOL for print files only, BACKUPJOB for job
    // archives only (by their extension, case ignored; a name without a dot or ending with it
    // has none), MIX otherwise.
    static int _getDropKind(const QStringList& files);

    // What a drop of these files does (true when it started an opening or a restore).
    bool processDrop(const QStringList& files);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FilesStep i_fnOpen;
    FilesStep i_fnRestore;
};

} // namespace rip
