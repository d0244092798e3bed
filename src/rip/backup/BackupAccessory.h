#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QList>

#include <memory>

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class BackupFileFilter;
class FileChooser;

// The options beside the file list of the job backup's save dialog: whether the RIP data of
// the jobs go into the archive, and whether the jobs are removed after the backup. Both are
// remembered in the application values ("BackupRipData", "DeleteAfterBackup") as soon as they
// change. It gives the chooser its only filter, the job archives of this engine core.
//
// Construct, then build().
class BackupAccessory final : public AbMappablePanel
{
public:
    static constexpr const char* CHK_RIP = "cb900a500";
    static constexpr const char* CHK_DEL = "cb901a501";

    explicit BackupAccessory(FileChooser* chooser);
    ~BackupAccessory() override;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    bool isIncludeRipData() const { return i_bIncludeRipData; }
    bool isDeleteAfterBackup() const { return i_bDeleteJob; }

protected:
    void _buildPanel() override;
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _initFileFilter();
    void _initProperties();
    cmn::StoppableCheckBox* _getCheckBox(const char* name) const;

    FileChooser* i_chsFile;
    QList<std::shared_ptr<BackupFileFilter>> i_fltFile_s;
    QString i_sExtension;
    bool i_bIncludeRipData = false;
    bool i_bDeleteJob = false;
};

} // namespace rip
