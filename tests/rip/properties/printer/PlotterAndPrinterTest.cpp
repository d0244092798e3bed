/*
 * Exercises the plotter model, the plotter settings and the printer file against real files in the
 * fixture's directories. A cutting model supplies default values, and a PropPlotter built on that
 * model copies them into its own Plotter.properties when the folder has none or an older one.
 * PropPrinter keeps one numbered file for each printer and is tested by writing through one object
 * and reading through another. Several checks compare whole file contents, so the header line and
 * the sorted key order are part of what is fixed here.
 */
#include "PrinterSettingsTestSupport.h"

#include "rip/instance/ClassUtil.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/ModelItem.h"
#include "rip/properties/AbPropPlotterModel.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/PropPrinter.h"

#include <QDir>
#include <QFileInfo>

using namespace rip;

class PlotterTest : public PrinterSettingsTest {
protected:
    // The code and sub code are joined to name the model's env file, so 0133 and 02 give
    // PlotterModel013302.properties, while the third argument appears in the header.
    std::shared_ptr<AbPropPlotterModel> model() { return AbPropPlotterModel::newInstance(ModelItem("0133", "02", "Cutter 54")); }
    QString settingsDir() const { return i_dir.filePath("install/Printer/01/Env"); }
};

TEST_F(PlotterTest, CuttingModelDefaultsStayInMemory)
{
    const std::shared_ptr<AbPropPlotterModel> m = model();
    EXPECT_EQ(m->getPath(), envFile("PlotterModel013302.properties"));
    EXPECT_EQ(m->getHeader(), "Plotter Model setting(Cutter 54)");
    // Building a model must not create its file; the values checked below come from memory.
    EXPECT_FALSE(QFileInfo::exists(m->getPath()));
    EXPECT_EQ(m->getZglCommand(), QStringList{"ZGL-IIc"});
    EXPECT_EQ(m->getString("Cmd_PlotDefault"), "ZGL-IIc");
    EXPECT_DOUBLE_EQ(m->getDouble("Cmd_StepSizeDefault"), 0.025);
    EXPECT_EQ(m->getInteger("O_SpeedDefault"), 30);
    EXPECT_EQ(m->getInteger("O_PressDefault"), 100);
    EXPECT_DOUBLE_EQ(m->getDouble("O_OffsetDefault"), 0.3);
    for (const char* key : {"F_CGTombo", "F_RepeatTombo", "F_AutoCutTombo"})
        EXPECT_TRUE(m->getBoolean(key)) << key;
    EXPECT_EQ(m->getString("F_CircleTombo"), "false");
    EXPECT_EQ(m->getModelCode(), "0133");
    EXPECT_EQ(m->getModelSubCode(), "02");
}

TEST_F(PlotterTest, EnvFileListsSeveralCommandLanguages)
{
    // The file is already at version 2.00, yet O_PressDefault is still filled in below: a model
    // completes missing keys whatever the version, unlike PropPlotter. Cmd_Plot is split at the
    // comma into two commands.
    ASSERT_TRUE(write(envFile("PlotterModel013302.properties"), "_VERSION=2.00\nCmd_Plot=ZGL-IIc,ZGL-II\nCmd_PlotDefault=\n"));
    const std::shared_ptr<AbPropPlotterModel> m = model();
    EXPECT_EQ(m->getZglCommand(), (QStringList{"ZGL-IIc", "ZGL-II"}));
    EXPECT_EQ(m->getString("Cmd_PlotDefault"), "");   // present, so not filled
    EXPECT_EQ(m->getInteger("O_PressDefault"), 100);
}

TEST_F(PlotterTest, OnlyTheCuttingModelHasAPlotterClass)
{
    // The class is looked up by model code, and 0102 has none, so the call throws instead of
    // returning a null pointer.
    EXPECT_THROW(AbPropPlotterModel::newInstance(ModelItem("0102", "01", "M")), ClassNotFoundException);
}

TEST_F(PlotterTest, NewPrinterSettingsTakeTheModelsCutDefaults)
{
    const std::shared_ptr<AbPropPlotterModel> m = model();
    // The constructor writes the file itself, with no save call. The model is held by m, declared
    // first, so it outlives the raw pointer that p hands back.
    PropPlotter p(settingsDir(), m.get());
    EXPECT_EQ(p.getPath(), settingsDir() + "/Plotter.properties");
    // Keys are in ASCII order, which puts _VERSION last because the underscore sorts after the
    // capital letters.
    EXPECT_EQ(read(p.getPath()), "#Plotter setting\nCommand=ZGL-IIc\nDefaultOffset=0.3\nDefaultPress=100\n"
                                 "DefaultSpeed=30\nStepSize=0.025\n_VERSION=2.00\n");
    EXPECT_EQ(p.queryZGLCommand(), "ZGL-IIc");
    EXPECT_DOUBLE_EQ(p.queryStepSize(), 0.025);
    EXPECT_EQ(p.queryDefaultSpeed(), 30);
    EXPECT_EQ(p.queryDefaultPress(), 100);
    EXPECT_DOUBLE_EQ(p.queryDefaultOffset(), 0.3);
    EXPECT_EQ(p.getPropPlotterModel(), m.get());
}

TEST_F(PlotterTest, StoredSettingsAreNotFilled)
{
    ASSERT_TRUE(QDir().mkpath(settingsDir()));
    // Version 2.00 counts as complete, so the missing DefaultPress stays missing and reads as 0,
    // not as the model's 100.
    const QByteArray stored = "_VERSION=2.00\nCommand=ZGL-II\nDefaultSpeed=10\n";
    ASSERT_TRUE(write(settingsDir() + "/Plotter.properties", stored));
    const std::shared_ptr<AbPropPlotterModel> m = model();
    PropPlotter p(settingsDir(), m.get());
    EXPECT_FALSE(p.containsKey("DefaultPress"));
    EXPECT_EQ(p.queryDefaultPress(), 0);
    EXPECT_EQ(p.queryZGLCommand(), "ZGL-II");
    // A byte-for-byte match shows that loading did not rewrite the file; a save would have added
    // the header line and sorted the keys.
    EXPECT_EQ(read(settingsDir() + "/Plotter.properties"), stored);

    // An older file is upgraded: only the missing keys are added.
    ASSERT_TRUE(write(settingsDir() + "/Plotter.properties", "_VERSION=1.00\nCommand=ZGL-II\n"));
    // Version 1.00 triggers the upgrade: the stored ZGL-II wins over the model's ZGL-IIc, while
    // the absent press value becomes 100.
    PropPlotter old(settingsDir(), m.get());
    EXPECT_EQ(old.queryZGLCommand(), "ZGL-II");
    EXPECT_EQ(old.queryDefaultPress(), 100);
    EXPECT_TRUE(read(settingsDir() + "/Plotter.properties").contains("_VERSION=2.00"));
}

TEST_F(PlotterTest, InMemorySettingsAreSavedWhereTheyAreBound)
{
    const std::shared_ptr<AbPropPlotterModel> m = model();
    PropPlotter p(m.get());
    EXPECT_TRUE(p.getPath().isEmpty());
    EXPECT_EQ(p.queryDefaultSpeed(), 30);
    p.set(QString(PropPlotter::DEFAULT_SPEED), qint32(25));
    // Binding a folder only sets the path. The changed speed, 25 instead of the default 30,
    // reaches the disk with saveProperty.
    p.setDir(settingsDir());
    EXPECT_FALSE(QFileInfo::exists(settingsDir() + "/Plotter.properties"));
    ASSERT_TRUE(p.saveProperty());
    EXPECT_TRUE(read(settingsDir() + "/Plotter.properties").contains("DefaultSpeed=25"));
}

class PrinterFileTest : public PrinterSettingsTest {
protected:
    QString printerFile(const char* name) const { return i_dir.filePath("install/Printer/") + name; }
};

TEST_F(PrinterFileTest, FileNameAndHeaderFollowTheNumber)
{
    struct Case { int no; const char* file; const char* header; };
    // The number is padded to two digits in the file name but not in the header: 7 gives
    // Printer_07.properties and Printer(7).
    for (const Case& c : {Case{1, "Printer_01.properties", "#Printer(1) setting"}, Case{7, "Printer_07.properties", "#Printer(7) setting"},
                          Case{12, "Printer_12.properties", "#Printer(12) setting"}}) {
        PropPrinter p(c.no);
        EXPECT_EQ(p.getPath(), printerFile(c.file));
        EXPECT_EQ(p.getPrinterNo(), c.no);
        EXPECT_EQ(read(p.getPath()), QByteArray(c.header) + "\nModelCode=\nModelInnerCode=\nModelInnerName=\nModelName=\nModelSubCode=\n"
                                                             "PortCode=\nPrinterName=\n_VERSION=2.00\n");
    }
}

TEST_F(PrinterFileTest, PrinterIsSavedAndReadBack)
{
    {
        // This object lives in its own scope, so the one built after it can get the values only
        // from the saved file.
        PropPrinter p(3);
        p.setPrinterName("Shop floor");
        p.setModelCode("0105");
        p.setModelSubCode("02");
        p.setModelInnerCode("01");
        p.setModelName("Wide");
        p.setModelInnerName("Wide Plus");
        p.setOutputPort(OutPortLiteral::PORT_USB2);
        ASSERT_TRUE(p.savePrinterProperty());
    }
    PropPrinter p(3);
    EXPECT_EQ(p.getPrinterName(), "Shop floor");
    EXPECT_EQ(p.getModelCode(), "0105");
    EXPECT_EQ(p.getModelSubCode(), "02");
    EXPECT_EQ(p.getModelInnerCode(), "01");
    EXPECT_EQ(p.getModelName(), "Wide");
    EXPECT_EQ(p.getModelInnerName(), "Wide Plus");
    EXPECT_EQ(p.getOutputPort(), OutPortLiteral::PORT_USB2);
}

TEST_F(PrinterFileTest, PortCodeThatNamesNoPortGivesNoPort)
{
    struct Case { const char* stored; qint32 port; };
    // Text that is not a whole number must not fall back to 0, because 0 is the code of the null
    // port.
    const Case cases[] = {
        {"", OutPortLiteral::PORT_NONE},          // a new printer file
        {"USB", OutPortLiteral::PORT_NONE},
        {"1.5", OutPortLiteral::PORT_NONE},
        {"0", OutPortLiteral::PORT_NULL},         // the null port only when it is chosen
        {"13940000", OutPortLiteral::PORT_1394},
        {"-1", OutPortLiteral::PORT_NONE},
    };
    PropPrinter p(1);
    for (const Case& c : cases) {
        // Setting the key directly allows stored text that setOutputPort, which takes a port code,
        // could not produce.
        p.set(QString(PropPrinter::PORT_CODE), QString(c.stored));
        EXPECT_EQ(p.getOutputPort(), c.port) << '"' << c.stored << '"';
    }
    // Passing no port empties the key, which then reads the same as in a new printer file.
    p.setOutputPort(std::nullopt);
    EXPECT_EQ(p.getString("PortCode"), "");
    EXPECT_EQ(p.getOutputPort(), OutPortLiteral::PORT_NONE);
}
