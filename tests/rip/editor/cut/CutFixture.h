#pragma once

// The cut tab in the tests: the job editor window of EditorWindowSupport on the roll printer,
// whose model cuts, with the real cut tab registered in place of the recording one, the cut
// colour names CutContour and Thru-cut, a cutting plotter with its defaults and a model with
// heater ranges.

#include "../EditorWindowSupport.h"

#include "rip/adjust/CutControler.h"
#include "rip/editor/cut/CutControlPanel.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropCut.h"
#include "rip/properties/PropCutObject.h"
#include "rip/properties/PropPlotter.h"

namespace cuttest {

using editortest::L;
using editortest::ROLL;

class CutFixture : public editortest::WindowTest
{
protected:
    void SetUp() override
    {
        editortest::WindowTest::SetUp();
        rollModel->set(L(rip::AbPropModel::F_CUTTING), true);
        rollModel->set(L(rip::AbPropModel::MIN_PRE_HEATER_TEMP), qint32(20));
        rollModel->set(L(rip::AbPropModel::MAX_PRE_HEATER_TEMP), qint32(50));
        rollModel->set(L(rip::AbPropModel::MIN_PRINT_HEATER_TEMP), qint32(25));
        rollModel->set(L(rip::AbPropModel::MAX_PRINT_HEATER_TEMP), qint32(55));
        plotter = std::make_shared<rip::PropPlotter>(nullptr);
        plotter->set(L(rip::PropPlotter::DEFAULT_SPEED), qint32(12));
        plotter->set(L(rip::PropPlotter::DEFAULT_PRESS), qint32(120));
        plotter->set(L(rip::PropPlotter::DEFAULT_OFFSET), 0.4);
        rollPrinter->setPropPlotter(plotter);
        rip::CutControlPanel::registerClass();
        rip::PropCutObject::disposeInstance();
        rip::PropCutObject::getInstance().setCutColorName({L("CutContour"), L("Thru-cut")});
    }
    void TearDown() override
    {
        editortest::WindowTest::TearDown();
        rip::PropCutObject::disposeInstance();
    }

    // Binds the editor controller to the roll printer, as opening an editor does.
    void bind()
    {
        controler().setMethod(0);
        controler().setPrinterNo(ROLL);
    }
    // The cut-set store of the roll printer (the open editor's, once one is open).
    rip::CutControler* cuts()
    {
        if (!controler().isJobEditorAlive())
            bind();
        return controler().getCutControler();
    }
    // A cut set of that name, in memory.
    std::shared_ptr<rip::PropCut> cutSet(const QString& name) { return cuts()->getProperty(name); }

    std::shared_ptr<rip::PropPlotter> plotter;
};

} // namespace cuttest
