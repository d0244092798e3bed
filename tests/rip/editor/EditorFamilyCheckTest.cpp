// The update checks of the editor families: their order, the duplex and tile-overlap rules and
// the named setting sets repaired at opening.

#include "EditorWindowSupport.h"

#include "rip/adjust/DeviceAdjustControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/editor/ClEditor010401.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlAreaV.h"

#include <gtest/gtest.h>

using namespace editortest;

namespace {

class EditorFamilyCheckTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        scripted = std::make_shared<rip::ScriptedMsgPresenter>(0);
        rip::MsgIssue::setPresenter(scripted);
        i_env->setLengthUnit(0);
        controler().setMethod(0);
        controler().setPrinterNo(ROLL);
    }

    // A roll colour editor without its window, on a layout of one job changed by the step.
    rip::ClEditor010401& rollEditor(const std::function<void(rip::JobDir&, rip::XmlLayout&)>& change = {})
    {
        const QString key = newJob(L("j.ps"));
        const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
        const std::shared_ptr<rip::LayoutDir> layout = cl().getLayoutDir(job->getLayoutDir());
        if (change) {
            change(*job, *layout->getLayoutParam());
            EXPECT_TRUE(job->saveEditParam());
            EXPECT_TRUE(layout->saveLayoutParam());
        }
        editors_.push_back(std::make_unique<rip::ClEditor010401>(job->getLayoutDir()));
        controler().i_edtrJob = editors_.back().get();
        scripted->clear();
        return *editors_.back();
    }
    void TearDown() override
    {
        controler().i_edtrJob = nullptr;
        editors_.clear();
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        WindowTest::TearDown();
    }

    // The keys among these whose messages were shown, in order.
    QStringList shown(const QStringList& keys)
    {
        QStringList found;
        for (const auto& e : scripted->messages())
            for (const QString& key : keys) {
                const QString t = rip::MsgLocalizer::getInstance().getString(key);
                if (e.text.startsWith(t.left(t.indexOf(QLatin1Char('{')))))
                    found.append(key);
            }
        scripted->clear();
        return found;
    }

    std::shared_ptr<rip::ScriptedMsgPresenter> scripted;
    std::vector<std::unique_ptr<rip::ClEditor010401>> editors_;
};

const QString OVERLAP = L(rip::AbJobEditor::MSG_DUPLEX_PRINT_OVERLAP);
const QString VERSO = L(rip::AbJobEditor::MSG_DUPLEX_PRINT_VERSO_PROFILE);

// A verso layout wider than the duplex print area allows, with no verso row: both warnings; a
// printer code that is not a number matches no row instead of failing.
TEST_F(EditorFamilyCheckTest, DuplexWidthAndVersoRow)
{
    rip::ClEditor010401& e = rollEditor([](rip::JobDir& job, rip::XmlLayout& layout) {
        job.getEditParam()->setScale(std::make_shared<cmn::DimDouble>(500.0, 300.0));
        layout.setDuplexPrint(2);
    });
    auto* area = dynamic_cast<rip::XmlAreaV*>(e.getEditingAreaParam().get());
    ASSERT_NE(area, nullptr);
    const rip::AbXmlArea::RectRef duplex = area->queryDuplexPrintArea();
    ASSERT_TRUE(duplex);
    const double allowed = duplex->getWidth() - 70.0;
    e.getEditingAllEditParams().first()->setScale(std::make_shared<cmn::DimDouble>(allowed + 10.0, 300.0));
    EXPECT_FALSE(e._checkDuplexPrint());
    EXPECT_EQ(shown({OVERLAP, VERSO}), (QStringList{OVERLAP, VERSO}));

    // Within the width: only the verso row is missing.
    e.getEditingAllEditParams().first()->setScale(std::make_shared<cmn::DimDouble>(allowed - 10.0, 300.0));
    controler().getPrinter()->setInnerCode(L("x7"));
    EXPECT_NO_THROW(EXPECT_FALSE(e._checkDuplexPrint()));
    EXPECT_EQ(shown({OVERLAP, VERSO}), QStringList{VERSO});

    // Recto: the width alone.
    e.getEditingLayoutParam()->setDuplexPrint(1);
    EXPECT_TRUE(e._checkDuplexPrint());
    e.getEditingLayoutParam()->setDuplexPrint(0);
    e.getEditingAllEditParams().first()->setScale(std::make_shared<cmn::DimDouble>(allowed + 10.0, 300.0));
    EXPECT_TRUE(e._checkDuplexPrint());
}

// Two print tiles overlapping by exactly the tolerance fail, naming the earlier and the later
// tile; by less they pass.
TEST_F(EditorFamilyCheckTest, PrintTilesMustNotOverlap)
{
    rollModel->set(L(rip::AbPropModel::F_TILING), true);
    for (const auto& [overlap, fails] : {std::pair{0.005, true}, std::pair{0.004, false}, std::pair{1.0, true}}) {
        SCOPED_TRACE(overlap);
        rip::ClEditor010401& e = rollEditor([overlap = overlap](rip::JobDir& job, rip::XmlLayout& layout) {
            rip::XmlEdit& edit = *job.getEditParam();
            edit.setScale(std::make_shared<cmn::DimDouble>(600.0, 200.0));
            edit.setTiling(true);
            edit.setTileScanDivision(2);
            edit.setTileFeedDivision(1);
            edit.setTileScanPositions(std::make_shared<rip::XmlEdit::DoubleArray>(rip::XmlEdit::DoubleArray{300.0, 300.0}));
            edit.setTileFeedPositions(std::make_shared<rip::XmlEdit::DoubleArray>(rip::XmlEdit::DoubleArray{200.0}));
            edit.setTileRotates(std::make_shared<rip::XmlEdit::TileRotateTable>(
                rip::XmlEdit::TileRotateTable{rip::XmlEdit::IntArray{0}, rip::XmlEdit::IntArray{0}}));
            edit.setTileWorkSize(std::make_shared<cmn::RectDouble>(0.0, 0.0, 600.0, 200.0));
            edit.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{{1, 1}, {2, 1}}));
            edit.setTileOverlap(0.0);
            QList<rip::PositionJob> positions = layout.getPositions();
            positions.first().addTile(QPoint(1, 1), cmn::PtDouble(0.0, 0.0));
            positions.first().addTile(QPoint(2, 1), cmn::PtDouble(300.0 - overlap, 0.0));
            layout.setPositions(positions);
        });
        const QString key = L(rip::AbJobEditor::MSG_TILE_OVERLAP);
        EXPECT_EQ(e._checkJobOverlap(), !fails);
        const QList<rip::ScriptedMsgPresenter::Entry> said = scripted->messages();
        if (fails) {
            ASSERT_EQ(said.size(), 1);
            EXPECT_EQ(said.first().text, rip::MsgLocalizer::getInstance().getFormatString(key, L("1"), L("2")));
        } else {
            EXPECT_TRUE(said.isEmpty());
        }
        scripted->clear();
    }
}

// The roll colour order: a failing cut rule answers at once, after the duplex and tile rules
// have spoken, and no base rule speaks.
TEST_F(EditorFamilyCheckTest, RollColourCutFailureStopsBeforeTheBase)
{
    rollModel->set(L(rip::AbPropModel::F_CUTTING), true);
    rollModel->set(L(rip::AbPropModel::F_TILING), true);
    rip::ClEditor010401& e = rollEditor([](rip::JobDir& job, rip::XmlLayout& layout) {
        rip::XmlEdit& edit = *job.getEditParam();
        edit.setCutFile(L("Contour"));
        edit.setTiling(true);
        edit.setTileScanDivision(0);
        edit.setTileFeedDivision(1);
        layout.setDuplexPrint(2);
    });
    // A base rule that would speak: the device profile is not installed.
    const QStringList keys{VERSO, L(rip::AbJobEditor::MSG_TILE_SCAN_SIZE_ZERO), L(rip::AbJobEditor::MSG_TILING_JOB_CUT),
                           L(rip::AbJobEditor::MSG_NO_DEV_PROFILE), L(rip::AbJobEditor::MSG_NO_CALIBRATION)};
    EXPECT_FALSE(e._checkParam());
    EXPECT_EQ(shown(keys), (QStringList{VERSO, keys[1], keys[2]}));
    EXPECT_FALSE(e._checkProfileSelection());
    EXPECT_TRUE(shown(keys).contains(keys[3]));
}

// Opening a layout whose device-adjust set is gone advises and names the store's default; the
// next update passes that rule.
TEST_F(EditorFamilyCheckTest, MissingDeviceAdjustSetIsRepairedAtOpening)
{
    rollModel->set(L(rip::AbPropModel::D_FEED_CORRECTION), true);
    // A store of this installation (it makes its default set).
    rip::DeviceAdjustControlers::getInstance()._clear();
    rip::MsgIssue::setPresenter(std::make_shared<rip::GuiMsgPresenter>());
    const QString key = newJob(L("j.ps"));
    const std::shared_ptr<rip::LayoutDir> layout = cl().getLayoutDir(cl().getJobDir(key)->getLayoutDir());
    layout->getPrintParam()->setDeviceAdjustSet(L("Gone"));
    ASSERT_TRUE(layout->savePrintParam());
    rip::AbJobEditor* e = openWindow(ROLL, 0, layout->getSubDir());
    ASSERT_NE(e, nullptr);
    rip::DeviceAdjustControler* store = controler().getDeviceAdjustControler();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(guidance(e).contains(
        rip::MsgLocalizer::getInstance().getFormatString(L(rip::AbJobEditor::ADV_NO_ADJ_DEVICE), L("Gone"))));
    EXPECT_EQ(e->getEditingPrintParam()->getDeviceAdjustSet(), store->getDefaultPropertyName());
    EXPECT_EQ(layout->getPrintParam()->getDeviceAdjustSet(), L("Gone"));
    EXPECT_TRUE(e->_checkPropExist(false)) << guidance(e).toStdString();
}

// A job appended to a layout whose special ink set holds clear inks only: emphasis and
// special-colour composition off, no maximum densities, two composition densities of 255, two
// overprint colours on; the layout's own job keeps its settings. Without a clear ink the job's
// clear composition goes off; without a special colour set every special-colour setting goes.
TEST_F(EditorFamilyCheckTest, AppendedJobIsNormalisedToTheLayoutsSpecialInks)
{
    ClearInkProfiles profiles;
    rip::ClassUtil::setDeviceProfileControlerSources([&](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
                                                     [&](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
                                                     {}, {});
    struct Case
    {
        const char* name;
        qint32 inkset;
        bool emphasis, composition, clearComposition;
        QString adjustSet;
        std::optional<rip::XmlEdit::IntArray> maxDensities, densities;
        std::optional<QList<bool>> overprint;
    };
    const Case cases[] = {
        {"clear inks only", ClearInkProfiles::INKSET, false, false, true, L("Spot"), rip::XmlEdit::IntArray{},
         rip::XmlEdit::IntArray{255, 255}, QList<bool>{true, true}},
        {"no clear ink", ClearInkProfiles::INKSET_WHITE, true, true, false, L("Spot"), rip::XmlEdit::IntArray{0},
         rip::XmlEdit::IntArray{255}, QList<bool>{true}},
        {"no special colour set", 0, false, false, false, L(""), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString own = newJob(L("own.ps")), more = newJob(L("more.ps"));
        for (const QString& key : {own, more}) {
            rip::XmlEdit& edit = *cl().getJobDir(key)->getEditParam();
            edit.setSpecialInkEmphasis(true);
            edit.setSpecialColorComposition(true);
            edit.setClearComposition(true);
            edit.setSpecialColorAdjustFile(L("Spot"));
            ASSERT_TRUE(cl().getJobDir(key)->saveEditParam());
        }
        const std::shared_ptr<rip::LayoutDir> layout = cl().getLayoutDir(cl().getJobDir(own)->getLayoutDir());
        layout->getPrintParam()->setDeviceProfile(ClearInkProfiles::CODE, L(ClearInkProfiles::NAME));
        layout->getPrintParam()->setSpecialColorset(c.inkset);
        ASSERT_TRUE(layout->savePrintParam());

        rip::ClEditor010401 e(layout->getSubDir(), {more});
        const rip::EditJobLister::Jobs jobs = e.getJobLister().getJobs();
        ASSERT_EQ(jobs.size(), 2);
        const rip::XmlEdit& kept = *jobs[0]->getEditParam();
        EXPECT_TRUE(kept.getSpecialInkEmphasis().value_or(false));
        EXPECT_TRUE(kept.getSpecialColorComposition().value_or(false));
        EXPECT_EQ(kept.getSpecialColorAdjustFile(), L("Spot"));
        const rip::XmlEdit& appended = *jobs[1]->getEditParam();
        EXPECT_EQ(appended.getSpecialInkEmphasis().value_or(!c.emphasis), c.emphasis);
        EXPECT_EQ(appended.getSpecialColorComposition().value_or(!c.composition), c.composition);
        EXPECT_EQ(appended.getClearComposition().value_or(!c.clearComposition), c.clearComposition);
        EXPECT_EQ(appended.getSpecialColorAdjustFile(), c.adjustSet);
        const auto value = [](const auto& ref) { return ref ? std::optional(*ref) : std::nullopt; };
        EXPECT_EQ(value(appended.getSpecialInkEmphasisMaxDensity()), c.maxDensities);
        EXPECT_EQ(value(appended.getSpecialColorCompositionDensity()), c.densities);
        EXPECT_EQ(value(e.getEditingPrintParam()->getOverPrintColor()), c.overprint);
    }
}

} // namespace
