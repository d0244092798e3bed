/*
 * Reads named colour collections on a worker, arranges them as plain tree data and then fills a Qt
 * item tree with them. forceDisp starts a build when one is pending. _createCollection posts
 * buildTree to the worker, and the result comes back to _setTree, which replaces the rows, reports
 * the CMYK lists to the group and hands the swatch colours to the renderer. The counter i_nBuild
 * ties a result to its request, so an outdated one is dropped. In the other direction, update
 * turns tree selections and the import button into reports to the group, with colours passed on by
 * name.
 */
#include "rip/editor/color/replace/ColorCollectionPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/TreePane.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/collection/ProfileColorCollectionControler.h"
#include "rip/collection/SharedColorCollectionControler.h"
#include "rip/editor/color/replace/ColorTreeCellRenderer.h"
#include "rip/editor/color/replace/IfReplaceGroupReport.h"
#include "rip/editor/color/replace/ReplaceColors.h"
#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/PropColorCollection.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Linear search by exact, case-sensitive name; an empty list gives false.
template <class C>
bool hasName(const QList<std::pair<QString, C>>& colors, const QString& name)
{
    for (const auto& entry : colors)
        if (entry.first == name)
            return true;
    return false;
}

// The child of node whose text is name, appended when there is none.
template <class Node>
Node& childNamed(QList<Node>& nodes, const QString& name)
{
    for (Node& node : nodes)
        if (node.name == name)
            return node;
    nodes.append(Node{name, {}});
    return nodes.last();
}

// Depth-first walk that keeps the first occurrence of a name. Folder nodes add nothing themselves,
// since only items marked with ROLE_COLOR_LEAF count. A null node ends the branch.
void collect(const QStandardItem* node, QStringList& names)
{
    if (node == nullptr)
        return;
    if (node->data(ColorCollectionPanel::ROLE_COLOR_LEAF).toBool() && !names.contains(node->text()))
        names << node->text();
    for (int i = 0; i < node->rowCount(); ++i)
        collect(node->child(i), names);
}

} // namespace

// The collections are not read here: i_bCreate starts true, so the first forceDisp starts the
// build. The source has to be set before that, and _setEnabled follows build() because it looks up
// the import button.
ColorCollectionPanel::ColorCollectionPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab,
                                           ReplaceWorker* worker)
    : AbTabablePanel(name, parentTab), i_mdtrGrp(group), i_wrkBuild(worker)
{
    if (i_wrkBuild == nullptr) {
        i_wrkOwn = std::make_unique<ReplaceWorker>(QStringLiteral("ColorCollection"));
        i_wrkBuild = i_wrkOwn.get();
    }
    i_fnSource = &ColorCollectionPanel::readCollections;
    build();
    _setEnabled();
}

ColorCollectionPanel::~ColorCollectionPanel()
{
    // The build may still run: it must not deliver into a panel that is gone.
    ++i_nBuild;
    // Reset by hand while the members declared after i_wrkOwn still exist; left to the implicit
    // destruction, the worker would outlive them.
    i_wrkOwn.reset();
}

void ColorCollectionPanel::_createComponents()
{
    auto* root = new QStandardItem(LiteralLocalizer::getInstance().getString(L(LTR_ROOT)));
    root->setEditable(false);
    cmn::TreePane* pane = TreePaneFactory::getInstance().create(L(TRE_COLOR), this, root);
    i_rndrTree = new ColorTreeCellRenderer(pane);
    // A view does not take ownership of its delegate; the renderer lives as long as the pane,
    // which is its parent.
    pane->getTree()->setItemDelegate(i_rndrTree);
    // Several nodes may be selected for an import, whereas _getSelectColor acts only on a single
    // one.
    pane->getTree()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pane->getTree()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    i_mprCmp.addComponent(pane);
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_IMPORT), this));
}

void ColorCollectionPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(2);
    grid->addWidget(i_mprCmp.getComponent(L(TRE_COLOR)), 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_IMPORT)), 1, 0, Qt::AlignCenter);
}

cmn::TreePane* ColorCollectionPanel::getTreePane() const
{
    return dynamic_cast<cmn::TreePane*>(i_mprCmp.getComponent(L(TRE_COLOR)));
}

QStandardItemModel* ColorCollectionPanel::getTreeModel() const
{
    cmn::TreePane* pane = getTreePane();
    return pane != nullptr ? qobject_cast<QStandardItemModel*>(pane->getTree()->model()) : nullptr;
}

// ------------------------------------------------------------------ from the working area

void ColorCollectionPanel::forceSetTarget(const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
}

void ColorCollectionPanel::forceSetTarget(const QList<qint32>&) {}

void ColorCollectionPanel::forceSetProperty(const std::shared_ptr<PropColorReplace>& set)
{
    i_propRep = set;
}

// The pending flag is cleared before the build starts, so showing the tab again does not read the
// collections again until forceCreateCollection sets it.
void ColorCollectionPanel::forceDisp()
{
    if (i_bCreate) {
        i_bCreate = false;
        _createCollection();
    }
    _setEnabled();
}

// ------------------------------------------------------------------ building

QString ColorCollectionPanel::profileCollectionName(const QString& deviceProfile)
{
    // Only the last dot counts: "press.v2.icc" gives "press.v2", a name without a dot is kept
    // whole, and ".icc" gives an empty name.
    const qsizetype dot = deviceProfile.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? deviceProfile : deviceProfile.left(dot);
}

QList<ColorCollectionPanel::Collection> ColorCollectionPanel::readCollections(const QString& deviceProfile)
{
    QList<Collection> collections;
    // Reads one controler to the end and then disposes of its properties; a name that yields no
    // property is skipped. The colour lists are stored in Collection values before disposeAll
    // runs.
    const auto read = [&collections](AbColorCollectionControler& controler) {
        for (const QString& name : controler.getPropertyIterator()) {
            const std::shared_ptr<PropColorCollection> file = controler.getProperty(name);
            if (!file)
                continue;
            collections.append(
                Collection{file->getCollectionName(), file->getCollectionSubName(), file->getLabColors(), file->getCmykColors()});
        }
        controler.disposeAll();
    };
    // Shared collections come first and the profile's after them. buildTree keeps this order, so
    // it also decides the order of the nodes.
    read(*SharedColorCollectionControler::newInstance());
    if (!deviceProfile.isEmpty())
        read(*ProfileColorCollectionControler::newInstance(profileCollectionName(deviceProfile)));
    return collections;
}

QColor ColorCollectionPanel::displayColor(const std::optional<cmn::Cmyk>& cmyk)
{
    // A missing colour is shown as packed value 0. The mask drops the top byte of the result and
    // sets alpha to opaque: 0x00FF8000 becomes 0xFFFF8000.
    const qint32 rgb = BmfUtil::KcmyToRgb(cmyk ? ReplaceColors::packKcmy(*cmyk) : 0);
    return QColor::fromRgb(QRgb(0xFF000000u | (quint32(rgb) & 0xFFFFFFu)));
}

// Works on plain data only and touches no widget or item, which lets it run on the worker.
ColorCollectionPanel::Tree ColorCollectionPanel::buildTree(const QList<Collection>& collections,
                                                           const LabConversion& convert)
{
    Tree tree;
    for (const Collection& collection : collections) {
        QList<std::pair<QString, cmn::Cmyk>> converted;
        if (!collection.labs.isEmpty() && convert)
            converted = convert(collection.labs);
        // Tested before childNamed, which would otherwise append empty name nodes. A collection
        // with Lab colours alone also ends here when the conversion returns nothing.
        if (converted.isEmpty() && collection.cmyks.isEmpty())
            continue;
        // Two collections with the same name and sub-name share one node: if they hold 3 and 2
        // colours, the node gets 5 leaves. Equal colour names are not merged here, only later in
        // collectNames.
        SubNode& sub = childNamed(childNamed(tree.names, collection.name).subs, collection.subName);
        // Only converted colours whose name was among those asked for become leaves; any
        // additional name in the conversion's answer is ignored.
        for (const auto& [name, cmyk] : converted)
            if (hasName(collection.labs, name))
                sub.leaves.append(Leaf{name, displayColor(cmyk)});
        tree.cmyks.append(collection.cmyks);
        for (const auto& [name, cmyk] : collection.cmyks)
            sub.leaves.append(Leaf{name, displayColor(cmyk)});
    }
    return tree;
}

// Raising the counter makes a result that is still queued fail the check in _createCollection.
// With i_wrkBuild null, later requests return at once. A worker passed in from outside is only
// forgotten here, not waited for.
void ColorCollectionPanel::stopCollectionBuild()
{
    ++i_nBuild;
    if (i_wrkOwn)
        i_wrkOwn.reset();
    i_wrkBuild = nullptr;
}

void ColorCollectionPanel::_createCollection()
{
    QMutexLocker lock(&i_lock);
    if (i_wrkBuild == nullptr)
        return;
    // Each request gets its own number. If request 2 is made while 1 is still running, the result
    // of 1 arrives with i_nBuild at 2 and is discarded.
    const quint64 build = ++i_nBuild;
    // The group drops its old collection colours now and receives the new ones in _setTree, so it
    // has none from this panel in between.
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportClearCollection();
    // Taken before posting and captured by value, as are the source and the group pointer, so the
    // job does not read the panel's members. The group itself must outlive the job.
    const QString profile = i_prmPrint ? i_prmPrint->getDeviceProfileName() : QString();
    IfReplaceGroupReport* group = i_mdtrGrp;
    Source source = i_fnSource;
    i_wrkBuild->post<Tree>(
        [source, profile, group]() -> Tree {
            return buildTree(source ? source(profile) : QList<Collection>(),
                             [group](const QList<std::pair<QString, cmn::Lab>>& labs) {
                                 return group != nullptr ? group->reportConvertLabToCmyk(labs)
                                                         : QList<std::pair<QString, cmn::Cmyk>>();
                             });
        },
        [self = QPointer<ColorCollectionPanel>(this), build](Tree tree) {
            // The QPointer turns null when the panel is destroyed, so it is tested before i_nBuild
            // is read through it.
            if (self && build == self->i_nBuild)
                self->_setTree(tree);
        });
}

void ColorCollectionPanel::_setTree(const Tree& tree)
{
    QStandardItemModel* model = getTreeModel();
    if (model == nullptr)
        return;
    QStandardItem* root = model->item(0);
    if (root == nullptr)
        return;
    ColorTreeCellRenderer::Colors colors;
    // Removing the rows deletes the old items, but the root stays. The renderer's table is keyed
    // by item address and must therefore be replaced along with them, which setColors does below.
    root->removeRows(0, root->rowCount());
    for (const NameNode& name : tree.names) {
        auto* level1 = new QStandardItem(name.name);
        level1->setEditable(false);
        for (const SubNode& sub : name.subs) {
            auto* level2 = new QStandardItem(sub.name);
            level2->setEditable(false);
            for (const Leaf& leaf : sub.leaves) {
                auto* item = new QStandardItem(leaf.name);
                item->setEditable(false);
                // The mark tells a colour from a folder; having no children would not be enough,
                // since the root is childless before the first build.
                item->setData(true, ROLE_COLOR_LEAF);
                level2->appendRow(item);
                // The parent takes ownership of the item without moving it, so its address remains
                // valid as the key.
                colors.insert(item, leaf.color);
            }
            level1->appendRow(level2);
        }
        root->appendRow(level1);
    }
    if (i_mdtrGrp != nullptr)
        for (const auto& cmyks : tree.cmyks)
            i_mdtrGrp->reportCollectionCmyk(cmyks);
    i_rndrTree->setColors(colors);
    if (cmn::TreePane* pane = getTreePane())
        pane->getTree()->expand(model->indexFromItem(root));
    // Removing the rows also removed their selection, so the import button has to be worked out
    // again.
    _setEnabled();
}

// ------------------------------------------------------------------ selection and import

QList<const QStandardItem*> ColorCollectionPanel::_selectedNodes() const
{
    QList<const QStandardItem*> nodes;
    cmn::TreePane* pane = getTreePane();
    QStandardItemModel* model = getTreeModel();
    if (pane == nullptr || model == nullptr || pane->getTree()->selectionModel() == nullptr)
        return nodes;
    for (const QModelIndex& index : pane->getTree()->selectionModel()->selectedIndexes())
        if (const QStandardItem* item = model->itemFromIndex(index))
            nodes << item;
    return nodes;
}

// Overlapping selections do no harm: a folder with "Red" and "Blue" selected together with its own
// leaf "Red" gives each name once.
QStringList ColorCollectionPanel::collectNames(const QList<const QStandardItem*>& nodes)
{
    QStringList names;
    for (const QStandardItem* node : nodes)
        collect(node, names);
    return names;
}

void ColorCollectionPanel::_getSelectColor()
{
    const QList<const QStandardItem*> nodes = _selectedNodes();
    // A folder, an empty selection or a multiple selection offers nothing; the group is told only
    // about one single colour leaf.
    if (nodes.size() != 1 || !nodes.first()->data(ROLE_COLOR_LEAF).toBool() || i_mdtrGrp == nullptr)
        return;
    i_mdtrGrp->reportApplyColorCollection(nodes.first()->text());
}

void ColorCollectionPanel::_processCollectionImport()
{
    QMutexLocker lock(&i_lock);
    const QStringList names = collectNames(_selectedNodes());
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportCollectionImport(names);
}

void ColorCollectionPanel::_setEnabled()
{
    if (QWidget* button = i_mprCmp.getComponent(L(BTN_IMPORT)))
        button->setEnabled(i_propRep != nullptr && !_selectedNodes().isEmpty());
}

void ColorCollectionPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    // Exceptions end here and go to the handler, so none reaches the caller that delivered the
    // event.
    try {
        if (source == nullptr)
            return;
        const QString name = source->objectName();
        if (name == QLatin1String(BTN_IMPORT)) {
            _processCollectionImport();
            return;
        }
        if (name == QLatin1String(TRE_COLOR)) {
            if (event.getType() == cmn::ComponentEvent::TreeSelection)
                _getSelectColor();
            // Runs for any event of the tree, not only for a selection change.
            _setEnabled();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
