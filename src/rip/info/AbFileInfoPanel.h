#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropDirPanel.h"
#include "rip/info/IfPropLayoutPanel.h"
#include "rip/info/IfPropSpoolPanel.h"

namespace rip {

class PropJobDir;

// What is known of a job's input file: name, folder, format, client system, size, pages, paper
// size, spool date and processing time, and the job and layout folders. Shown when the spool
// information is set; without it every field is empty.
class AbFileInfoPanel : public AbPropertyInfoPanel, public IfPropDirPanel, public IfPropSpoolPanel, public IfPropLayoutPanel
{
public:
    static constexpr const char* LBL_NAME = "lb___c402";
    static constexpr const char* TXT_NAME = "xf____402";
    static constexpr const char* LBL_FOLDER = "lb___c421";
    static constexpr const char* TXT_FOLDER = "xf____421";
    static constexpr const char* LBL_FORMAT = "lb___c403";
    static constexpr const char* TXT_FORMAT = "xf____403";
    static constexpr const char* LBL_CLIENT = "lb___c422";
    static constexpr const char* TXT_CLIENT = "xf____422";
    static constexpr const char* LBL_SIZE = "lb___u030";
    static constexpr const char* TXT_SIZE = "xf____030";
    static constexpr const char* LBL_PAGES = "lb___u060";
    static constexpr const char* TXT_PAGES = "xf____060";
    static constexpr const char* LBL_PAPER = "lb___c417";
    static constexpr const char* TXT_PAPER = "xf____417";
    static constexpr const char* LBL_DATE = "lb___c408";
    static constexpr const char* TXT_DATE = "xf____408";
    static constexpr const char* LBL_TIMES = "lb___c411";
    static constexpr const char* LBL_SPOOL_TIME = "lb___c847";
    static constexpr const char* TXT_SPOOL_TIME = "xf____847";
    static constexpr const char* LBL_FOLDERS = "lb___c420";
    static constexpr const char* LBL_JOB_DIR = "lb___c400";
    static constexpr const char* TXT_JOB_DIR = "lb____400";
    static constexpr const char* LBL_LAYOUT_DIR = "lb___e200";
    static constexpr const char* TXT_LAYOUT_DIR = "lb____200";

    // The client systems by XmlSpool::queryClientType (1, 2, 3).
    static constexpr const char* CLIENT_WINDOWS = "Windows";
    static constexpr const char* CLIENT_MAC_CLASSIC = "MacOS8 ~ 9";
    static constexpr const char* CLIENT_MAC_X = "MacOSX";
    static constexpr const char* PTN_PAPER = "{0} x {1} {2}";
    // A layout folder holding other than one job: path, count and the unit text "u151".
    static constexpr const char* PTN_JOBS = "{0} ({1}{2})";
    static constexpr const char* KEY_JOBS = "u151";
    static constexpr const char* PTN_DATE = "{0,date,short} {0,time,medium}";

    void forceDisp() override;
    void forceSetProperty(std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout) override;
    void forceSetProperty(std::shared_ptr<XmlSpool> spool) override;
    void forceSetProperty(std::shared_ptr<XmlLayout> layout) override;

    // The client system's name; empty for a type out of range.
    static QString getClientText(int type);
    // "{0} x {1} {2}" in mm (unit 0) or inches, two decimals.
    static QString getPaperSizeText(double widthMm, double heightMm, int unit);

protected:
    AbFileInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model);

    void _clear() override;
    void _createComponents() override;
    void _dispProperty() override;
    void _layoutComponents() override;

    PropJobDir* i_propDir = nullptr;
    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<LayoutDir> i_dirLay;
    std::shared_ptr<XmlSpool> i_infSpool;
    std::shared_ptr<XmlLayout> i_prmLayout;

private:
    // The client-system row is there only on the core that records it.
    bool _hasClientRow() const;
};

} // namespace rip
