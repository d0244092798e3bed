#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QList>

#include <memory>

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class FileChooser;
class RestoreFileFilter;

// The option beside the file list of the restore dialog: whether the RIP data in the archives
// are restored, remembered in the application values ("RestoreRipData") as soon as it
// changes. It gives the chooser its only filter, the job archives this engine core can
// restore (no accept-all filter).
//
// Construct, then build().
class RestoreAccessory final : public AbMappablePanel
{
public:
    static constexpr const char* CHK_RIP = "cb902a502";

    explicit RestoreAccessory(FileChooser* chooser);
    ~RestoreAccessory() override;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    bool isRestoreRipData() const { return i_bRestoreRipData; }

protected:
    void _buildPanel() override;
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _initFileFilter();
    void _initProperties();
    cmn::StoppableCheckBox* _getCheckBox() const;

    QList<std::shared_ptr<RestoreFileFilter>> i_fltFile_s;
    FileChooser* i_chsFile;
    QString i_sExtension;
    bool i_bRestoreRipData = false;
};

} // namespace rip
