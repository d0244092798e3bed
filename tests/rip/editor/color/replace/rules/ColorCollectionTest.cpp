/*
 * Follows colour collections from property files to the tree a user picks from. Pure functions
 * come first: building the tree from collections with a given Lab conversion, and drawing the
 * swatches. Then files are written into a temporary installation and read back in order, and last
 * a live panel builds its tree through a ReplaceWorker on another thread, while Group records its
 * reports. The panel tests must set their source before display(), which starts the build and
 * waits for the worker; only then may the tree be inspected. A picture test, run by name, shows
 * the result with real files.
 */
#include "../../../../adjust/AdjustFixture.h"
#include "support/BindingTestSupport.h"
#include "support/TestSupport.h"

#include "cmn/widgets/TreePane.h"
#include "rip/collection/SharedColorCollectionControler.h"
#include "rip/editor/color/replace/ColorCollectionPanel.h"
#include "rip/editor/color/replace/ColorTreeCellRenderer.h"
#include "rip/editor/color/replace/IfReplaceGroupReport.h"
#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTreeView>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using rip::ColorCollectionPanel;
using Collection = ColorCollectionPanel::Collection;

QString L(const char* s) { return QString::fromLatin1(s); }

// The tree as texts: "name/sub: leaf leaf | ...".
QStringList texts(const ColorCollectionPanel::Tree& tree)
{
    // One entry for each sub node, so a comparison covers the order of names, subs and leaves at
    // once.
    QStringList out;
    for (const auto& name : tree.names)
        for (const auto& sub : name.subs) {
            QStringList leaves;
            for (const auto& leaf : sub.leaves)
                leaves << leaf.name;
            out << name.name + u'/' + sub.name + L(": ") + leaves.join(u' ');
        }
    return out;
}

// A conversion that gives every Lab colour C = L, or fails for every colour.
QList<std::pair<QString, cmn::Cmyk>> convert(const QList<std::pair<QString, cmn::Lab>>& labs)
{
    // Copying L into C makes the result predictable: Lab(70, 0, 0) becomes Cmyk(70, 0, 0, 0).
    QList<std::pair<QString, cmn::Cmyk>> out;
    for (const auto& [name, lab] : labs)
        out.append({name, cmn::Cmyk(qint16(lab.getL()), 0, 0, 0)});
    return out;
}
// An empty list is the sign of a failed conversion; the Lab leaves are then left out and the CMYK
// ones stay.
QList<std::pair<QString, cmn::Cmyk>> failing(const QList<std::pair<QString, cmn::Lab>>&) { return {}; }

TEST(ColorCollectionTreeTest, NodesAreSharedLabLeavesComeFirstEmptyCollectionsAddNothing)
{
    // Two collections share Basic/Spot, with another one between them in the call below, so that
    // merging cannot depend on their being neighbours.
    const Collection basicA{L("Basic"), L("Spot"), {{L("Sky"), cmn::Lab(70, 0, 0)}}, {{L("Red"), cmn::Cmyk(0, 255, 255, 0)}}};
    const Collection basicB{L("Basic"), L("Spot"), {}, {{L("Green"), cmn::Cmyk(255, 0, 255, 0)}}};
    const Collection labOnly{L("Lab"), L("Only"), {{L("Fog"), cmn::Lab(90, 0, 0)}}, {}};
    const Collection other{L("Basic"), L("Process"), {}, {{L("Black"), cmn::Cmyk(0, 0, 0, 255)}}};

    EXPECT_TRUE(ColorCollectionPanel::buildTree({}, convert).names.isEmpty());
    // Nodes stand where their name first appears: Basic before Lab, Spot before Process. Green
    // from the third collection joins the Spot node made by the first, behind Sky and Red.
    const ColorCollectionPanel::Tree tree = ColorCollectionPanel::buildTree({basicA, labOnly, basicB, other}, convert);
    EXPECT_EQ(texts(tree), (QStringList{L("Basic/Spot: Sky Red Green"), L("Basic/Process: Black"), L("Lab/Only: Fog")}));
    EXPECT_EQ(tree.names.first().subs.first().leaves.first().color, ColorCollectionPanel::displayColor(cmn::Cmyk(70, 0, 0, 0)))
        << "a Lab leaf shows its converted colour";
    // Full magenta and yellow without cyan or black shows as pure red.
    EXPECT_EQ(tree.names.first().subs.first().leaves.at(1).color, QColor(255, 0, 0));

    // Lab/Only holds nothing but a Lab colour, so its nodes disappear altogether, while Basic/Spot
    // loses Sky and keeps Red.
    const ColorCollectionPanel::Tree failed = ColorCollectionPanel::buildTree({labOnly, basicA}, failing);
    EXPECT_EQ(texts(failed), (QStringList{L("Basic/Spot: Red")})) << "a failed conversion without CMYK colours adds no node";
    // Only the last suffix is cut, so the dot in "Matte.v3" survives; a name without a dot is
    // returned as it is.
    EXPECT_EQ(ColorCollectionPanel::profileCollectionName(L("RT1620_Matte.v3.icc")), L("RT1620_Matte.v3"));
    EXPECT_EQ(ColorCollectionPanel::profileCollectionName(L("Plain")), L("Plain"));
}

TEST(ColorTreeCellRendererTest, LeavesShowAnOutlinedSwatchThatKeepsItsColourWhenDisabled)
{
    QStandardItemModel model;
    auto* folder = new QStandardItem(L("Basic"));
    auto* red = new QStandardItem(L("Red"));
    auto* plain = new QStandardItem(L("Plain"));
    folder->appendRow(red);
    folder->appendRow(plain);
    model.appendRow(folder);
    QTreeView tree;
    tree.setModel(&model);
    rip::ColorTreeCellRenderer renderer;
    // Colours are keyed by the item, not by its text; "Plain" gets none and stands for the leaf
    // without a swatch.
    renderer.setColors(rip::ColorTreeCellRenderer::Colors{{red, QColor(Qt::red)}});
    const QImage swatch = renderer.swatch(Qt::red);
    EXPECT_EQ(swatch.size(), QSize(20, 15));
    // Two opposite corners prove the outline, and with it that the frame fits inside the 20 x 15
    // pixels; the middle shows the fill.
    EXPECT_EQ(swatch.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(swatch.pixelColor(19, 14), QColor(Qt::black));
    EXPECT_EQ(swatch.pixelColor(10, 7), QColor(Qt::red));

    // Asks the renderer for the style option directly, so the icon can be examined without
    // painting the tree.
    const auto iconOf = [&](QStandardItem* item) {
        QStyleOptionViewItem option;
        option.widget = &tree;
        renderer.initStyleOption(&option, item->index());
        return option.icon;
    };
    tree.setEnabled(false);
    // Qt greys an icon for the disabled mode by itself unless it is given a pixmap for that mode,
    // so the renderer has to supply one to keep the red.
    const QImage disabled = iconOf(red).pixmap(QSize(20, 15), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.pixelColor(10, 7), QColor(Qt::red)) << "the swatch keeps its colour in a disabled tree";
    const QImage folderIcon = iconOf(plain).pixmap(QSize(20, 15)).toImage();
    EXPECT_NE(folderIcon.pixelColor(10, 7), QColor(Qt::red)) << "a leaf without colour shows the folder";
    // Passing nullopt empties the map, which leaves no entries for items of an earlier tree.
    renderer.setColors(std::nullopt);
    EXPECT_TRUE(renderer.getColors().isEmpty());
}

class ColorCollectionTest : public testsupport::InstallationFixture
{
protected:
    void SetUp() override
    {
        // The base class comes first, because the directory looked up next belongs to the
        // installation it sets up.
        InstallationFixture::SetUp();
        dir = rip::SharedColorCollectionControler::newInstance()->getPropertyDir();
        // A fatal failure in SetUp() keeps the test body from running, so no file is written below
        // an empty path.
        ASSERT_FALSE(dir.isEmpty());
    }
    void collection(const QString& file, const QString& name, const QString& sub, const QString& cmyk)
    {
        // Writes one CMYK colour and no Lab colours. With CmykUnitPercent=false the four values
        // after the name are taken as they stand, from 0 to 255.
        ASSERT_TRUE(testsupport::writeFile(dir + u'/' + file + L(".properties"),
                                           QStringLiteral("_VERSION=2.00\nCollectionName=%1\nCollectionSubName=%2\nCmykUnitPercent=false\n"
                                                          "CmykColorCount=1\nCmykColor_0000=%3\nLabColorCount=0\n")
                                               .arg(name, sub, cmyk)
                                               .toLatin1()));
    }
    QString dir;
};

TEST_F(ColorCollectionTest, SharedCollectionsInNameOrderThenTheProfilesOwn)
{
    // B is written before A, so the order found below cannot be the order of writing.
    collection(L("ColorCollection_B"), L("Basic"), L("B"), L("Blue;255;128;0;0"));
    collection(L("ColorCollection_A"), L("Basic"), L("A"), L("Red;0;255;255;0"));
    collection(L("Other"), L("Other"), L("X"), L("Gray;0;0;0;128"));
    // Named after the profile: "Glossy.icc" without its suffix leads to this file, which is read
    // after the shared ones.
    collection(L("Glossy"), L("Profile"), L("G"), L("Gold;0;50;255;0"));
    const QList<Collection> read = ColorCollectionPanel::readCollections(L("Glossy.icc"));
    QStringList subs;
    for (const Collection& c : read)
        subs << c.subName;
    EXPECT_EQ(subs, (QStringList{L("A"), L("B"), L("G")})) << "a file without the prefix is no shared collection";
    // Checked first because first() on an empty list is not allowed.
    ASSERT_EQ(read.first().cmyks.size(), 1);
    EXPECT_EQ(read.first().cmyks.first().second, cmn::Cmyk(0, 255, 255, 0));
}

// The working area as the collection tab sees it.
class Group final : public rip::IfReplaceGroupReport
{
public:
    void reportPixelPoint(const std::optional<QPoint>&) override {}
    void reportReplacePixelPoint(const std::optional<QPoint>&) override {}
    void reportCancelSetup(const std::optional<QPoint>&) override {}
    void reportPressPreviewUpdate() override {}
    void reportScanStart(int) override {}
    void reportGetScannerImage() override {}
    void reportLabPixelPoint(const std::optional<cmn::PtDouble>&) override {}
    void reportClearCollection() override { ++clears; }
    Colors<cmn::Cmyk> reportConvertLabToCmyk(const Colors<cmn::Lab>& labs) override
    {
        // Notes whether the call came from outside the GUI thread. The panel is expected to
        // convert during its build, on the worker's thread.
        offGui = QThread::currentThread() != QCoreApplication::instance()->thread();
        // Without a function of its own, a test gets the simple conversion with C = L.
        if (!labToCmyk)
            return convert(labs);
        Colors<cmn::Cmyk> out;
        for (const auto& [name, lab] : labs)
            out.append({name, labToCmyk(lab)});
        return out;
    }
    // Called during the build on another thread, so it has to be set before display() starts one.
    std::function<cmn::Cmyk(const cmn::Lab&)> labToCmyk;
    void reportCollectionCmyk(const Colors<cmn::Cmyk>& cmyks) override
    {
        // Names are kept as they come, duplicates included, so a test sees the full list that was
        // handed over.
        for (const auto& c : cmyks)
            known << c.first;
    }
    void reportApplyColorCollection(const QString& name) override { applied << name; }
    void reportCollectionImport(const QStringList& names) override { imported << names; }

    int clears = 0;
    // Atomic because the worker's thread writes it and the test reads it from the GUI thread.
    std::atomic<bool> offGui{false};
    QStringList known;
    QStringList applied;
    QList<QStringList> imported;
};

class ColorCollectionPanelTest : public adjusttest::AdjustFixture
{
protected:
    void SetUp() override
    {
        AdjustFixture::SetUp();
        // The worker is made first, as the panel's constructor takes a plain pointer to it.
        worker = std::make_unique<rip::ReplaceWorker>(L("collections"), &busy);
        panel = new ColorCollectionPanel(&group, L("pl___r500"), &tabs, worker.get());
        // Replaces reading from disk. The lambda returns the fixture's list as it is at the time
        // of the call, so a test can fill it after SetUp(), and the profile names asked for are
        // kept.
        panel->setSource([this](const QString& profile) {
            asked << profile;
            return source;
        });
        auto print = std::make_shared<rip::XmlPrint>();
        // The profile's name in the target is what the panel passes to its source.
        print->setDeviceProfileName(L("Glossy.icc"));
        panel->forceSetTarget(print);
        tabs.resize(300, 400);
        tabs.show();
    }
    void TearDown() override
    {
        // The panel goes before the worker it points to, and both go before the base class tears
        // down what they ran on.
        delete panel;
        worker.reset();
        AdjustFixture::TearDown();
    }
    static rip::ColorReplaceControler* store() { return rip::ColorReplaceControlers::getInstance().getControler(3); }
    std::shared_ptr<rip::DeviceProfile> profile() { return colourProfile(1082, 3); }
    void display()
    {
        // The build runs on another thread, so its result is not there when this returns. Events
        // are processed while waiting, to let what the worker sends to this thread arrive. If the
        // tree is already current, nothing starts and the wait ends at once.
        panel->forceDisp();
        ASSERT_TRUE(testsupport::eventually([&] {
            QCoreApplication::processEvents();
            return !worker->isBusy();
        }, 10000, 5));
    }
    QStandardItem* root() const { return panel->getTreeModel()->item(0); }
    QTreeView* tree() const { return panel->getTreePane()->getTree(); }
    void select(const QList<QStandardItem*>& nodes)
    {
        QItemSelection selection;
        // The order of the nodes is kept, and the import depends on it.
        for (QStandardItem* node : nodes)
            selection.select(node->index(), node->index());
        // One call replaces the old selection with the complete new one. Selecting node by node
        // would pass through a state with a single leaf selected, and the panel would apply that
        // leaf.
        tree()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
    }
    QAbstractButton* importButton() const
    {
        return dynamic_cast<QAbstractButton*>(panel->getComponentMapper().getComponent(L(ColorCollectionPanel::BTN_IMPORT)));
    }

    class Busy final : public rip::IfEditorBusy
    {
    public:
        void setEditorBusy(bool b) override { shown << b; }
        // A list rather than a flag, so that the order and the number of the changes can be
        // checked.
        QList<bool> shown;
    } busy;
    // The group and the tabs are members, so they are still alive when TearDown() deletes the
    // panel that refers to them.
    Group group;
    QTabWidget tabs;
    std::unique_ptr<rip::ReplaceWorker> worker;
    ColorCollectionPanel* panel = nullptr;
    QList<Collection> source;
    QStringList asked;
};

TEST_F(ColorCollectionPanelTest, NoCollectionsLeaveTheRootAlone)
{
    display();
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(root()->text(), rip::LiteralLocalizer::getInstance().getString(L("r500")));
    EXPECT_EQ(root()->rowCount(), 0);
    rip::ComponentLocalizer::getInstance().localizeFromComponent(panel);
    EXPECT_EQ(tabs.tabText(0), rip::LiteralLocalizer::getInstance().getString(L("r500")));
    for (const QString& caption : {root()->text(), importButton()->text(), tabs.tabText(0)})
        EXPECT_FALSE(caption.isEmpty() || caption.contains(L("Undefined"))) << caption.toStdString();
    // One display asks the source once, with the profile's full file name.
    EXPECT_EQ(asked, QStringList{L("Glossy.icc")});
    // The editor is marked busy for the build and released after it, even though there was nothing
    // to build.
    EXPECT_EQ(busy.shown, (QList<bool>{true, false}));
    // The import button needs a property set to import into; the other test shows it disabled
    // without one.
    panel->forceSetProperty(store()->newProperty(L("Set"), profile(), nullptr));
    select({root()});
    EXPECT_TRUE(importButton()->isEnabled());
    QTest::mouseClick(importButton(), Qt::LeftButton);
    // The click is still reported, with an empty list of names, because there are no leaves under
    // the root.
    EXPECT_EQ(group.imported, QList<QStringList>{QStringList{}}) << "the root alone imports nothing";
}

TEST_F(ColorCollectionPanelTest, TheTreeArrivesFromTheWorkerAndImportsEachNameOnce)
{
    // Both collections go to the same sub node and both contain a "Red", with different values, to
    // show where names may repeat and where they may not.
    source = {{L("Basic"), L("Spot"), {{L("Sky"), cmn::Lab(70, 0, 0)}}, {{L("Red"), cmn::Cmyk(0, 255, 255, 0)}}},
              {L("Basic"), L("Spot"), {}, {{L("Red"), cmn::Cmyk(0, 200, 200, 0)}, {L("Green"), cmn::Cmyk(255, 0, 255, 0)}}}};
    display();
    EXPECT_EQ(group.clears, 1);
    EXPECT_TRUE(group.offGui) << "the Lab conversion runs on the build's thread";
    // The CMYK names in collection order, with Red twice; Sky is missing because it is a Lab
    // colour.
    EXPECT_EQ(group.known, (QStringList{L("Red"), L("Red"), L("Green")}));
    ASSERT_EQ(root()->rowCount(), 1);
    QStandardItem* sub = root()->child(0)->child(0);
    // Sky, Red, Red, Green: the tree does not merge leaves of the same name.
    ASSERT_EQ(sub->rowCount(), 4);
    EXPECT_EQ(sub->child(0)->text(), L("Sky"));
    EXPECT_EQ(panel->getRenderer()->getColor(sub->child(1)), QColor(255, 0, 0)) << "colours by leaf, not by name";
    EXPECT_NE(panel->getRenderer()->getColor(sub->child(2)), panel->getRenderer()->getColor(sub->child(1)));
    // A sub node has no colour of its own, and that is nullopt, not some default colour.
    EXPECT_EQ(panel->getRenderer()->getColor(sub), std::nullopt);

    // The same display again does not build again.
    display();
    EXPECT_EQ(group.clears, 1);
    // Marks the tree as out of date; the building itself is left to the next display.
    panel->forceCreateCollection();
    display();
    EXPECT_EQ(group.clears, 2) << "rebuilt at the first display after the mark";

    // After the stop, even a fresh mark followed by a display starts no build, so the count stays
    // at 2.
    panel->stopCollectionBuild();
    panel->forceCreateCollection();
    panel->forceDisp();
    EXPECT_EQ(group.clears, 2) << "a stopped panel builds no more";

    // Fetched again, as the earlier pointer dates from before the rebuild.
    sub = root()->child(0)->child(0);
    QStandardItem* sky = sub->child(0);
    QStandardItem* green = sub->child(3);
    select({sky});
    EXPECT_EQ(group.applied, QStringList{L("Sky")}) << "one leaf selected is offered to the editor";
    select({sky, green});
    EXPECT_EQ(group.applied.size(), 1) << "two rows apply nothing";
    select({root()->child(0)});
    EXPECT_EQ(group.applied.size(), 1) << "a name node applies nothing";

    EXPECT_FALSE(importButton()->isEnabled()) << "no set held";
    panel->forceSetProperty(store()->newProperty(L("Set"), profile(), nullptr));
    // Green is reached first as a selected leaf. The root then adds its leaves depth first, Sky,
    // Red, Red, Green, and repeated names are dropped, which leaves Green, Sky, Red.
    select({green, root()});
    EXPECT_TRUE(importButton()->isEnabled());
    QTest::mouseClick(importButton(), Qt::LeftButton);
    EXPECT_EQ(group.imported, (QList<QStringList>{{L("Green"), L("Sky"), L("Red")}}))
        << "depth first in selection order, each name once";
}

} // namespace

// ------------------------------------------------------------------ picture

namespace {

// A shared collection the test writes (CMYK and Lab colours), and the profile's own, as the tab
// shows them with every node open.
class CollectionPictureTest : public ColorCollectionPanelTest
{
};

TEST_F(CollectionPictureTest, DISABLED_CollectionsPicture)
{
    const QString dir = rip::SharedColorCollectionControler::newInstance()->getPropertyDir();
    // CmykUnitPercent=true here, so the values run from 0 to 100, unlike in the tests above.
    ASSERT_TRUE(testsupport::writeFile(
        dir + L("/ColorCollection_Signs.properties"),
        "_VERSION=2.00\nCollectionName=Sign colours\nCollectionSubName=Vinyl\nCmykUnitPercent=true\n"
        "CmykColorCount=4\nCmykColor_0000=Signal red;0;100;90;0\nCmykColor_0001=Traffic yellow;0;15;100;0\n"
        "CmykColor_0002=Ocean blue;100;60;0;10\nCmykColor_0003=Leaf green;70;0;100;10\n"
        "LabColorCount=2\nLabColor_0000=Sky;75.0;-10.0;-30.0\nLabColor_0001=Sand;80.0;5.0;25.0\n"));
    ASSERT_TRUE(testsupport::writeFile(
        dir + L("/Glossy.properties"),
        "_VERSION=2.00\nCollectionName=Glossy\nCollectionSubName=House colours\nCmykUnitPercent=true\n"
        "CmykColorCount=2\nCmykColor_0000=House violet;60;90;0;0\nCmykColor_0001=House grey;0;0;0;60\nLabColorCount=0\n"));
    // The real reader takes the place of the fixture's list, so the files just written are what
    // the tab shows.
    panel->setSource(&ColorCollectionPanel::readCollections);
    group.labToCmyk = [](const cmn::Lab& lab) {
        // A rough stand-in for the engine's conversion, enough for the swatches to look right.
        const auto clamp = [](double v) { return qint16(std::clamp(v, 0.0, 255.0)); };
        // For L 75, a -10 and b -30 the base is 25 * 2.55 = 63.75, which gives C 113.75, M 43.75
        // and Y 3.75, cut to 113, 43 and 3. The clamp is needed because strong a or b values push
        // a channel outside 0 to 255.
        const double base = (100.0 - lab.getL()) * 2.55;
        return cmn::Cmyk(clamp(base - 2 * lab.getA() - lab.getB()), clamp(base + 2 * lab.getA()), clamp(base + 2 * lab.getB()), 0);
    };
    rip::ComponentLocalizer::getInstance().localizeFromComponent(panel);
    tabs.resize(360, 460);
    display();
    // Only after display(), because the nodes to expand do not exist before the build has
    // finished.
    panel->getTreePane()->getTree()->expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    // Leaves time for the expanded tree to be painted before the window is grabbed.
    QTest::qWait(200);
    ASSERT_TRUE(tabs.grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

TEST(CollectionPicture, IsSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    // Has the disabled test above run by its full name, which must follow any renaming of the
    // fixture or the test.
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("CollectionPictureTest.DISABLED_CollectionsPicture"),
                                                      QStringLiteral("colour-replace-collections.png"), &error);
    // An empty path means that no picture was made; the reason is then in error.
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    EXPECT_FALSE(QImage(shot).isNull());
}

} // namespace
