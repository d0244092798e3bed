#pragma once

#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"
#include "rip/editor/color/replace/IfReplaceContent.h"
#include "rip/ui/AbTabablePanel.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class QStandardItem;
class QStandardItemModel;

namespace cmn {
class TreePane;
}

namespace rip {

class ColorTreeCellRenderer;
class IfReplaceGroupReport;
class PropColorReplace;
class ReplaceWorker;
class XmlPrint;

// The colour-collection tab of the colour-replacement working area: the named colours of the
// shared collections ("ColorCollection_..." in name order) and of the collection named after the
// job's device profile, as a tree of collection name, sub-name and colour, each colour leaf with
// its swatch. One selected leaf is offered to the multi-colour editor; the import button adds
// every colour under the selected nodes to the held set.
//
// The tree is built as data on a worker of its own (the collections read, their Lab colours
// converted through the working area, which may wait for the engine) and handed to the GUI
// thread by a queued call; the editor is disabled with its indicator meanwhile.
class ColorCollectionPanel final : public AbTabablePanel, public IfReplaceContent
{
public:
    static constexpr const char* TRE_COLOR = "tr____col";
    static constexpr const char* BTN_IMPORT = "bt___o052";
    static constexpr const char* LTR_ROOT = "r500";
    static constexpr const char* SHARED_PREFIX = "ColorCollection_";

    // The tree as built: collection names, their sub-names, their colours with the RGB shown.
    struct Leaf {
        QString name;
        QColor color;
    };
    struct SubNode {
        QString name;
        QList<Leaf> leaves;
    };
    struct NameNode {
        QString name;
        QList<SubNode> subs;
    };
    struct Tree {
        QList<NameNode> names;
        // Every collection's CMYK colours, in build order (reported to the working area).
        QList<QList<std::pair<QString, cmn::Cmyk>>> cmyks;
    };
    // One collection as read from its file.
    struct Collection {
        QString name;
        QString subName;
        QList<std::pair<QString, cmn::Lab>> labs;
        QList<std::pair<QString, cmn::Cmyk>> cmyks;
    };
    // Where the collections come from: the shared ones in name order, then the profile's one.
    using Source = std::function<QList<Collection>(const QString& deviceProfile)>;
    using LabConversion =
        std::function<QList<std::pair<QString, cmn::Cmyk>>(const QList<std::pair<QString, cmn::Lab>>& labs)>;

    // Built at once. The worker is not owned; null makes the panel's own.
    ColorCollectionPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab,
                         ReplaceWorker* worker = nullptr);
    ~ColorCollectionPanel() override;

    // --- from the working area
    void forceCreateCollection() { i_bCreate = true; }
    void forceDisp() override;
    void forceSetProperty(const std::shared_ptr<PropColorReplace>& set) override;
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print);
    // The destination inks do not concern this tab.
    void forceSetTarget(const QList<qint32>& inks) override;

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Waits for a running build of the panel's own worker and builds no more: the working area
    // calls it before it lets go of what a build calls (its engine worker).
    void stopCollectionBuild();

    // --- the build, as data (tests)
    // The collections of the collection folder for the device profile (its name without the
    // extension).
    static QList<Collection> readCollections(const QString& deviceProfile);
    // The tree of the collections in their order: name and sub-name nodes shared, converted Lab
    // leaves before CMYK ones, a collection with neither adds nothing.
    static Tree buildTree(const QList<Collection>& collections, const LabConversion& convert);
    // A test may read the collections from elsewhere.
    void setSource(Source source) { i_fnSource = std::move(source); }
    // The display colour of a CMYK value: KcmyToRgb of its packed form.
    static QColor displayColor(const std::optional<cmn::Cmyk>& cmyk);
    // The device profile name without its extension (the part before the last ".").
    static QString profileCollectionName(const QString& deviceProfile);

    QStandardItemModel* getTreeModel() const;
    ColorTreeCellRenderer* getRenderer() const { return i_rndrTree; }
    bool isCreatePending() const { return i_bCreate; }
    // The colour names under the nodes, depth first, each once (what the import hands on).
    static QStringList collectNames(const QList<const QStandardItem*>& nodes);
    // Marks a colour leaf (the root and name nodes are not colours, even without children).
    static constexpr int ROLE_COLOR_LEAF = Qt::UserRole + 1;
    // The tree pane (tests drive its selection).
    cmn::TreePane* getTreePane() const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _createCollection();
    void _setTree(const Tree& tree);
    void _getSelectColor();
    void _processCollectionImport();
    void _setEnabled();
    QList<const QStandardItem*> _selectedNodes() const;

    IfReplaceGroupReport* i_mdtrGrp;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<PropColorReplace> i_propRep;
    bool i_bCreate = true;
    ReplaceWorker* i_wrkBuild;
    std::unique_ptr<ReplaceWorker> i_wrkOwn;
    ColorTreeCellRenderer* i_rndrTree = nullptr;
    Source i_fnSource;
    QMutex i_lock;
    // Builds in flight count this up; only the last one asked is shown.
    quint64 i_nBuild = 0;
};

} // namespace rip
