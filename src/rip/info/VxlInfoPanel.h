/*
 * Declares a panel fed through two setters, one for the job folder and one for the printer-data
 * document. The setters only store shared pointers and display is a separate step, so set the data
 * first and then call forceDisp.
 */
#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropDirPanel.h"
#include "rip/info/IfPropVxlPanel.h"

namespace rip {

class XmlVxl;

// The facts of a printer-data-file job: its input file and the folder that holds it, the
// file's size, the spool date, the print time and the job folder.
class VxlInfoPanel final : public AbPropertyInfoPanel, public IfPropDirPanel, public IfPropVxlPanel
{
public:
    static constexpr const char* LBL_FILE = "lb___c402";
    static constexpr const char* TXT_FILE = "xf____402";
    static constexpr const char* LBL_LCTN = "lb___c421";
    static constexpr const char* TXT_LCTN = "xf____421";
    static constexpr const char* LBL_SIZE = "lb___u030";
    static constexpr const char* TXT_SIZE = "xf____030";
    static constexpr const char* LBL_DATE = "lb___c408";
    static constexpr const char* TXT_DATE = "xf____408";
    // A caption without a value field, as is LBL_DIR.
    static constexpr const char* LBL_TIME = "lb___c411";
    static constexpr const char* LBL_T_PRN = "lb___c848";
    static constexpr const char* TXT_T_PRN = "xf____848";
    static constexpr const char* LBL_DIR = "lb___c420";
    static constexpr const char* LBL_DIR_J = "lb___c400";
    static constexpr const char* TXT_DIR_J = "lb____400";

    VxlInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void forceSetProperty(std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout) override;
    void forceSetProperty(std::shared_ptr<XmlVxl> document) override { i_infVxl = std::move(document); }
    // Only the document's presence is passed on; the job folder plays no part, and _dispProperty
    // copes with its absence.
    void forceDisp() override { _dispOrClear(i_infVxl != nullptr); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    std::shared_ptr<JobDir> i_dirJob;
    // _dispProperty dereferences this without a test of its own and relies on the check in
    // forceDisp.
    std::shared_ptr<XmlVxl> i_infVxl;
};

} // namespace rip
