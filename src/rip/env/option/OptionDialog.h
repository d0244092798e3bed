#pragma once

#include "rip/ui/AbOkCancelDialog.h"

#include <memory>

class QTabWidget;

namespace rip {

class AbOptionPanel;
class AbPropModel;
class CutOptionPanel;
class XmlEnv;

// The option dialog: the program-wide settings of the environment document and the cut colour
// names, on up to seven pages (job, performance, display, hot folder, disk, and the printer
// page with an auto-power-off model, the cut page with a cutting model). The pages edit a
// private copy of the document: only OK copies it into the live document and saves it (and
// stores the cut names with a cutting model, and has the disk panel re-evaluate the space to
// keep); Cancel and the close box drop the copy, so the settings files stay as they were. Both
// store the dialog's geometry.
class OptionDialog final : public AbOkCancelDialog
{
public:
    static constexpr const char* TAB_PROP = "tp_______";
    static constexpr const char* PNL_JOB = "pl___c808";
    static constexpr const char* PNL_PFM = "pl___c812";
    static constexpr const char* PNL_DISP = "pl___c800";
    static constexpr const char* PNL_HOT = "pl___c810";
    static constexpr const char* PNL_DISK = "pl___c803";
    static constexpr const char* PNL_PRN = "pl___c867";
    static constexpr const char* PNL_CUT = "pl___p701";
    static constexpr const char* LBL_TITLE = "c813";

    explicit OptionDialog(QWidget* owner);
    ~OptionDialog() override;

    // Builds the dialog over the owner and runs it; returns it once closed.
    static std::unique_ptr<OptionDialog> openOptionDialog(QWidget* owner);

    // The copy the pages edit.
    XmlEnv* getTarget() const { return i_propEnv.get(); }
    QTabWidget* getTabbedPane() const { return i_tabProp; }
    bool updateProperty() override;

protected:
    bool _concreteInitialize(const std::any& argument) override;
    void _createContents() override;
    void _layoutContents() override;
    void _loadProperty() override;
    void _processOk() override;
    void _processCancel() override;

private:
    bool _isSupportedProperty(const char* key) const;

    std::shared_ptr<XmlEnv> i_propEnv;
    QList<std::shared_ptr<AbPropModel>> i_propModel_s;
    QTabWidget* i_tabProp = nullptr;
    QList<AbOptionPanel*> i_pnlPage_l;
    CutOptionPanel* i_pnlCut = nullptr;
};

} // namespace rip
