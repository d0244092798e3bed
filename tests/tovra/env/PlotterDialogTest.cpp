// The cutting-plotter dialog: the command list and the step sizes of each command language,
// the ranges of the defaults, OK only with a command and a step size, Cancel leaving the
// description's plotter file as it was, and the window bounds.

#include "EnvTestSupport.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "rip/env/plotter/PlotterDialog.h"
#include "rip/env/plotter/PlotterSetupPanel.h"
#include "rip/properties/ModelItem.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropPlotterModel.h"
#include "rip/properties/PropPlotter.h"

#include <QFile>

using envtest::L;
using rip::PlotterSetupPanel;
using rip::PropPlotter;

namespace {

class PlotterDialogTest : public envtest::EnvTest {
protected:
    void SetUp() override
    {
        EnvTest::SetUp();
        model = rip::AbPropPlotterModel::newInstance(rip::ModelItem("0133", "02", "Cutter"));
        // Two command languages, only the second of which has step sizes.
        model->set(L(rip::AbPropPlotterModel::CMD_PLOT), QStringLiteral("HP-GL,ZGL-IIc"));
        printer = std::make_shared<rip::PrinterEnv>();
        printer->setPropPlotterModel(model);
        printer->setPropPlotter(std::make_shared<PropPlotter>(model.get()));
    }

    std::unique_ptr<rip::PlotterDialog> build()
    {
        auto dialog = std::make_unique<rip::PlotterDialog>(nullptr, printer);
        EXPECT_TRUE(dialog->build());
        return dialog;
    }
    void store(const char* key, const QString& v) { printer->getPropPlotter()->set(L(key), v); }
    static QStringList items(QWidget* dialog, const char* name)
    {
        QStringList out;
        auto* box = find<cmn::StoppableComboBox>(dialog, name);
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    static QString current(QWidget* dialog, const char* name) { return find<cmn::StoppableComboBox>(dialog, name)->currentText(); }

    std::shared_ptr<rip::AbPropPlotterModel> model;
    std::shared_ptr<rip::PrinterEnv> printer;
};

} // namespace

TEST_F(PlotterDialogTest, CommandAndStepSizeFollowTheStoredValuesOrTakeTheFirstEntry)
{
    struct Case {
        const char* command;
        const char* step;
        const char* shownCommand;
        QStringList steps;
        const char* shownStep; // also what the copy holds
    };
    const Case cases[] = {
        {"ZGL-IIc", "0.025", "ZGL-IIc", {"0.01", "0.025"}, "0.025"},
        {"ZGL-IIc", "0.0250", "ZGL-IIc", {"0.01", "0.025"}, "0.025"},
        {"ZGL-IIc", "0.5", "ZGL-IIc", {"0.01", "0.025"}, "0.01"},
        // A command the model does not list: the first one is taken, which has no step sizes.
        {"GONE", "0.01", "HP-GL", {}, ""},
        {"HP-GL", "0.01", "HP-GL", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.step);
        store(PropPlotter::COMMAND, L(c.command));
        store(PropPlotter::STEP_SIZE, L(c.step));
        auto dialog = build();
        EXPECT_EQ(items(dialog.get(), PlotterSetupPanel::CMB_CMD), (QStringList{"HP-GL", "ZGL-IIc"}));
        EXPECT_EQ(current(dialog.get(), PlotterSetupPanel::CMB_CMD), c.shownCommand);
        EXPECT_EQ(items(dialog.get(), PlotterSetupPanel::CMB_STEP), c.steps);
        const auto copy = dialog->getClone()->getPropPlotter();
        // Already in the copy before the operator touches anything; the description unchanged.
        EXPECT_EQ(copy->getString(L(PropPlotter::COMMAND)), c.shownCommand);
        if (!c.steps.isEmpty())
            EXPECT_EQ(copy->getString(L(PropPlotter::STEP_SIZE)).toDouble(), QString(c.shownStep).toDouble());
        else
            EXPECT_EQ(copy->getString(L(PropPlotter::STEP_SIZE)), "");
        EXPECT_EQ(printer->getPropPlotter()->getString(L(PropPlotter::COMMAND)), c.command);
    }
}

TEST_F(PlotterDialogTest, ChoosingACommandRefillsTheStepSizesAndOkNeedsBoth)
{
    store(PropPlotter::COMMAND, "HP-GL");
    auto dialog = build();
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(shownCount(rip::PlotterDialog::MSG_NO_STEP_SIZE), 1);
    EXPECT_NE(dialog->result(), QDialog::Accepted);

    auto* command = find<cmn::StoppableComboBox>(dialog.get(), PlotterSetupPanel::CMB_CMD);
    command->setCurrentIndex(command->findText("ZGL-IIc"));
    EXPECT_EQ(items(dialog.get(), PlotterSetupPanel::CMB_STEP), (QStringList{"0.01", "0.025"}));
    auto* step = find<cmn::StoppableComboBox>(dialog.get(), PlotterSetupPanel::CMB_STEP);
    step->setCurrentIndex(1);
    spinner(dialog.get(), PlotterSetupPanel::SPI_SPEED)->setValue(12);
    spinner(dialog.get(), PlotterSetupPanel::SPI_PRESS)->setValue(150);
    spinner(dialog.get(), PlotterSetupPanel::SPI_OFFSET)->setValue(0.7);
    click(dialog.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const auto plotter = printer->getPropPlotter();
    EXPECT_EQ(plotter->getString(L(PropPlotter::COMMAND)), "ZGL-IIc");
    EXPECT_EQ(plotter->getString(L(PropPlotter::STEP_SIZE)), "0.025");
    EXPECT_EQ(plotter->getInteger(L(PropPlotter::DEFAULT_SPEED)), 12);
    EXPECT_EQ(plotter->getInteger(L(PropPlotter::DEFAULT_PRESS)), 150);
    EXPECT_DOUBLE_EQ(plotter->getDouble(L(PropPlotter::DEFAULT_OFFSET)), 0.7);

    // A model without any command language: OK asks for a command first.
    model->set(L(rip::AbPropPlotterModel::CMD_PLOT), QString(QLatin1String("")));
    auto empty = build();
    click(empty.get(), rip::AbOkDialog::BTN_OK);
    EXPECT_EQ(shownCount(rip::PlotterDialog::MSG_NO_COMMAND), 1);
    EXPECT_NE(empty->result(), QDialog::Accepted);
}

TEST_F(PlotterDialogTest, DefaultsKeepTheirRangesAndDecimals)
{
    auto dialog = build();
    struct Case {
        const char* name;
        double minimum;
        double maximum;
        int decimals;
    };
    for (const Case& c : {Case{PlotterSetupPanel::SPI_SPEED, 1, 30, 0}, Case{PlotterSetupPanel::SPI_PRESS, 10, 300, 0},
                          Case{PlotterSetupPanel::SPI_OFFSET, 0.0, 2.5, 1}}) {
        SCOPED_TRACE(c.name);
        rip::NumberSpinnerEx* s = spinner(dialog.get(), c.name);
        EXPECT_EQ(s->getMinimum(), c.minimum);
        EXPECT_EQ(s->getMaximum(), c.maximum);
        EXPECT_EQ(s->getDecimal(), c.decimals);
        // Values outside are refused: the spinner stays inside its range.
        s->setValue(c.maximum + 100);
        EXPECT_LE(s->getNumber().toDouble(), c.maximum);
        s->setValue(c.minimum - 100);
        EXPECT_GE(s->getNumber().toDouble(), c.minimum);
    }
}

TEST_F(PlotterDialogTest, CancelLeavesThePlotterFileAsItWas)
{
    store(PropPlotter::COMMAND, "ZGL-IIc");
    store(PropPlotter::STEP_SIZE, "0.01");
    const std::shared_ptr<PropPlotter> before = printer->getPropPlotter();
    const std::unique_ptr<rip::AbTextProperty> values = before->clone();
    auto dialog = build();
    find<cmn::StoppableComboBox>(dialog.get(), PlotterSetupPanel::CMB_STEP)->setCurrentIndex(1);
    spinner(dialog.get(), PlotterSetupPanel::SPI_SPEED)->setValue(3);
    click(dialog.get(), rip::AbOkCancelDialog::BTN_CANCEL);
    EXPECT_EQ(printer->getPropPlotter(), before);
    EXPECT_TRUE(before->equals(values.get()));
}

TEST_F(PlotterDialogTest, WindowOpensAtTheDefaultBoundsThenWhereItWasClosed)
{
    const QString file = i_env->queryEnvDir_() + rip::PropPlotterDialog::getFileName();
    QFile::remove(file);
    disposeWindowStates();
    {
        auto dialog = build();
        EXPECT_EQ(dialog->pos(), QPoint(0, 0));
        EXPECT_EQ(dialog->width(), qMax(300, dialog->minimumSizeHint().width()));
        EXPECT_EQ(dialog->height(), qMax(400, dialog->minimumSizeHint().height()));
        dialog->move(40, 30);
        dialog->resize(dialog->width() + 20, dialog->height() + 10);
        click(dialog.get(), rip::AbOkCancelDialog::BTN_CANCEL);
    }
    EXPECT_TRUE(QFile::exists(file));
    disposeWindowStates();
    auto again = build();
    EXPECT_EQ(again->pos(), QPoint(40, 30));
    EXPECT_EQ(again->width(), qMax(300, again->minimumSizeHint().width()) + 20);
}
