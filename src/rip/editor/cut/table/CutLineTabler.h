#pragma once

#include "rip/editor/cut/CutLineRules.h"

#include <functional>
#include <memory>

class QTableView;

namespace rip {

class CutLineTableColumnModel;
class CutLineTableModel;
class PropCut;

// Fills the cut-line table: the page's cut-line colours (display mode 1) and the cut set's other
// entries (display mode 2), each mode with its table model and column model.
class CutLineTabler final
{
public:
    static constexpr int DSP_IMAGE_USED = 1;
    static constexpr int DSP_IMAGE_NOT_USED = 2;

    // Runs work off the GUI thread and the step it answers back on the GUI thread; without a
    // runner both run at once.
    using Step = std::function<void()>;
    using Runner = std::function<void(std::function<Step()>)>;

    explicit CutLineTabler(QTableView* table, Runner runner = {});
    ~CutLineTabler();
    CutLineTabler(const CutLineTabler&) = delete;
    CutLineTabler& operator=(const CutLineTabler&) = delete;

    // The page's maps: lists mode 1, fills it from the cut set, clears the job-changed mark.
    void forceSetCutLineInfo(const CutLineRules::Names& names, const CutLineRules::Values& values);
    // A different set becomes current and, unless the job's colours are about to be read again,
    // the rows are refilled from it off the GUI thread.
    void forceSetProperty(const std::shared_ptr<PropCut>& set);
    // The mode-1 row of the colour is refilled from the set's entry for its name.
    void forceCutLineDataUpdate(std::optional<qint32> spot);
    void forceNotifyJobChanged() { i_bJobChanged = true; }
    void forceSetDsplayIndex(int mode);
    void forceCutLineDataClear();

    int getDisplayIndex() const { return i_idxDisp; }
    CutLineTableModel* getShownModel() const;
    CutLineTableModel* getModel(int mode) const;
    bool isJobChanged() const { return i_bJobChanged; }

private:
    void _listupCutLineInfo();
    void _listupCutLineProp();
    void _install(int mode);
    void _fireChanged();

    QTableView* i_tblCut;
    Runner i_runner;
    CutLineRules::Names i_sSpot_m;
    CutLineRules::Values i_vlSpot_m;
    std::unique_ptr<CutLineTableModel> i_tmdCutInfo;
    std::unique_ptr<CutLineTableColumnModel> i_tcmCutInfo;
    std::unique_ptr<CutLineTableModel> i_tmdCutProp;
    std::unique_ptr<CutLineTableColumnModel> i_tcmCutProp;
    std::shared_ptr<PropCut> i_propCut;
    int i_idxDisp = DSP_IMAGE_USED;
    bool i_bJobChanged = false;
    // Refills in flight count this up; a refill answers only while it is the last one asked.
    quint64 i_nRefill = 0;
};

} // namespace rip
