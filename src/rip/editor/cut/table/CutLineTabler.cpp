#include "rip/editor/cut/table/CutLineTabler.h"

#include "rip/editor/cut/table/CutLineTableColumnModel.h"
#include "rip/editor/cut/table/CutLineTableModel.h"
#include "rip/properties/PropCutObject.h"

#include <QHeaderView>
#include <QTableView>

namespace rip {

namespace {

void replaceRows(CutLineTableModel& model, const QList<CutLineInfo>& rows)
{
    QMutexLocker guard(&model.getLock());
    model.clearCutLine();
    for (const CutLineInfo& row : rows)
        model.addCutLine(row);
}

} // namespace

CutLineTabler::CutLineTabler(QTableView* table, Runner runner)
    : i_tblCut(table)
    , i_runner(std::move(runner))
    , i_tmdCutInfo(std::make_unique<CutLineTableModel>())
    , i_tcmCutInfo(std::make_unique<CutLineTableColumnModel>(i_tmdCutInfo.get()))
    , i_tmdCutProp(std::make_unique<CutLineTableModel>())
    , i_tcmCutProp(std::make_unique<CutLineTableColumnModel>(i_tmdCutProp.get()))
{
    _install(DSP_IMAGE_USED);
}

CutLineTabler::~CutLineTabler()
{
    if (i_tblCut != nullptr && (i_tblCut->model() == i_tmdCutInfo.get() || i_tblCut->model() == i_tmdCutProp.get()))
        i_tblCut->setModel(nullptr);
}

CutLineTableModel* CutLineTabler::getModel(int mode) const
{
    return mode == DSP_IMAGE_NOT_USED ? i_tmdCutProp.get() : i_tmdCutInfo.get();
}

CutLineTableModel* CutLineTabler::getShownModel() const
{
    return getModel(i_idxDisp);
}

void CutLineTabler::_install(int mode)
{
    if (i_tblCut == nullptr || !i_tmdCutInfo)
        return;
    CutLineTableColumnModel* columns = mode == DSP_IMAGE_NOT_USED ? i_tcmCutProp.get() : i_tcmCutInfo.get();
    i_tcmCutInfo->detach();
    i_tcmCutProp->detach();
    i_tblCut->setModel(getModel(mode));
    columns->initTableColumns(i_tblCut->horizontalHeader());
}

void CutLineTabler::_fireChanged()
{
    i_tmdCutInfo->fireTableDataChanged();
    i_tmdCutProp->fireTableDataChanged();
    if (i_tblCut != nullptr)
        i_tblCut->viewport()->update();
}

void CutLineTabler::_listupCutLineInfo()
{
    replaceRows(*i_tmdCutInfo,
                CutLineRules::listupCutLineInfo(i_sSpot_m, i_vlSpot_m, PropCutObject::getInstance().getCutColorName()));
}

void CutLineTabler::_listupCutLineProp()
{
    QList<CutLineInfo> used = i_tmdCutInfo->rows();
    const QList<CutLineInfo> others = CutLineRules::listupCutLineProp(used, i_sSpot_m, i_propCut.get());
    replaceRows(*i_tmdCutInfo, used);
    replaceRows(*i_tmdCutProp, others);
}

void CutLineTabler::forceSetCutLineInfo(const CutLineRules::Names& names, const CutLineRules::Values& values)
{
    if (!i_tmdCutInfo)
        return;
    ++i_nRefill;
    i_sSpot_m = names;
    i_vlSpot_m = values;
    _listupCutLineInfo();
    _listupCutLineProp();
    _fireChanged();
    i_bJobChanged = false;
}

void CutLineTabler::forceSetProperty(const std::shared_ptr<PropCut>& set)
{
    if (set == i_propCut || !i_tmdCutInfo)
        return;
    i_propCut = set;
    if (i_bJobChanged)
        return;
    const quint64 refill = ++i_nRefill;
    QList<CutLineInfo> used = i_tmdCutInfo->rows();
    const CutLineRules::Names names = i_sSpot_m;
    auto work = [this, refill, used, names, set]() mutable -> Step {
        const QList<CutLineInfo> others = CutLineRules::listupCutLineProp(used, names, set.get());
        return [this, refill, used, others] {
            if (refill != i_nRefill || !i_tmdCutInfo)
                return;
            replaceRows(*i_tmdCutInfo, used);
            replaceRows(*i_tmdCutProp, others);
            _fireChanged();
        };
    };
    if (i_runner)
        i_runner(std::move(work));
    else
        work()();
}

void CutLineTabler::forceCutLineDataUpdate(std::optional<qint32> spot)
{
    if (!spot || !i_tmdCutInfo)
        return;
    {
        QMutexLocker guard(&i_tmdCutInfo->getLock());
        if (CutLineInfo* row = i_tmdCutInfo->getCutLineBySpot(*spot)) {
            const QString name = row->getString(QString::fromLatin1(CutLineInfo::CUT_NAME));
            CutLineRules::setCutLineData(*row, i_propCut ? i_propCut->getColorNameCut(name) : std::nullopt);
        }
    }
    getShownModel()->fireTableDataChanged();
    if (i_tblCut != nullptr)
        i_tblCut->viewport()->update();
}

void CutLineTabler::forceSetDsplayIndex(int mode)
{
    if (mode == i_idxDisp)
        return;
    i_idxDisp = mode;
    _install(mode);
}

void CutLineTabler::forceCutLineDataClear()
{
    ++i_nRefill;
    if (i_tblCut != nullptr)
        i_tblCut->setModel(nullptr);
    if (i_tcmCutInfo)
        i_tcmCutInfo->detach();
    if (i_tcmCutProp)
        i_tcmCutProp->detach();
    i_tcmCutInfo.reset();
    i_tcmCutProp.reset();
    i_tmdCutInfo.reset();
    i_tmdCutProp.reset();
    i_sSpot_m.clear();
    i_vlSpot_m.clear();
}

} // namespace rip
