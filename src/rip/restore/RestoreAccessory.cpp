/*
 * Builds the option panel, gives the chooser its file filter and keeps one flag in step with the
 * check box and the application values. The flag is read from the values in the constructor, shown
 * by _initProperties and written back by update. The box has to be created before _initProperties
 * runs, so _buildPanel calls the base class first.
 */
#include "rip/restore/RestoreAccessory.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/literal/ArchiveLiteral.h"
#include "rip/properties/PropAppValue.h"
#include "rip/restore/RestoreFileFilter.h"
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

RestoreAccessory::RestoreAccessory(FileChooser* chooser)
    : i_chsFile(chooser)
    , i_sExtension(ArchiveLiteral::getBackupJobExtension())
    , i_bRestoreRipData(PropAppValue::getInstance().getBoolean(L(PropAppValue::RESTORE_RIP_DATA)))
{
}

RestoreAccessory::~RestoreAccessory() = default;

void RestoreAccessory::_buildPanel()
{
    AbMappablePanel::_buildPanel();
    _initFileFilter();
    _initProperties();
}

void RestoreAccessory::_createComponents()
{
    // The same key finds the box in _layoutComponents and _getCheckBox and is compared with the
    // source's object name in update.
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_RIP), this));
}

void RestoreAccessory::_layoutComponents()
{
    QFrame* frame = BorderFactory::createEtchedBorder(this);
    auto* grid = new QGridLayout(frame);
    // Top 10, left 5, bottom 0, right 10 around the box, which keeps to the left.
    grid->setContentsMargins(5, 10, 10, 0);
    grid->addWidget(i_mprCmp.getComponent(L(CHK_RIP)), 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

cmn::StoppableCheckBox* RestoreAccessory::_getCheckBox() const
{
    return dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(L(CHK_RIP)));
}

void RestoreAccessory::_initFileFilter()
{
    // Emptied first, so that building again does not offer the filter twice.
    i_fltFile_s.clear();
    i_fltFile_s.append(std::make_shared<RestoreFileFilter>(ArchiveLiteral::getRestoreJobExtensions(),
                                                           ArchiveLiteral::getRestoreJobFileTypeDescription()));
    i_chsFile->offerFileFilters(i_fltFile_s, false, i_sExtension);
}

void RestoreAccessory::_initProperties()
{
    // The cast gives null if the key has no component or one of another type; the stored value is
    // then not shown.
    if (cmn::StoppableCheckBox* box = _getCheckBox())
        box->setCheckedQuietly(i_bRestoreRipData);
}

void RestoreAccessory::update(QObject* source, const cmn::ComponentEvent&)
{
    // Events without a source or from other components leave the flag and the stored value alone.
    if (source == nullptr || source->objectName() != L(CHK_RIP))
        return;
    i_bRestoreRipData = _getCheckBox()->isChecked();
    PropAppValue::getInstance().set(L(PropAppValue::RESTORE_RIP_DATA), i_bRestoreRipData);
}

} // namespace rip
