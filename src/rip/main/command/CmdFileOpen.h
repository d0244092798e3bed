#pragma once

#include "cmn/action/IfActionCommand.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace rip {

// File > Open: the operator picks print files in the input-file dialog, with the printer, the
// job method, the print condition and whether the files are copied; a worker thread then makes
// a job of each file, one after another.
class CmdFileOpen final : public cmn::IfActionCommand
{
public:
    static constexpr const char* MSG_SPOOL_ERROR = "EJ1_JOB002_SPL_ERR";

    void exec(const cmn::ActionEvent* event) override;

    // The work-space check, the input-file dialog over the parent (preselected with the files
    // when there are any), then the open worker for the chosen files; a cancelled dialog does
    // nothing. A drop of print files on the job list comes here too.
    static void openFiles(const QStringList& preselected, QWidget* parent);

    // Starts the open worker: in the order of the paths, each file is handed to the job
    // controller; a file it does not take is named in a warning and the next one follows.
    static void _processSpool(int printerNo, const QStringList& paths, int method, const QString& condition,
                              bool forceCopy);

private:
    static void _spoolFiles(int printerNo, const QStringList& paths, int method, const QString& condition,
                            bool forceCopy);
};

} // namespace rip
