#include "rip/editor/color/replace/ColorCollectionPanel.h"

#include "rip/editor/color/replace/ColorTreeCellRenderer.h"
#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/properties/PropColorCollection.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/XmlPrint.h"

#include <QStandardItemModel>

namespace rip {

ColorCollectionPanel::ColorCollectionPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab,
                                           ReplaceWorker* worker)
    : AbTabablePanel(name, parentTab), i_mdtrGrp(group), i_wrkBuild(worker)
{
}

ColorCollectionPanel::~ColorCollectionPanel() = default;

void ColorCollectionPanel::_createComponents() {}
void ColorCollectionPanel::_layoutComponents() {}
void ColorCollectionPanel::forceDisp() {}
void ColorCollectionPanel::forceSetProperty(const std::shared_ptr<PropColorReplace>& set) { i_propRep = set; }
void ColorCollectionPanel::forceSetTarget(const std::shared_ptr<XmlPrint>& print) { i_prmPrint = print; }
void ColorCollectionPanel::forceSetTarget(const QList<qint32>&) {}
void ColorCollectionPanel::update(QObject*, const cmn::ComponentEvent&) {}
QStandardItemModel* ColorCollectionPanel::getTreeModel() const { return nullptr; }

} // namespace rip
