#pragma once

#include "rip/ui/AbOkDialog.h"

#include <QStringList>

#include <memory>

class QTabWidget;

namespace rip {

class AbDirControler;
class AbPropModel;
class JobDir;
class LayoutDir;

// The job property dialog: what is known of the first selected job of the main window's active
// table, read-only, in tabs chosen by the job's method, state and printer model. Built and
// shown modally over its owner by the constructor, which returns once it is closed.
//
// The tabs are made empty for now; their information panels come with the panels' classes.
class JobPropertyDialog final : public AbOkDialog
{
public:
    static constexpr const char* KEY_TITLE = "w001";
    static constexpr const char* TAB_PROP = "tp_______";
    static constexpr const char* ETB_FILE = "pl___t800";
    static constexpr const char* ETB_RSLT = "pl___t801";
    static constexpr const char* ETB_IEDT = "pl___t200";
    static constexpr const char* ETB_CEDT = "pl___t201";
    static constexpr const char* ETB_COND = "pl___t202";
    static constexpr const char* ETB_AREA = "pl___p500";
    static constexpr const char* ETB_CUT = "pl___t210";
    static constexpr const char* ETB_VXL = "pl___c414";

    explicit JobPropertyDialog(QWidget* owner);
    ~JobPropertyDialog() override;

    // The names of the tabs, in their order.
    QStringList getTabNames() const;

protected:
    bool _concreteInitialize(const std::any& argument) override;
    void _createContents() override;
    void _layoutContents() override;
    void _processOk() override;

private:
    // The tabs of a job of a method with layouts, in their order.
    QStringList _editableTabs() const;

    int i_nmPrn = 0;
    int i_idxMethod = 0;
    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<LayoutDir> i_dirLay;
    std::shared_ptr<AbPropModel> i_propModel;
    AbDirControler* i_ctlrDir = nullptr;
    QTabWidget* i_tabProp = nullptr;
};

} // namespace rip
