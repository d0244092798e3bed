#include "rip/editor/color/replace/ReplaceTablePanel.h"

namespace rip {

ReplaceTablePanel::ReplaceTablePanel(IfReplaceTableOwner* owner, const QString& name, int target, QWidget* parent)
    : AbMappablePanel(name, parent), i_mdtrRep(owner), i_iTarget(target)
{
}

void ReplaceTablePanel::_createComponents() {}
void ReplaceTablePanel::_layoutComponents() {}
bool ReplaceTablePanel::eventFilter(QObject* watched, QEvent* event) { return AbMappablePanel::eventFilter(watched, event); }
void ReplaceTablePanel::forceDisp() {}
void ReplaceTablePanel::forceReplaceDataClear() {}
void ReplaceTablePanel::forceSetProperty(const std::shared_ptr<PropColorReplace>& set) { i_propRep = set; }
void ReplaceTablePanel::forceSetReplaceInfo(const QMap<int, QString>& spotNames, const QMap<int, qint32>& spotValues,
                                            const std::set<qint32>& values)
{
    i_sSpot_m = spotNames;
    i_vlSpot_m = spotValues;
    i_vlKcmy_s = values;
}
void ReplaceTablePanel::forceSetSelecteReplaceInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
{
    i_idxSpot = spot;
    i_vlKcmy = kcmy;
}
QTableView* ReplaceTablePanel::getTable() { return nullptr; }
void ReplaceTablePanel::update(QObject*, const cmn::ComponentEvent&) {}
QColor ReplaceTablePanel::getProfileSwatch() const { return Qt::white; }
QColor ReplaceTablePanel::getReplaceSwatch() const { return Qt::white; }

} // namespace rip
