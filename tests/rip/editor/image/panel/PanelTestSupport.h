/*
 * Fixture support for tests that drive the layout tab's panels through real widgets. A test
 * describes its jobs as plain shapes; the fixture writes each one's spool data and edit document,
 * registers all positions in one layout and only then wraps them for the panels. The panel under
 * test goes into a window that is created on first use and shared by later panels of the same
 * test. Input is then typed or clicked, and its effect is read from three places: the edit
 * document, the spinner texts and the ordered list of reports on the tab.
 */
#pragma once

// The surroundings of the layout tab's panels in the tests: jobs of a given paper size (at
// 254 dpi) in one layout, each with its edit document set to the case at hand, a recording
// stand-in of the tab for every report interface the panels use, the tab state, and a shown
// window to put a panel in.

#include "rip/editor/EditorTestSupport.h"
#include "support/WidgetInput.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfBasicMediator.h"
#include "rip/editor/image/IfClImgMediator.h"
#include "rip/editor/image/IfImgMediator.h"
#include "rip/editor/image/IfPlaceMediator.h"
#include "rip/editor/image/IfSpBasicMediator.h"
#include "rip/editor/image/IfVrPlaceMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/NumberSpinnerEx.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

namespace paneltest {

using editortest::L;

// Every report of the layout tab, by the name of its operation, in order.
class RecordingTab final : public QObject,
                           public rip::IfBasicMediator,
                           public rip::IfImgMediator,
                           public rip::IfPlaceMediator,
                           public rip::IfVrPlaceMediator,
                           public rip::IfSpBasicMediator,
                           public rip::IfClImgMediator
{
public:
    void reportChangeCopyCount() override { add("copyCount"); }
    void reportChangeCopyIntervalWay() override { add("copyIntervalWay"); }
    void reportChangeCopyMargin() override { add("copyMargin"); }
    void reportChangeCopyPitch() override { add("copyPitch"); }
    void reportChangeFixedRatio() override { add("fixedRatio"); }
    void reportChangeMirror() override { add("mirror"); }
    void reportChangeMove() override { add("move"); }
    void reportChangeRotate() override { add("rotate"); }
    void reportChangeScale() override { add("scale"); }
    void reportChangeScaleValid() override { add("scaleValid"); }
    void reportChangeTriming() override { add("triming"); }
    void reportChangeAlignMargin() override { add("alignMargin"); }
    void reportChangeNest() override { add("nest"); }
    void reportPressRearrange() override { add("rearrange"); }
    void reportChangeCenter() override { add("center"); }
    // The one report that carries an argument, so the side is folded into the recorded name and a
    // test can tell both cases apart by text alone.
    void reportChangeDuplexPrint(bool wasVerso) override { add(wasVerso ? "duplex(verso)" : "duplex"); }
    void reportChangeReverse() override { add("reverse"); }
    void reportChangeCutLine() override { add("cutLine"); }
    void reportChangeEdge() override { add("edge"); }
    void reportChangeRegisterMark() override { add("registerMark"); }

    // Hands over the reports since the last call and empties the list, so each check covers one
    // step. Tests also call it just to drop what setting up a panel may have reported.
    QStringList take()
    {
        QStringList out = reports;
        reports.clear();
        return out;
    }
    QStringList reports;

private:
    void add(const char* name) { reports.append(L(name)); }
};

// One job: its paper size in mm and what its edit document says beyond the plain state (no
// rotation, no mirror, scaling on at 100 %, the paper size as scaled size, no trims, no edges,
// one copy), and its offset.
struct Job
{
    double paperWidth = 100.0;
    double paperHeight = 80.0;
    // Runs after all plain values are set, so it can override each of them; an empty function is
    // skipped. Nothing here derives one value from another: a case with 120 % across 100 mm must
    // set both the ratio 120 and the size 120.
    std::function<void(rip::XmlEdit&)> more = {};
    double x = 0.0;
    double y = 0.0;
};

class PanelTest : public editortest::EditorTest
{
protected:
    // 254 dots per 25.4 mm are exactly 10 pixels per mm, which keeps whole-mm paper sizes free of
    // rounding.
    static constexpr double DPI = 254.0;

    void SetUp() override
    {
        EditorTest::SetUp();
        i_env->setLengthUnit(0);
        layout = std::make_shared<rip::XmlLayout>();
        print = std::make_shared<rip::XmlPrint>();
    }

    void TearDown() override
    {
        // Deleting the window also deletes the panels still in it, while the tab and state they
        // were made with are still alive. A test that never showed a panel deletes null, which
        // does nothing.
        delete window;
        window = nullptr;
        EditorTest::TearDown();
    }

    // The jobs in one layout, in the order given.
    QList<std::shared_ptr<rip::EditJobStructure>> jobs(const QList<Job>& shapes)
    {
        // Each call gives the layout a fresh position list holding its own jobs only, so jobs that
        // must share a layout have to come from one call.
        QList<rip::PositionJob> positions;
        QList<std::shared_ptr<rip::JobDir>> dirs;
        for (const Job& shape : shapes) {
            const QString key = create(cl(), outsideFile(L("a.ps")), true);
            EXPECT_FALSE(key.isEmpty());
            const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
            const std::shared_ptr<rip::XmlSpool> spool = job->getSpoolInfo();
            spool->setPages(1);
            spool->setScanDpi(DPI);
            spool->setFeedDpi(DPI);
            // Pixels at 10 per mm: 100 x 80 mm becomes 1000 x 800. The scaled size below keeps the
            // unrounded mm, so a paper size finer than 0.1 mm would make the two differ slightly.
            spool->setPaperSize(QSize(qRound(shape.paperWidth * 10.0), qRound(shape.paperHeight * 10.0)));
            EXPECT_TRUE(job->saveSpoolInfo());
            rip::XmlEdit& edit = *job->getEditParam();
            edit.setRotate(0);
            edit.setMirror(false);
            edit.setScaling(true);
            edit.setScaleFixedRatio(false);
            edit.setScaleRatio(std::make_shared<cmn::DimDouble>(100.0, 100.0));
            edit.setScale(std::make_shared<cmn::DimDouble>(shape.paperWidth, shape.paperHeight));
            for (rip::XmlEdit::Side side : {rip::XmlEdit::TOP, rip::XmlEdit::LEFT, rip::XmlEdit::BOTTOM, rip::XmlEdit::RIGHT})
                edit.setTrim(side, 0.0);
            edit.setEdgeTop(0.0);
            edit.setEdgeLeft(0.0);
            edit.setEdgeBottom(0.0);
            edit.setEdgeRight(0.0);
            edit.setPrintCutline(false);
            edit.setRegisterMarkShape(0);
            edit.setLabelPrint(false);
            edit.setDuplicateCount(1);
            edit.setPanelType(0);
            if (shape.more)
                shape.more(edit);
            positions.append(rip::PositionJob(key, cmn::PtDouble(shape.x, shape.y), 0));
            dirs.append(job);
        }
        // Set before the loop below, so that every structure is built on a layout that already
        // knows all the jobs.
        layout->setPositions(positions);
        QList<std::shared_ptr<rip::EditJobStructure>> made;
        for (const std::shared_ptr<rip::JobDir>& job : dirs)
            made.append(std::make_shared<rip::EditJobStructure>(*print, *layout, job));
        return made;
    }

    std::shared_ptr<rip::EditJobStructure> job(const Job& shape = {}) { return jobs({shape}).first(); }

    // A shown, active window holding the panel (the window owns it).
    template <class W>
    W* show(W* panel)
    {
        // Later panels are stacked below the first in the same window, as when the rotate and
        // mirror panels are tested together.
        if (window == nullptr) {
            window = new QWidget;
            new QVBoxLayout(window);
            window->resize(420, 520);
        }
        window->layout()->addWidget(panel);
        if (!window->isVisible()) {
            window->show();
            window->activateWindow();
            // Key events and focus need an active window, so typing must not begin before this.
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        // Lets pending layout and show events run, also for a panel added to a visible window, so
        // that mouse positions match the final geometry.
        QCoreApplication::processEvents();
        return panel;
    }

    static void type(cmn::NumberSpinner* spinner, const QString& text) { testsupport::typeInto(spinner, text); }
    static void type(rip::AbLengthSpinnerExPanel* spinner, const QString& text) { type(spinner->getSpinner(), text); }

    static void click(QAbstractButton* button) { testsupport::clickIndicator(button); }

    static QString literal(const char* key) { return rip::LiteralLocalizer::getInstance().getString(L(key)); }

    // The text as displayed, hence rounded: a trim of 99.647 mm reads 99.65. Compare the edit
    // document for exact values.
    static QString shown(rip::AbLengthSpinnerExPanel* spinner) { return spinner->getTextField()->text(); }
    static QString shown(cmn::NumberSpinner* spinner) { return spinner->getTextField()->text(); }

    std::shared_ptr<rip::XmlLayout> layout;
    std::shared_ptr<rip::XmlPrint> print;
    // Tests change this after the panels are made and then call forceDisp to have the widgets
    // follow.
    rip::ImageEditState state;
    RecordingTab tab;
    QWidget* window = nullptr;
};

} // namespace paneltest
