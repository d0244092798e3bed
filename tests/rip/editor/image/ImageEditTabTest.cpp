// The layout tab offscreen, with recording panels and previews: targets and selection order,
// the limits it hands out, the report tables, the families' panels and columns, the tab state,
// the duplex change and the printer-status objects.

#include "ImageEditTestSupport.h"

#include "rip/editor/image/FlClImageEditPanel.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/SpImageEditFamilies.h"
#include "rip/editor/image/VrClImageEditPanel.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "rip/editor/image/JobsImageEditListPanel.h"
#include "rip/editor/image/PagesImageEditListPanel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlAreaF.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

namespace {

using imageedittest::ImageEditTest;
using imageedittest::L;
using imageedittest::log;
using imageedittest::RecordingPanel;
using previewtest::Shape;
using rip::AbImageEditPanel;
using rip::ImageEditState;
using Jobs = QList<std::shared_ptr<rip::EditJobStructure>>;

// A null job becomes "-", so it shows in a failed comparison and keeps its place in the list
// instead of crashing the helper.
QStringList keysOf(const Jobs& jobs)
{
    QStringList keys;
    for (const auto& j : jobs)
        keys.append(j ? j->getSubDir() : QStringLiteral("-"));
    return keys;
}

// The group names of the edit column, top to bottom.
QStringList columnOf(const AbImageEditPanel& tab)
{
    QStringList names;
    auto* column = tab.findChild<QWidget*>(L(AbImageEditPanel::PNL_EDIT));
    // A missing column or layout gives an empty list, which then fails against the expected names
    // without a crash.
    if (column == nullptr || column->layout() == nullptr)
        return names;
    // Layout items that hold no widget, such as stretches, have a null widget() and are passed
    // over.
    for (int i = 0; i < column->layout()->count(); ++i)
        if (QWidget* w = column->layout()->itemAt(i)->widget())
            names.append(w->objectName());
    return names;
}

// Adds job makers to the shared fixture. The tests build a tab with make(), call its report
// methods as a panel or the preview would, and then compare the log of calls on the recording
// panels.
class ImageEditTabTest : public ImageEditTest
{
public:
    // The job's paper in mm (one dot per mm).
    static void paper(const rip::EditJobStructure& job, int width, int height)
    {
        // An inch is 25.4 mm, so at 25.4 dots per inch a paper of 50 dots is 50 mm wide.
        job.getSpoolInfo()->setScanDpi(25.4);
        job.getSpoolInfo()->setFeedDpi(25.4);
        job.getSpoolInfo()->setPaperSize(QSize(width, height));
    }

    // The jobs start 100 apart, so at the default width of 40 there is a gap of 60 between
    // neighbours.
    Jobs three(double width = 40.0)
    {
        return jobs({Shape{0, 0, width, 20}, Shape{100, 0, width, 20}, Shape{200, 0, width, 20}});
    }
};

TEST_F(ImageEditTabTest, TheFirstTargetSelectsTheFirstJobAndLaterJobsStayUnselected)
{
    Jobs made = three();
    // The tab first gets two of the three jobs. The third arrives with the next target, when the
    // mapper already knows jobs, and must not be selected on its own.
    auto* t = make<rip::VrClImageEditPanel>(made.mid(0, 2));
    const auto mapper = t->getJobMapper();
    EXPECT_EQ(keysOf(t->forceGetEditingJobs()), QStringList{made[0]->getSubDir()});
    t->forceSetTarget(tabArea, layout, print, made);
    EXPECT_EQ(keysOf(t->forceGetEditingJobs()), QStringList{made[0]->getSubDir()});
    EXPECT_FALSE(mapper->getSelected(made[2]->getSubDir()));
    // A job that leaves the list keeps its state.
    mapper->setSelected(made[1]->getSubDir(), true);
    // Job 1 is missing from this target and comes back with the next one. Its selection survives
    // because the mapper does not drop the state of jobs that are no longer listed.
    t->forceSetTarget(tabArea, layout, print, {made[0]});
    t->forceSetTarget(tabArea, layout, print, made);
    EXPECT_TRUE(mapper->getSelected(made[1]->getSubDir()));

    // An empty target selects nothing; the mapper still knows no job, so the next target
    // selects its first.
    auto* empty = make<rip::VrClImageEditPanel>({});
    EXPECT_TRUE(empty->forceGetEditingJobs().isEmpty());
    EXPECT_EQ(empty->getJobMapper()->getSelectedCount(), 0);
    empty->forceSetTarget(tabArea, layout, print, {made[1], made[2]});
    EXPECT_EQ(keysOf(empty->forceGetEditingJobs()), QStringList{made[1]->getSubDir()});
}

TEST_F(ImageEditTabTest, PanelsGetTheJobsInSelectionOrder)
{
    Jobs made = three();
    auto* t = make<rip::VrClImageEditPanel>(made);
    const auto mapper = t->getJobMapper();
    // Removes the selection of job 0 made by the first target. Job 2 then gets number 1 and job 0
    // number 2, so selection order and list order differ.
    mapper->clearSelected();
    mapper->setSelected(made[2]->getSubDir(), true);
    mapper->setSelected(made[0]->getSubDir(), true);
    t->forceDisp();
    const QStringList ca{made[2]->getSubDir(), made[0]->getSubDir()};
    EXPECT_EQ(keysOf(t->forceGetEditingJobs()), ca);
    // These panels work on several jobs and get the whole selection, in the order of the selection
    // numbers.
    for (const char* name : {AbImageEditPanel::PNL_SCALE, AbImageEditPanel::PNL_ROTATE, AbImageEditPanel::PNL_MIRROR,
                             AbImageEditPanel::PNL_MOVE})
        EXPECT_EQ(keysOf(panel(name)->sel), ca) << name;
    // Two selected: the single-job panels get none.
    for (const char* name : {AbImageEditPanel::PNL_SIZE_INFO, AbImageEditPanel::PNL_COPY, AbImageEditPanel::PNL_TRIMMING,
                             AbImageEditPanel::PNL_LABEL})
        EXPECT_FALSE(panel(name)->one) << name;
    // Ties keep list order.
    mapper->setSelected(made[1]->getSubDir(), true);
    mapper->setSelected(made[2]->getSubDir(), true); // takes the count 3 again, with job 2
    // Jobs 0, 1 and 2 now have the numbers 2, 3 and 3, so job 0 leads and the tie is settled by
    // list order. No redisplay comes before this, so the tab must sort by the mapper as it is when
    // asked.
    EXPECT_EQ(keysOf(t->forceGetEditingJobs()),
              (QStringList{made[0]->getSubDir(), made[1]->getSubDir(), made[2]->getSubDir()}));
    // The param panel gets the tab's arrangement parameters.
    EXPECT_EQ(panel(AbImageEditPanel::PNL_PLACE_ALIGN)->param, t->getAlignParam());
}

TEST_F(ImageEditTabTest, NoMediaWidthDeselectsEveryJob)
{
    Jobs made = three();
    auto* t = make<rip::VrClImageEditPanel>(made);
    // The second argument is the media width. The selection made by the first target must be gone
    // after the redisplay, and the scale panel must have received the empty selection as well, not
    // just the mapper.
    setMedia(false, 0.0, 0.0, 0.0);
    t->forceDisp();
    EXPECT_TRUE(t->forceGetEditingJobs().isEmpty());
    EXPECT_TRUE(panel(AbImageEditPanel::PNL_SCALE)->sel.isEmpty());
}

TEST_F(ImageEditTabTest, ScaleLimitsGoToTheScalePanelAndTheFirstJobsToThePreview)
{
    // Paper sizes come from the spool documents: 50 mm and 5000 mm wide.
    Jobs made = three();
    paper(*made[0], 50, 50);
    paper(*made[1], 5000, 5000);
    auto* t = make<rip::VrClImageEditPanel>(made);
    const auto mapper = t->getJobMapper();
    // Job 0 has number 1 from the first target and job 1 gets 2, so index 0 of the limit lists
    // belongs to the 50 mm job and index 1 to the 5000 mm job.
    mapper->setSelected(made[1]->getSubDir(), true);
    t->reportChangePrevSelected();
    const RecordingPanel* scale = panel(AbImageEditPanel::PNL_SCALE);
    // Fatal, because the checks below read both entries.
    ASSERT_EQ(scale->scanRatio.first.size(), 2);
    // 0.353 mm of 50 mm is 0.706 %, and 50000 mm of 50 mm is 100000 %.
    EXPECT_NEAR(scale->scanRatio.first[0], 0.706, 1e-9);
    EXPECT_NEAR(scale->scanRatio.second[0], 100000.0, 1e-6);
    // 0.353 mm of 5000 mm would be 0.00706 %, which is under the floor of 0.01 %. The floor wins,
    // and 0.01 % of 5000 mm makes the smallest size 0.5 mm.
    EXPECT_NEAR(scale->scanRatio.first[1], 0.01, 1e-12);
    EXPECT_NEAR(scale->scanSize.first[1], 0.5, 1e-12);
    auto* preview = dynamic_cast<imageedittest::RecordingPreview<rip::AbVrLayPrevPanel>*>(t->getPreview());
    ASSERT_NE(preview, nullptr);
    // The preview takes one pair of limits, that of the first selected job: 0.353 and not the 0.5
    // of the second.
    EXPECT_DOUBLE_EQ(preview->scaleScanMin(), 0.353);
    EXPECT_DOUBLE_EQ(preview->scaleScanMax(), 50000.0);
    // With none selected every limit stays.
    mapper->clearSelected();
    log().calls.clear();
    // The panel must not be called at all. Its two entries from before are still there, which an
    // empty limit list would have wiped out.
    t->reportChangeScaleValid();
    EXPECT_TRUE(log().of(AbImageEditPanel::PNL_SCALE).isEmpty());
    EXPECT_EQ(scale->scanRatio.first.size(), 2);
}

// Pins down which panels a report reaches and in which order. A change to one of the tab's update
// steps shows up here in each report that uses it.
TEST_F(ImageEditTabTest, TheHubsReportsAsRecorded)
{
    Jobs made = three();
    auto* t = make<rip::VrClImageEditPanel>(made);
    // One selected job: every limit step reaches its panel.
    struct Row
    {
        const char* report;
        std::function<void()> send;
        QStringList calls;
    };
    // Object names of the panels, as they stand in the log.
    const QString S = L("pl_____is"), SC = L("pl___u110"), R = L("pl___e020"), MI = L("pl___e030"),
                  MO = L("pl___e040"), C = L("pl___e050"), TR = L("pl___e110"), P = L("pl_____lp");
    // Builds an entry in the form the log uses, panel name, colon and operation.
    auto c = [](const QString& who, const char* op) { return who + QLatin1Char(':') + L(op); };
    // The ratio limits go to the scale panel before the size limits, and the trimming panel
    // follows with its job limits.
    const QStringList scaleLimits{c(SC, "scanRatioLimit"), c(SC, "feedRatioLimit"), c(SC, "scanLimit"),
                                  c(SC, "feedLimit"), c(TR, "jobLimit"), c(TR, "jobLimit")};
    // The limits come before the check, since a pitch checked first would be measured against the
    // old limits.
    const QStringList pitch{c(C, "pitchLimit"), c(C, "pitchLimit"), c(C, "checkPitch")};
    // A report from an edit panel does not redisplay that panel: scale shows no scale panel, move
    // no move panel and trimming no trimming panel. The reports of the preview and of the actions
    // do redisplay the panels that have to follow them. Where a correction such as crctTriming or
    // crctScale is needed, it comes before the first redisplay.
    const Row rows[] = {
        {"scale", [&] { t->reportChangeScale(); },
         QStringList{c(TR, "crctTriming")} + pitch + QStringList{c(S, "disp"), c(TR, "disp"), c(P, "disp")}},
        {"scale valid", [&] { t->reportChangeScaleValid(); }, scaleLimits},
        {"fixed ratio", [&] { t->reportChangeFixedRatio(); }, scaleLimits + pitch},
        {"rotate", [&] { t->reportChangeRotate(); },
         scaleLimits + pitch + QStringList{c(S, "disp"), c(SC, "disp"), c(TR, "disp"), c(P, "disp")}},
        {"mirror", [&] { t->reportChangeMirror(); }, {c(TR, "disp"), c(P, "disp")}},
        {"move", [&] { t->reportChangeMove(); }, {c(S, "disp"), c(P, "disp")}},
        {"copy pitch", [&] { t->reportChangeCopyPitch(); }, {c(S, "disp"), c(P, "disp")}},
        {"copy margin", [&] { t->reportChangeCopyMargin(); }, {c(S, "disp"), c(P, "disp")}},
        {"copy way", [&] { t->reportChangeCopyIntervalWay(); }, {c(S, "disp"), c(P, "disp")}},
        {"triming", [&] { t->reportChangeTriming(); },
         scaleLimits + QStringList{c(SC, "crctScale")} + pitch + QStringList{c(S, "disp"), c(SC, "disp"), c(P, "disp")}},
        {"align margin", [&] { t->reportChangeAlignMargin(); }, {c(S, "disp"), c(P, "disp")}},
        {"prev move", [&] { t->reportChangePrevMove(); }, {c(MO, "disp")}},
        {"prev scale", [&] { t->reportChangePrevScale(); },
         {c(TR, "crctTriming"), c(S, "disp"), c(SC, "disp"), c(MO, "disp"), c(TR, "disp"), c(P, "disp")}},
        {"label", [&] { t->reportChangeRemark(); }, {c(P, "disp")}},
        {"action mirror", [&] { t->reportChangeActionMirror(true); }, {c(MI, "setMirror"), c(MI, "disp")}},
        {"action rotate", [&] { t->reportChangeActionRotate(90); }, {c(R, "setRotate"), c(R, "disp")}},
    };
    for (const Row& row : rows) {
        // The log is shared by all recording panels, and the comparison is with the whole list, so
        // the calls of the row before must go first.
        log().calls.clear();
        row.send();
        EXPECT_EQ(log().calls, row.calls) << row.report;
    }

    // Reports that retarget and redisplay everything: the targets come first, then every
    // colleague once, scale first, the preview and the list among them.
    for (const auto& send : std::initializer_list<std::function<void()>>{[&] { t->reportChangeCopyCount(); },
                                                                          [&] { t->reportChangePrevSelected(); },
                                                                          [&] { t->reportChangeSelect(); },
                                                                          [&] { t->reportEndPrevMotion(); }}) {
        log().calls.clear();
        send();
        // Exactly one, because a report made up of several steps could easily redisplay a panel
        // twice.
        EXPECT_EQ(log().calls.count(c(SC, "disp")), 1);
        EXPECT_EQ(log().calls.count(c(P, "disp")), 1);
        EXPECT_EQ(log().calls.count(c(S, "disp")), 1);
    }
    log().calls.clear();
    t->reportEndPrevMotion();
    // The end of a preview motion redisplays without handing out targets again. The editor has not
    // been called by any report up to here.
    EXPECT_FALSE(log().calls.join(L(" ")).contains(L("target")));
    EXPECT_TRUE(editor->calls.isEmpty());

    log().calls.clear();
    t->reportChangeNest();
    const QStringList nest = log().calls.filter(L("disp"));
    EXPECT_EQ(nest, (QStringList{c(S, "disp"), c(C, "disp"), c(P, "disp")}));
    // The targets are renewed before the redisplay, or the panels would show the jobs they had
    // before.
    EXPECT_EQ(log().calls.first(), c(S, "target"));

    t->reportChangeOrder();
    // The editor's calls are not cleared in this test, so this also shows that a change of order
    // is the first report to reach it.
    EXPECT_EQ(editor->calls, QStringList{L("jobOrderChanged")});
}

TEST_F(ImageEditTabTest, TheColourFamiliesReportsAsRecorded)
{
    // The keys are switched on before the tab is made, because they decide which panels it builds.
    for (const char* key : {"F_Paneling", "F_Tiling", "F_Border", "F_Cutting", "F_EdgeExtend"})
        feature(key, true);
    Jobs made = three();
    auto* t = make<rip::VrClImageEditPanel>(made);
    const QString S = L("pl_____is"), P = L("pl_____lp"), PS = L("pl___c831_2"), TE = L("pl___t203"),
                  MO = L("pl___e040");
    auto c = [](const QString& who, const char* op) { return who + QLatin1Char(':') + L(op); };
    // Outside EDIT_PANEL the paneling reports do nothing.
    for (const auto& send : std::initializer_list<std::function<void()>>{
             [&] { t->reportChangePanelCounts(); }, [&] { t->reportChangePanelSize(); },
             [&] { t->reportChangePanelSizeWay(); }, [&] { t->reportChangePanelOffset(); },
             [&] { t->reportChangePanelSealCopyCounts(); }, [&] { t->reportChangePanelSealCopyMargin(); },
             [&] { t->reportChangePanelSealCopyReferenceLine(); }, [&] { t->reportChangePanelSealCopyRollerMargin(); }}) {
        // No job has a panel type yet, so the tab is not in panel mode and these eight reports
        // must leave the log empty.
        log().calls.clear();
        send();
        EXPECT_TRUE(log().calls.isEmpty()) << log().calls.join(L(", ")).toStdString();
    }
    // Panel mode needs a job with a panel type as the one selected job. The edit mode is read
    // after the new target and the redisplay have been through.
    made[0]->getEditParam()->setPanelType(1);
    t->getJobMapper()->clearSelected();
    t->getJobMapper()->setSelected(made[0]->getSubDir(), true);
    t->forceSetTarget(tabArea, layout, print, {made[0]});
    t->forceDisp();
    // Fatal, because outside panel mode some of the reports below would do nothing and each row
    // would fail for the same cause.
    ASSERT_EQ(t->getState().i_iEditMode, ImageEditState::EDIT_PANEL);
    struct Row
    {
        const char* report;
        std::function<void()> send;
        QStringList calls;
    };
    // An empty list is a requirement too: a change of discharge must reach no panel. Cut line,
    // register mark and edge renew the pitch limits first, and the latter two also set the tile
    // execution panel's enabled state before the preview is redisplayed.
    const Row rows[] = {
        {"panel counts", [&] { t->reportChangePanelCounts(); }, {c(S, "disp"), c(P, "disp")}},
        {"panel offset", [&] { t->reportChangePanelOffset(); }, {c(P, "disp")}},
        {"seal reference", [&] { t->reportChangePanelSealCopyReferenceLine(); }, {c(P, "disp")}},
        {"seal roller", [&] { t->reportChangePanelSealCopyRollerMargin(); }, {c(MO, "disp"), c(P, "disp")}},
        {"panel type on", [&] { t->reportChangePanelTypeOn(); }, {c(PS, "checkPanelSize")}},
        {"superpose", [&] { t->reportChangeSuperpose(); }, {c(P, "disp")}},
        {"discharge", [&] { t->reportChangeAutoDischarge(); }, {}},
        {"cut line", [&] { t->reportChangeCutLine(); },
         {c(L("pl___e050"), "pitchLimit"), c(L("pl___e050"), "pitchLimit"), c(L("pl___e050"), "checkPitch"), c(S, "disp"),
          c(P, "disp")}},
        {"register mark", [&] { t->reportChangeRegisterMark(); },
         {c(L("pl___e050"), "pitchLimit"), c(L("pl___e050"), "pitchLimit"), c(L("pl___e050"), "checkPitch"), c(S, "disp"),
          c(TE, "setEnabled"), c(P, "disp")}},
        {"edge", [&] { t->reportChangeEdge(); },
         {c(L("pl___e050"), "pitchLimit"), c(L("pl___e050"), "pitchLimit"), c(L("pl___e050"), "checkPitch"),
          c(PS, "checkPanelNm"), c(S, "disp"), c(TE, "setEnabled"), c(P, "disp")}},
    };
    for (const Row& row : rows) {
        log().calls.clear();
        row.send();
        EXPECT_EQ(log().calls, row.calls) << row.report;
    }
    log().calls.clear();
    t->reportChangeScale();
    // With paneling on, a change of scale or trimming starts with the check of the panel size
    // panel. In the test without paneling the scale report began with crctTriming.
    EXPECT_EQ(log().calls.first(), c(PS, "checkPanelNm"));
    log().calls.clear();
    t->reportChangeTriming();
    EXPECT_EQ(log().calls.first(), c(PS, "checkPanelNm"));
    EXPECT_EQ(log().calls.last(), c(TE, "setEnabled"));
    // Tile execution is passed on to the editor, and it is the only report of this test that gets
    // there.
    t->reportPressExecTile();
    EXPECT_EQ(editor->calls, QStringList{L("editModeChanged")});
}

TEST_F(ImageEditTabTest, TheFlatbedReportsClearTheLedChoice)
{
    controler().setPrinterNo(editortest::FLAT);
    // The area document has to be of the flatbed kind and made for the same printer number as the
    // controler has.
    tabArea = newDoc<rip::XmlAreaF>(editortest::FLAT);
    feature("A_PositionAdjustmentLED", true);
    feature("A_PositionAdjustmentRegisterMark", true);
    Jobs made = three();
    auto* t = make<rip::FlClImageEditPanel>(made);
    const QString LED = L("pl___e210pal"), RM = L("pl___e505");
    // Each of these reports changes where or how large a job is, or rearranges the jobs. Clearing
    // the LED choice must be the last call, after every redisplay.
    for (const auto& send : std::initializer_list<std::function<void()>>{
             [&] { t->reportChangeMove(); }, [&] { t->reportChangePrevMove(); }, [&] { t->reportChangePrevScale(); },
             [&] { t->reportChangeRotate(); }, [&] { t->reportChangeScale(); }, [&] { t->reportPressRearrange(); },
             [&] { t->reportChangeTriming(); }, [&] { t->reportChangeCutLine(); }}) {
        log().calls.clear();
        send();
        EXPECT_EQ(log().calls.last(), LED + L(":clearBtn"));
    }
    log().calls.clear();
    t->reportChangeTriming();
    // Compares the last two calls: the register mark panel is redisplayed first, then the LED
    // choice is cleared.
    EXPECT_EQ(log().calls.mid(log().calls.size() - 2), (QStringList{RM + L(":disp"), LED + L(":clearBtn")}));
    log().calls.clear();
    // A change in the register mark adjustment itself redisplays the move panel and the preview,
    // and leaves the LED choice alone.
    t->reportChangePosAdjRegisterMark();
    EXPECT_EQ(log().calls, (QStringList{L("pl___e040:disp"), L("pl_____lp:disp")}));
    // Switching the key off leaves the panel out of every later step.
    feature("A_PositionAdjustmentLED", false);
    log().calls.clear();
    t->reportChangeMove();
    EXPECT_FALSE(log().calls.contains(LED + L(":clearBtn")));
}

TEST_F(ImageEditTabTest, FamiliesHaveTheirColumns)
{
    // One row per combination of printer, edit mode and feature keys, with the groups expected
    // from top to bottom.
    struct Case
    {
        const char* name;
        int printer;
        qint32 mode;
        QStringList keys;
        std::function<AbImageEditPanel*(ImageEditTabTest&, const Jobs&, qint32)> make;
        QStringList column;
    };
    // make() is a template, so each family gets a small function of the same signature that can
    // stand in the table.
    auto flCl = [](ImageEditTabTest& f, const Jobs& j, qint32 m) -> AbImageEditPanel* {
        return f.make<rip::FlClImageEditPanel>(j, m);
    };
    auto vrCl = [](ImageEditTabTest& f, const Jobs& j, qint32 m) -> AbImageEditPanel* {
        return f.make<rip::VrClImageEditPanel>(j, m);
    };
    auto flAp = [](ImageEditTabTest& f, const Jobs& j, qint32 m) -> AbImageEditPanel* {
        return f.make<rip::FlApImageEditPanel>(j, m);
    };
    auto vrRp = [](ImageEditTabTest& f, const Jobs& j, qint32 m) -> AbImageEditPanel* {
        return f.make<rip::VrRpImageEditPanel>(j, m);
    };
    const QString bas = L("pl____bas"), img = L("pl____img"), plc = L("pl____plc"), lbl = L("pl____lbl"),
                  pos = L("pl___e500"), cmp = L("pl___o115"), pnl = L("pl___e300"), tile = L("pl___e400");
    // Order counts as well as presence. The LED key adds the position group on the flatbed but not
    // on the roll, where composite mode with its key brings it. The flatbed in composite mode
    // loses the placement group, and the application separation has the position group above the
    // image group, not below it.
    const Case cases[] = {
        {"flatbed colour, no keys", editortest::FLAT, 0, {}, flCl, {bas, img, plc, lbl}},
        {"flatbed colour, LED", editortest::FLAT, 0, {L("A_PositionAdjustmentLED")}, flCl, {bas, img, pos, plc, lbl}},
        {"flatbed colour composite", editortest::FLAT, 1,
         {L("F_AutoSpecialColorComposition"), L("F_AutoDischargeComposition")}, flCl, {bas, img, lbl}},
        {"flatbed colour, white and paneling", editortest::FLAT, 0,
         {L("F_AutoSpecialColorComposition"), L("F_Paneling"), L("F_Tiling")}, flCl, {bas, img, cmp, plc, pnl, lbl, tile}},
        {"roll colour composite", editortest::ROLL, 1, {L("F_Composition")}, vrCl, {bas, img, pos, plc, lbl}},
        {"roll colour, LED key", editortest::ROLL, 0, {L("A_PositionAdjustmentLED")}, vrCl, {bas, img, plc, lbl}},
        {"flatbed application separation", editortest::FLAT, 0, {L("A_PositionAdjustmentRegisterMark")}, flAp,
         {bas, pos, img, plc}},
        {"roll RIP separation", editortest::ROLL, 0, {}, vrRp, {bas, img, plc}},
    };
    for (const Case& c : cases) {
        controler().setPrinterNo(c.printer);
        // The two document types need a cast to their common base, as both branches of the
        // condition must have the same type.
        tabArea = c.printer == editortest::FLAT ? std::static_pointer_cast<rip::AbXmlArea>(newDoc<rip::XmlAreaF>(c.printer))
                                             : std::static_pointer_cast<rip::AbXmlArea>(newDoc<rip::XmlAreaV>(c.printer));
        // The keys must be on before the tab is made, as the column is laid out from them.
        for (const QString& key : c.keys)
            feature(key.toLatin1().constData(), true);
        AbImageEditPanel* t = c.make(*this, jobs({Shape{}}), c.mode);
        EXPECT_EQ(columnOf(*t), c.column) << c.name;
        // The tab goes while the keys it was built with are still on. Then they are switched off,
        // so that the next row starts with no key from this one.
        tab.reset();
        for (const QString& key : c.keys)
            feature(key.toLatin1().constData(), false);
    }
}

// Both keys are on throughout, so the differences come from the edit mode and the core alone:
// composite mode has neither panel, mode 0 has both, and with the core set below the first of them
// is missing again.
TEST_F(ImageEditTabTest, CompositionPanelsFollowModeAndCore)
{
    feature("F_AutoSpecialColorComposition", true);
    feature("F_AutoDischargeComposition", true);
    auto* t = make<rip::VrClImageEditPanel>(jobs({Shape{}}), rip::AbJobEditor::JOB_EDIT_MODE_COMPOSITE);
    EXPECT_EQ(panel("pl___e600"), nullptr);
    EXPECT_EQ(panel("pl___e640"), nullptr);
    t = make<rip::VrClImageEditPanel>(jobs({Shape{}}), 0);
    EXPECT_NE(panel("pl___e600"), nullptr);
    EXPECT_NE(panel("pl___e640"), nullptr);
    // The core description lives in the application-wide state. The panels are chosen when a tab
    // is built, so another tab is made to see the effect.
    rip::AppStat::getInstance().setCoreDesc(L("Kiv"));
    t = make<rip::VrClImageEditPanel>(jobs({Shape{}}), 0);
    EXPECT_EQ(panel("pl___e600"), nullptr);
    EXPECT_NE(panel("pl___e640"), nullptr);
    (void)t;
}

TEST_F(ImageEditTabTest, AProfileWithoutDischargeResetsEveryJob)
{
    feature("F_AutoDischargeComposition", true);
    Jobs made = three();
    for (const auto& j : made)
        j->getEditParam()->setAutoDischargeComposition(2);
    // While the profile allows discharge, setting the target must leave the value 2 alone.
    auto* t = make<rip::VrClImageEditPanel>(made);
    for (const auto& j : made)
        EXPECT_EQ(j->getEditParam()->getAutoDischargeComposition().value_or(-1), 2);
    // A static flag, so it applies to the recording panel that already exists: from here on its
    // profile check answers that discharge is not available.
    RecordingPanel::dischargeOff = true;
    log().calls.clear();
    t->forceDeviceProfileChanged();
    // The check runs before the panels hear of the profile; nothing redisplays.
    EXPECT_EQ(log().calls, (QStringList{L("pl___e640:checkProfile"), L("pl___e640:profile")}));
    // All three jobs must go to 0 although only the first is selected. The fallback of -1 keeps a
    // value that is not set apart from a real 0.
    for (const auto& j : made)
        EXPECT_EQ(j->getEditParam()->getAutoDischargeComposition().value_or(-1), 0);
    for (const auto& j : made)
        j->getEditParam()->setAutoDischargeComposition(1);
    // The check is repeated when a target is set, so jobs that arrive with a discharge value are
    // reset too, without a change of profile.
    t->forceSetTarget(tabArea, layout, print, made);
    for (const auto& j : made)
        EXPECT_EQ(j->getEditParam()->getAutoDischargeComposition().value_or(-1), 0);
}

TEST_F(ImageEditTabTest, TabStates)
{
    feature("F_Paneling", true);
    Jobs made = three();
    // Job 0 has three copies and a panel type at once, to show which one decides the edit mode:
    // the copies win.
    made[0]->getEditParam()->setDuplicateCount(3);
    made[0]->getEditParam()->setPanelType(2);
    auto* t = make<rip::VrClImageEditPanel>({made[0]});
    t->forceDisp();
    EXPECT_EQ(t->getState().i_iJobState, ImageEditState::JOB_SINGLE);
    EXPECT_EQ(t->getState().i_iEditMode, ImageEditState::EDIT_DUPLICATE);
    EXPECT_EQ(t->getState().i_iSelected, ImageEditState::SELECT_SINGLE);

    // Seal copies replace the offset and size while the one selected job is a seal.
    made[0]->getEditParam()->setDuplicateCount(1);
    made[0]->getEditParam()->setPanelType(4);
    t->forceSetTarget(tabArea, layout, print, made);
    t->reportChangePanelType();
    // The job state counts the jobs in the list, three here, while the selection state counts the
    // selected ones. Job 0 is still the only one selected, so the seal copy panel is shown.
    EXPECT_EQ(t->getState().i_iJobState, ImageEditState::JOB_MULTIPLE);
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false for a
    // panel whose window is not shown, and so prove nothing.
    EXPECT_TRUE(panel("pl___c825")->isHidden());
    EXPECT_TRUE(panel("pl___c831_2")->isHidden());
    EXPECT_FALSE(panel("pl___e314")->isHidden());
    // With a second job selected the panels swap back, although job 0 is still a seal.
    t->getJobMapper()->setSelected(made[1]->getSubDir(), true);
    t->reportChangeSelect();
    EXPECT_EQ(t->getState().i_iSelected, ImageEditState::SELECT_MULTIPLE);
    EXPECT_FALSE(panel("pl___c825")->isHidden());
    EXPECT_FALSE(panel("pl___c831_2")->isHidden());
    EXPECT_TRUE(panel("pl___e314")->isHidden());

    // Separations: two selected is no selection; the mode comes from the first job.
    made[0]->getEditParam()->setPageNest(true);
    auto* sp = make<rip::VrApImageEditPanel>(made);
    // The first target has selected job 0, so this makes two.
    sp->getJobMapper()->setSelected(made[2]->getSubDir(), true);
    sp->forceDisp();
    EXPECT_EQ(sp->getState().i_iSelected, ImageEditState::SELECT_NONE);
    // The edit mode still follows job 0, whose pages are nested, even though the tab counts the
    // two jobs as no selection.
    EXPECT_EQ(sp->getState().i_iEditMode, ImageEditState::EDIT_PAGE_NEST);
    EXPECT_EQ(sp->getState().i_iJobState, ImageEditState::JOB_NONE);
}

TEST_F(ImageEditTabTest, DuplexTurnsAndMirrorsEveryJob)
{
    feature("F_DuplexPrint", true);
    // Both jobs start at feed 30 and with different scan offsets, so a change in either direction
    // can be seen.
    Jobs made = jobs({Shape{10, 30, 40, 20}, Shape{100, 30, 40, 20}});
    made[1]->getEditParam()->setRotate(90);
    auto* t = make<rip::VrClImageEditPanel>(made);
    // The readers fetch the value anew on each call. The fallback -1 is no rotation the test
    // expects, so a value that is not set fails.
    auto rotation = [&](int i) { return made[i]->getEditParam()->getRotate().value_or(-1); };
    auto mirror = [&](int i) { return made[i]->getEditParam()->getMirror().value_or(false); };
    auto feed = [&](int i) { return made[i]->getPositionJob().getOffset()->getY(); };

    layout->setDuplexPrint(2);
    // In these calls the argument goes with the side before the change: false for 0 to 2, true for
    // 2 to 0 and false for 0 to 1. The new side is read from the layout, so the layout has to be
    // set first.
    t->reportChangeDuplexPrint(false);
    // Job 0 is turned from 0 to 180 while job 1 keeps its 90. The mirror is switched on for both,
    // selected or not.
    EXPECT_EQ(rotation(0), 180);
    EXPECT_EQ(rotation(1), 90);
    EXPECT_TRUE(mirror(0));
    EXPECT_TRUE(mirror(1));
    // The feed offset drops from 30 to 0 and the scan offset stays at 10, while the area is set to
    // centre in the scan direction.
    EXPECT_DOUBLE_EQ(feed(0), 0.0);
    EXPECT_DOUBLE_EQ(made[0]->getPositionJob().getOffset()->getX(), 10.0);
    EXPECT_TRUE(area->isScanCentering());
    // The rotate panel moved the trims of the turned job only.
    EXPECT_EQ(log().of("pl___e020").count(L("processRotate")), 1);
    EXPECT_EQ(t->getState().i_iEditMode, ImageEditState::EDIT_NORMAL); // two jobs

    // A feed offset other than 0, to show that the way back does not reset it: 55 must still be
    // there afterwards.
    made[0]->getPositionJob().setOffset(cmn::PtDouble(10.0, 55.0));
    layout->setDuplexPrint(0);
    t->reportChangeDuplexPrint(true);
    // Going back turns job 0 by another 180, from 180 to 360, which is stored as 0. Job 1 is left
    // out again.
    EXPECT_EQ(rotation(0), 0);
    EXPECT_EQ(rotation(1), 90);
    EXPECT_FALSE(mirror(0));
    EXPECT_FALSE(mirror(1));
    EXPECT_DOUBLE_EQ(feed(0), 55.0);

    // Off to recto turns nothing.
    layout->setDuplexPrint(1);
    t->reportChangeDuplexPrint(false);
    EXPECT_EQ(rotation(0), 0);
    EXPECT_FALSE(mirror(0));
}

TEST_F(ImageEditTabTest, PrinterStatusObjectsPerShape)
{
    rip::ImageEditPrnStatListener listener;
    auto* roll = make<rip::VrClImageEditPanel>(jobs({Shape{}}));
    // Handing over the listener is what fills its list of objects; the names are read straight
    // after.
    roll->forceSetPrnStatListener(&listener);
    QStringList names;
    for (QObject* o : listener.getPrnStatRelatedObjects())
        names.append(o->objectName());
    EXPECT_EQ(names, (QStringList{L("pl_____lp"), L("pl___t200"), L("pl_____mi")}));

    controler().setPrinterNo(editortest::FLAT);
    tabArea = newDoc<rip::XmlAreaF>(editortest::FLAT);
    // The flatbed's second object is the LED panel, which the tab has only with this key on.
    feature("A_PositionAdjustmentLED", true);
    auto* flat = make<rip::FlClImageEditPanel>(jobs({Shape{}}));
    flat->forceSetPrnStatListener(&listener);
    names.clear();
    for (QObject* o : listener.getPrnStatRelatedObjects())
        names.append(o->objectName());
    // The same listener is used for both tabs, so an exact match also shows that the objects of
    // the roll tab were replaced and not added to.
    EXPECT_EQ(names, (QStringList{L("pl_____lp"), L("pl___e210pal")}));
}

TEST_F(ImageEditTabTest, ATabWithoutPanelsOrPreviewWorks)
{
    // The tab creates its panels and its preview by registered class name. With the names taken
    // out it finds none and has to run with null pointers in their place.
    for (const char* name : imageedittest::PANEL_CLASSES)
        rip::ClassUtil::unregisterClass(L(name));
    rip::ClassUtil::unregisterClass(
        rip::LayoutPreviewFactory::getClassName(rip::AbLayoutPreviewPanel::CLASS_PREFIX, L("0102"), L("01")));
    Jobs made = three();
    auto* t = make<rip::VrClImageEditPanel>(made);
    EXPECT_EQ(t->getPreview(), nullptr);
    // These calls have nothing to compare; they must get through each update step without touching
    // a panel that is not there.
    t->forceDisp();
    t->reportChangeScale();
    t->reportChangeRotate();
    t->reportChangePrevSelected();
    t->reportChangeActionRotate(90);
    layout->setDuplexPrint(2);
    t->reportChangeDuplexPrint(false);
    // The duplex change and the selection act on the jobs and the mapper, so they must work
    // without a rotate panel or a preview.
    EXPECT_EQ(made[0]->getEditParam()->getRotate().value_or(-1), 180);
    EXPECT_EQ(keysOf(t->forceGetEditingJobs()), QStringList{made[0]->getSubDir()});
}

TEST_F(ImageEditTabTest, CopiesPagesAndLabelsAreWrittenOnRedisplay)
{
    Jobs made = jobs({Shape{0, 0, 300, 20}, Shape{400, 0, 300, 20}});
    // Job 0 asks for five copies, job 1 for none beyond itself but for a label with the date.
    made[0]->getEditParam()->setDuplicateCount(5);
    made[0]->getEditParam()->setDuplicateMarginScan(10.0);
    made[1]->getEditParam()->setLabelPrint(true);
    made[1]->getEditParam()->setPrintDate(true);
    auto* t = make<rip::VrClImageEditPanel>(made);
    t->forceDisp();
    // 1000 mm media: three copies of 300 mm with gaps of 10 fit.
    EXPECT_EQ(made[0]->getEditParam()->getDuplicateScanCount().value_or(-1), 3);
    // Job 1 is not selected, yet its counts are written as well: the redisplay covers the listed
    // jobs, not the selection.
    EXPECT_EQ(made[1]->getEditParam()->getDuplicateScanCount().value_or(-1), 1);
    EXPECT_EQ(made[0]->getEditParam()->getPageScanCount().value_or(-1), 1);
    t->reportChangePrintDate();
    // The label lines are counted for both jobs on the report of one label setting. Job 0 prints
    // no label and gets 0, not a value left unset.
    EXPECT_EQ(made[1]->getEditParam()->getPrintLabelStringLine().value_or(-1), 4);
    EXPECT_EQ(made[0]->getEditParam()->getPrintLabelStringLine().value_or(-1), 0);
}

} // namespace

namespace {

using imageedittest::ImageEditTest;
using imageedittest::L;
using imageedittest::log;
using previewtest::Shape;
using rip::AbImageEditPanel;
using rip::ImageEditState;

// Adds nothing to the shared fixture; the derived class just gives these tests a suite name of
// their own.
class ImageEditFamilyReportTest : public ImageEditTest
{
};

TEST_F(ImageEditFamilyReportTest, TheShapesReportsAsRecorded)
{
    for (const char* key : {"F_Paneling", "F_Tiling", "F_Border", "F_Cutting", "F_AutoSpecialColorComposition",
                            "F_DuplexPrint"})
        feature(key, true);
    auto jobs3 = jobs({Shape{}, Shape{50, 0}, Shape{100, 0}});
    auto* roll = make<rip::VrClImageEditPanel>(jobs3);
    // Same entry format as the log, here with plain names so that the rows stay short.
    auto c = [](const char* who, const char* op) { return L(who) + QLatin1Char(':') + L(op); };
    struct Row
    {
        const char* report;
        std::function<void()> send;
        QStringList calls;
    };
    const Row rollRows[] = {
        {"center", [&] { roll->reportChangeCenter(); },
         {c("pl_____is", "disp"), c("pl___e040", "disp"), c("pl_____lp", "disp")}},
        {"superpose", [&] { roll->reportChangeSuperpose(); },
         {c("pl_____lp", "disp")}},
    };
    for (const Row& row : rollRows) {
        log().calls.clear();
        row.send();
        EXPECT_EQ(log().calls, row.calls) << row.report;
    }
    // White composition: state and targets, then the panel type and tile execution.
    log().calls.clear();
    roll->reportChangeAutoWhite();
    const QStringList white = log().calls;
    // Fatal, since first() needs an entry and the check after it reads the last two.
    ASSERT_GE(white.size(), 2);
    EXPECT_EQ(white.first(), c("pl_____is", "target"));
    EXPECT_EQ(white.mid(white.size() - 2), (QStringList{c("pl___c824", "disp"), c("pl___t203", "setEnabled")}));
    // Panel type on the roll: targets, then the redisplays in the family's order.
    log().calls.clear();
    roll->reportChangePanelType();
    // The colon is part of the filter so that it matches the operation and not a piece of a panel
    // name. The target and limit calls in between are left out of the comparison.
    const QStringList type = log().calls.filter(L(":disp"));
    EXPECT_EQ(type, (QStringList{c("pl_____is", "disp"), c("pl___e040", "disp"), c("pl___e050", "disp"),
                                 c("pl___e130", "disp"), c("pl___e140", "disp"), c("pl___e600", "disp"),
                                 c("pl___e210", "disp"), c("pl___l000", "disp"), c("pl___c825", "disp"),
                                 c("pl___c831_2", "disp"), c("pl___e314", "disp"), c("pl___e711", "disp"),
                                 c("pl_____lp", "disp")}));
    // Taken from the unfiltered log: after the preview's redisplay no call of any kind may follow.
    EXPECT_EQ(log().calls.last(), c("pl_____lp", "disp"));

    // Separations: the reverse retargets the preview and redisplays it.
    auto* sp = make<rip::VrApImageEditPanel>(jobs3);
    log().calls.clear();
    sp->reportChangeReverse();
    EXPECT_EQ(log().calls, (QStringList{c("pl_____lp", "target"), c("pl_____lp", "disp")}));
    log().calls.clear();
    // The separation tab takes no notice of a duplex change, so no panel is called, not even for a
    // redisplay.
    sp->reportChangeDuplexPrint(true);
    EXPECT_TRUE(log().calls.isEmpty());

    // The flatbed's position adjustment reports.
    controler().setPrinterNo(editortest::FLAT);
    tabArea = newDoc<rip::XmlAreaF>(editortest::FLAT);
    feature("A_PositionAdjustmentLED", true);
    auto* flat = make<rip::FlClImageEditPanel>(jobs3);
    // The LED report redisplays the panels that show sizes and places, while origin point and
    // states concern the preview alone. Asking for the LED must not cause any call.
    const Row flatRows[] = {
        {"LED", [&] { flat->reportChangePosAdjLed(); },
         {c("pl_____is", "disp"), c("pl___u110", "disp"), c("pl___e040", "disp"), c("pl___e110", "disp"),
          c("pl_____lp", "disp")}},
        {"origin point", [&] { flat->reportImageOriginPoint(10.0, 20.0); }, {c("pl_____lp", "disp")}},
        {"LED state", [&] { flat->reportLedState(1); }, {c("pl_____lp", "disp")}},
        {"register mark state", [&] { flat->reportRegisterMarkState(1); }, {c("pl_____lp", "disp")}},
        {"get LED", [&] { flat->reportGetLed(); }, {}},
    };
    for (const Row& row : flatRows) {
        log().calls.clear();
        row.send();
        EXPECT_EQ(log().calls, row.calls) << row.report;
    }
    // Flatbed panel type: the LED panel and the place-align panel are redisplayed too.
    log().calls.clear();
    flat->reportChangePanelType();
    const QStringList flatType = log().calls.filter(L(":disp"));
    EXPECT_TRUE(flatType.contains(c("pl___e210pal", "disp")));
    EXPECT_TRUE(flatType.contains(c("pl___e210", "disp")));
    // The move panel is second in the roll's list above but must not be redisplayed here, so the
    // two shapes cannot share one list.
    EXPECT_FALSE(flatType.contains(c("pl___e040", "disp")));
}

TEST_F(ImageEditFamilyReportTest, AClearGroupThatRemovesNoJobKeepsTheSelection)
{
    auto made = jobs({Shape{}, Shape{50, 0}});
    auto* t = make<rip::VrClImageEditPanel>(made);
    // Job 0 is selected by the first target, so two jobs are selected when the group is cleared.
    t->getJobMapper()->setSelected(made[1]->getSubDir(), true);
    // Both ways in are tried, the report of the list and that of the action. Neither may drop a
    // selection when the jobs are all still there.
    t->reportClearGroup();
    t->reportActionClearGroup();
    EXPECT_EQ(t->forceGetEditingJobs().size(), 2);
}

} // namespace

namespace {

using imageedittest::ImageEditTest;
using imageedittest::L;
using previewtest::Shape;
using rip::AbImageEditPanel;
using rip::ImageEditState;

class ImageEditPageModeTest : public ImageEditTest
{
};

// Page editing: the pages of the one job are listed, the job stays selected, the page
// place-align panel gets it and the editor hears of every page change.
TEST_F(ImageEditPageModeTest, PagesOfOneJob)
{
    // The last value of the shape is the page count, three here.
    auto made = jobs({Shape{0, 0, 40, 20, QColor(255, 0, 0), 3}});
    made[0]->getEditParam()->setPageNest(true);
    auto* t = make<rip::VrClImageEditPanel>(made, rip::AbJobEditor::JOB_EDIT_MODE_PAGE);
    // In page mode the list shows pages, so the tab must have built the page list and not the one
    // for jobs.
    EXPECT_NE(dynamic_cast<rip::PagesImageEditListPanel*>(t->getListPanel()), nullptr);
    EXPECT_EQ(t->getState().i_iJobState, ImageEditState::JOB_PAGES);
    // Takes the selection away on purpose. The report that follows has to select the job again,
    // since page editing has no other job to work on; SELECT_SINGLE below shows that it did.
    t->getJobMapper()->clearSelected();
    t->reportChangeSelect();
    EXPECT_EQ(editor->calls, QStringList{L("editJobChanged")});
    EXPECT_EQ(t->getState().i_iJobState, ImageEditState::JOB_PAGES);
    EXPECT_EQ(t->getState().i_iEditMode, ImageEditState::EDIT_PAGE_NEST);
    EXPECT_EQ(t->getState().i_iSelected, ImageEditState::SELECT_SINGLE);
    auto* place = panel(AbImageEditPanel::PNL_PLACE_ALIGN);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->one, made[0]);
    // In page mode the panel works on the job itself. In job mode it is the other way round, with
    // the tab's arrangement parameters handed over.
    EXPECT_EQ(place->param, nullptr);
    // Three pages nested with all printed: the pages per row follow the room.
    EXPECT_EQ(made[0]->getEditParam()->getPageScanCount().value_or(-1), 3);
}

} // namespace

namespace {

using imageedittest::ImageEditTest;
using previewtest::Shape;

class ImageEditArrangementTest : public ImageEditTest
{
};

// The rule of the arrangement parameters decides how a rearrangement places the jobs; no other
// report moves a job.
TEST_F(ImageEditArrangementTest, OnlyRearrangingMovesJobsByTheChosenRule)
{
    // The places are scattered and differ in both directions, so that any placing of the jobs
    // would change at least one offset.
    auto made = jobs({Shape{500, 700, 200, 100}, Shape{20, 900, 200, 100}, Shape{600, 50, 200, 100}});
    auto* t = make<rip::VrClImageEditPanel>(made);
    auto offsets = [&] {
        QList<QPointF> o;
        for (const auto& j : made) {
            // A job without an offset counts as lying at 0, 0.
            const auto p = j->getPositionJob().getOffset().value_or(cmn::PtDouble());
            o.append(QPointF(p.getX(), p.getY()));
        }
        return o;
    };
    const QList<QPointF> start = offsets();
    t->reportChangeScale();
    t->reportChangeMove();
    t->reportChangeSelect();
    t->forceDisp();
    // Exact equality is right here: no arithmetic may touch the offsets, not even one that gives
    // nearly the same value.
    EXPECT_EQ(offsets(), start);

    // Nest: side by side in one row.
    t->getAlignParam()->setAlignPolicy(rip::PlaceAlignParam::IDX_PLCY_NEST);
    t->forceRearrangeJobs();
    const QList<QPointF> nest = offsets();
    EXPECT_NE(nest, start);
    // Equal feed positions put all three jobs in one row; different scan positions keep the first
    // two from lying on each other.
    EXPECT_DOUBLE_EQ(nest[0].y(), nest[1].y());
    EXPECT_DOUBLE_EQ(nest[1].y(), nest[2].y());
    EXPECT_NE(nest[0].x(), nest[1].x());

    // Sequential: one job per row.
    t->getAlignParam()->setAlignPolicy(rip::PlaceAlignParam::IDX_PLCY_SEQUENTIAL);
    imageedittest::log().calls.clear();
    // This time the report of the button is used in place of the direct call, so the way from
    // panel to rearrangement is covered too.
    t->reportPressRearrange();
    const QList<QPointF> one = offsets();
    // Only neighbours in the list are compared: each must start at another feed position than the
    // one before it.
    EXPECT_NE(one[0].y(), one[1].y());
    EXPECT_NE(one[1].y(), one[2].y());
    // Every panel shows the new places.
    EXPECT_TRUE(imageedittest::log().calls.contains(QStringLiteral("pl___e040:disp")));
    EXPECT_TRUE(imageedittest::log().calls.contains(QStringLiteral("pl_____lp:disp")));
}

} // namespace

namespace {

using imageedittest::ImageEditTest;
using previewtest::Shape;

class ImageEditMediaTest : public ImageEditTest
{
};

// A new media width reaches the roll tab: the copies per row follow, nothing is redisplayed.
TEST_F(ImageEditMediaTest, ANewMediaWidthRecountsTheCopiesOnly)
{
    auto made = jobs({Shape{0, 0, 300, 20}});
    made[0]->getEditParam()->setDuplicateCount(5);
    made[0]->getEditParam()->setDuplicateMarginScan(10.0);
    auto* t = make<rip::VrClImageEditPanel>(made);
    t->forceDisp();
    // Fatal, because the 2 expected later means something only if the count was 3 at the wider
    // media.
    ASSERT_EQ(made[0]->getEditParam()->getDuplicateScanCount().value_or(-1), 3);
    // In 700 mm two copies take 2 × 300 + 10 = 610 mm and fit, while three would need 920 mm.
    setMedia(false, 700.0, 0.0, 0.0);
    imageedittest::log().calls.clear();
    t->mediaStatusChanged();
    EXPECT_EQ(made[0]->getEditParam()->getDuplicateScanCount().value_or(-1), 2);
    // The log must be empty of every kind of call, so the new count goes into the job without new
    // targets or limits for the panels.
    EXPECT_TRUE(imageedittest::log().calls.isEmpty()) << imageedittest::log().calls.join(QLatin1Char(' ')).toStdString();
}

} // namespace
