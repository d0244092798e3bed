#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QList>
#include <QMap>

#include <memory>

namespace cmn {
class ListPane;
class StoppableCheckBox;
}

namespace rip {

class AbModelControler;
class AbPropModel;
class FileChooser;
class SpoolFileFilter;

// The panel beside the file list of the spool file chooser: the job method and the print
// condition under which the chosen files are spooled, and whether a file is copied (rather
// than moved) into its job folder. It also gives the chooser the file-type filters of the
// chosen method and remembers the choices from one start of the program to the next in the
// application values ("Method", "FileFilter", "ForceFileCopy").
//
// The product variant's subclass fills the method and condition lists and chooses the
// printer. Built in two phases: construct, then build(), which runs the subclass hook
// _initConcrete first, then creates, localises and lays out the components.
class AbConditionAccessory : public AbMappablePanel
{
public:
    static constexpr const char* LBL_METHOD = "lb___c205";
    static constexpr const char* LBL_CONDITION = "lb___c841";
    static constexpr const char* CMB_METHOD = "mx000____";
    static constexpr const char* CMB_CONDITION = "mx001____";
    static constexpr const char* CHK_COPY = "cb813o814";
    // Visible rows of the lists.
    static constexpr int LIST_ROWS = 4;

    explicit AbConditionAccessory(FileChooser* chooser);
    ~AbConditionAccessory() override;

    QString getCondition() const { return i_sCondition; }
    qint32 getMethod() const { return i_idxMethod; }
    qint32 getPrinterNo() const { return i_nmPrn; }
    bool getForceCopy() const { return i_bForceCopy; }

    // The condition list and the copy box (the subclass handles its own lists first).
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // The filters offered for the current method, in order.
    QList<std::shared_ptr<SpoolFileFilter>> getFileFilters() const { return i_fltFile_s; }

protected:
    void _buildPanel() override;
    // The labels, the method and condition lists and the copy box.
    void _createComponents() override;

    // Puts the current method's filters into the chooser in place of its own (the accept-all
    // filter stays) and chooses the one of the remembered extension, else accept-all.
    void _initFileFilter();
    // The copy box shows the remembered choice.
    void _initForceCopy();
    // Hooks of the product variant: prepare its own state (runs before anything is built);
    // take the newly chosen condition.
    virtual void _initConcrete() = 0;
    virtual void _updateCurrentCondition() = 0;

    cmn::ListPane* _getMethodPane() const;
    cmn::ListPane* _getConditionPane() const;
    cmn::StoppableCheckBox* _getCopyBox() const;

    AbModelControler* i_ctlrModel = nullptr;
    FileChooser* i_chsFile;
    // Method name to method index, of the entries of the method list.
    QMap<QString, qint32> i_lstMethod_m;
    qint32 i_idxMethod = 0;
    qint32 i_nmPrn = -1;
    std::shared_ptr<AbPropModel> i_propModel;
    QString i_sCondition;
    QList<std::shared_ptr<SpoolFileFilter>> i_fltFile_s;
    QString i_sExtension;
    bool i_bForceCopy = true;
};

} // namespace rip
