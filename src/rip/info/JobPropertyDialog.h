#pragma once

#include "rip/ui/AbOkDialog.h"

#include <QList>
#include <QStringList>

#include <memory>

class QGridLayout;
class QTabWidget;

namespace rip {

class AbDirControler;
class AbPropModel;
class AbPropertyInfoPanel;
class JobDir;
class LayoutDir;

// The job property dialog: what is known of the first selected job of the main window's active
// table, read-only, in tabs chosen by the job's method, state and printer model. Each tab holds
// a scrolling column of information panels, made by class name and handed the job's documents
// once. Built and shown modally over its owner by the constructor, which returns once it is
// closed; the only thing it stores is its own position and size.
//
// To add a panel to a tab: register its class in InfoClasses and name it in _panelsOf.
class JobPropertyDialog final : public AbOkDialog
{
public:
    static constexpr const char* KEY_TITLE = "w001";
    static constexpr const char* TAB_PROP = "tp_______";
    static constexpr const char* ETB_FILE = "pl___t800";
    static constexpr const char* SPN_FILE = "sp____fil";
    static constexpr const char* PNL_FILE = "pl____fil";
    static constexpr const char* ETB_RSLT = "pl___t801";
    static constexpr const char* SPN_RSLT = "sp____rsl";
    static constexpr const char* PNL_RSLT = "pl____rsl";
    static constexpr const char* ETB_IEDT = "pl___t200";
    static constexpr const char* SPN_IEDT = "sp____ied";
    static constexpr const char* PNL_IEDT = "pl____ied";
    static constexpr const char* ETB_CEDT = "pl___t201";
    static constexpr const char* SPN_CEDT = "sp____ced";
    static constexpr const char* PNL_CEDT = "pl____ced";
    static constexpr const char* ETB_COND = "pl___t202";
    static constexpr const char* SPN_COND = "sp____cnd";
    static constexpr const char* PNL_COND = "pl____cnd";
    static constexpr const char* ETB_AREA = "pl___p500";
    static constexpr const char* SPN_AREA = "sp____ara";
    static constexpr const char* PNL_AREA = "pl____ara";
    static constexpr const char* ETB_CUT = "pl___t210";
    static constexpr const char* SPN_CUT = "sp____cut";
    static constexpr const char* PNL_CUT = "pl____cut";
    static constexpr const char* ETB_VXL = "pl___c414";
    static constexpr const char* SPN_VXL = "sp____vxl";
    static constexpr const char* PNL_VXL = "pl____vxl";

    static constexpr const char* PNL_FINF = "pl____ifl";
    static constexpr const char* PNL_RIPD = "pl____rip";
    static constexpr const char* PNL_TILD = "pl_t{0,number,##00}_{1,number,##00}";
    static constexpr const char* PNL_IMGE = "pl____img";
    static constexpr const char* PNL_RNDR = "pl____rnd";
    static constexpr const char* PNL_MACH = "pl____mch";
    static constexpr const char* PNL_CADJ = "pl____cad";
    static constexpr const char* PNL_CREP = "pl____rep";
    static constexpr const char* PNL_SADJ = "pl____sad";
    static constexpr const char* PNL_PROF = "pl____prf";
    static constexpr const char* PNL_MODE = "pl____mod";
    static constexpr const char* PNL_SEPS = "pl____sps";
    static constexpr const char* PNL_DADJ = "pl____dad";
    static constexpr const char* PNL_CLBR = "pl___c222";
    static constexpr const char* PNL_ADEF = "pl____adf";
    static constexpr const char* PNL_CDEF = "pl____cdf";
    static constexpr const char* PNL_IVXL = "pl____ivx";
    // The last grid row a block of tile panels may start a tile in.
    static constexpr int MAX_GRIDS = 500;
    // The grid row of the filler that keeps a tab's panels at the top.
    static constexpr int FILLER_ROW = 99;

    // One panel of a tab: its class name (registered in InfoClasses, without the package), its
    // component name and the inset above it.
    struct PanelEntry
    {
        QString className;
        QString name;
        int top = 1;
    };

    explicit JobPropertyDialog(QWidget* owner);
    ~JobPropertyDialog() override;

    // Stores the window's position and size; the result of saving the state file.
    bool updateProperty() override;

    // The names of the tabs, in their order.
    QStringList getTabNames() const;

protected:
    bool _concreteInitialize(const std::any& argument) override;
    void _addListeners() override;
    void _createContents() override;
    void _layoutContents() override;
    void _loadProperty() override;
    void _processOk() override;
    // At its first showing the dialog grows to what its panels need (they are laid out then).

private:
    // The size at which every tab shows its panels whole (without scrolling), within the screen.
    // The tabs of a job of a method with layouts, in their order.
    QStringList _editableTabs() const;
    // The panels of a tab, top to bottom.
    QList<PanelEntry> _panelsOf(const QString& tab) const;
    // The panels of the colour tab, by the job's method, device profile and model.
    QList<PanelEntry> _colorPanels() const;
    // A tab panel holding a scroll pane over the tab's panel column; returns the column's grid.
    QGridLayout* _createTab(const QString& tab, QList<QWidget*>& tabs);
    void _createPanels(QGridLayout& column, const QList<PanelEntry>& panels);
    // The RIP result tab of a tiled job: blocks of tile panels with separators between them.
    void _createTilePanels(QGridLayout& column);
    AbPropertyInfoPanel* _createPanel(const QString& className, const QString& name, QPoint tile = {});
    // Hands every information panel its documents, in component-name order, and shows them.
    void _dispProperty();
    void _close();

    int i_nmPrn = 0;
    int i_idxMethod = 0;
    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<LayoutDir> i_dirLay;
    std::shared_ptr<AbPropModel> i_propModel;
    AbDirControler* i_ctlrDir = nullptr;
    QTabWidget* i_tabProp = nullptr;
};

} // namespace rip
