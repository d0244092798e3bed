/*
 * Builds the panel of two check boxes and keeps each box, its member flag and the stored
 * application value in step. The constructor reads both flags from PropAppValue; _buildPanel then
 * gives the chooser its filter and copies the flags into the boxes. From there update() carries
 * changes the other way, from box to flag to stored value, so the two getters answer without
 * touching a widget.
 */
#include "rip/backup/BackupAccessory.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/backup/BackupFileFilter.h"
#include "rip/literal/ArchiveLiteral.h"
#include "rip/properties/PropAppValue.h"
#include "rip/ui/BorderFactory.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/FileChooser.h"

#include <QFrame>
#include <QGridLayout>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}
} // namespace

BackupAccessory::BackupAccessory(FileChooser* chooser)
    : i_chsFile(chooser)
    , i_sExtension(ArchiveLiteral::getBackupJobExtension())
{
    const PropAppValue& values = PropAppValue::getInstance();
    i_bIncludeRipData = values.getBoolean(L(PropAppValue::BACKUP_RIP_DATA));
    i_bDeleteJob = values.getBoolean(L(PropAppValue::DELETE_AFTER_BACKUP));
}

BackupAccessory::~BackupAccessory() = default;

void BackupAccessory::_buildPanel()
{
    AbMappablePanel::_buildPanel();
    _initFileFilter();
    // Looks the boxes up by name, so it has to follow the base step; a box that is not found is
    // skipped.
    _initProperties();
}

void BackupAccessory::_createComponents()
{
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_RIP), this));
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_DEL), this));
}

void BackupAccessory::_layoutComponents()
{
    QFrame* frame = BorderFactory::createEtchedBorder(this);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(5, 10, 10, 5);
    grid->addWidget(i_mprCmp.getComponent(L(CHK_RIP)), 0, 0, Qt::AlignLeft);
    grid->addWidget(i_mprCmp.getComponent(L(CHK_DEL)), 1, 0, Qt::AlignLeft);
    // Row 2 holds nothing and takes the spare height, which keeps both boxes at the top.
    grid->setRowStretch(2, 1);
}

cmn::StoppableCheckBox* BackupAccessory::_getCheckBox(const char* name) const
{
    return dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(L(name)));
}

void BackupAccessory::_initFileFilter()
{
    // Emptied first, so that a repeated build offers one filter and not two.
    i_fltFile_s.clear();
    i_fltFile_s.append(std::make_shared<BackupFileFilter>(QStringList{i_sExtension},
                                                          ArchiveLiteral::getBackupJobFileTypeDescription()));
    i_chsFile->offerFileFilters(i_fltFile_s, false, i_sExtension);
}

void BackupAccessory::_initProperties()
{
    const std::pair<const char*, bool> boxes[] = {{CHK_RIP, i_bIncludeRipData}, {CHK_DEL, i_bDeleteJob}};
    for (const auto& [name, selected] : boxes) {
        // Set quietly, because these values come from the store and need no writing back.
        if (cmn::StoppableCheckBox* box = _getCheckBox(name))
            box->setCheckedQuietly(selected);
    }
}

void BackupAccessory::update(QObject* source, const cmn::ComponentEvent&)
{
    // A null source gives an empty name, which matches neither box, so nothing changes.
    const QString name = source != nullptr ? source->objectName() : QString();
    if (name == L(CHK_RIP)) {
        i_bIncludeRipData = _getCheckBox(CHK_RIP)->isChecked();
        PropAppValue::getInstance().set(L(PropAppValue::BACKUP_RIP_DATA), i_bIncludeRipData);
    } else if (name == L(CHK_DEL)) {
        i_bDeleteJob = _getCheckBox(CHK_DEL)->isChecked();
        PropAppValue::getInstance().set(L(PropAppValue::DELETE_AFTER_BACKUP), i_bDeleteJob);
    }
}

} // namespace rip
