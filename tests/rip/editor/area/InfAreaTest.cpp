/*
 * Checks the table geometry that InfAreaFactory makes for a printer model. The factory joins the
 * class prefix with the model and sub code, looks that name up in ClassUtil and passes the model's
 * property set to the factory registered there. The tests follow this path from both ends: with a
 * given printer and property set, and with the printer the EditorControler is bound to. ClassUtil,
 * the editor and the factory are shared by the whole process, so a test that changes them puts
 * them back at its end.
 */
#include "AreaTestSupport.h"

#include "rip/editor/EditorControler.h"
#include "rip/instance/ClassUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace areatest;
using rip::AbInfArea;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class InfAreaTest : public AreaTest
{
};

// Each flatbed model has its table: size, margins, placement sample, default origin and the
// largest area of its built-in property set.
TEST_F(InfAreaTest, TableOfEveryFlatbedModel)
{
    struct Case {
        const char* model;
        // The margins are part of the table size. For 030201 the width is 1860 + 15 + 15 = 1890
        // and the height 1010 + 25 + 15 = 1050. In 060105 the sum would be 1629 x 3134 against a
        // table of 1624 x 3124, so neither size may be derived from the other.
        double tableW, tableH, top, bottom, left, right;
        double omitW, omitH;
        // Either the corner (0, 0) or the centre of the largest area, as in 040201: 610 / 2 = 305
        // and 420 / 2 = 210. Sub codes of one model can differ in this, see 040202.
        double orgScan, orgFeed;
        double maxW, maxH;
    };
    const Case cases[] = {
        {"030201", 1890, 1050, 25, 15, 15, 15, 300, 300, 0, 0, 1860, 1010},
        {"030202", 1890, 1050, 25, 15, 15, 15, 300, 300, 0, 0, 1860, 1010},
        {"030203", 1890, 1050, 25, 15, 15, 15, 300, 300, 0, 0, 1860, 1010},
        {"030204", 1890, 1050, 25, 15, 15, 15, 300, 300, 0, 0, 1860, 1010},
        {"040201", 620, 500, 15, 65, 5, 5, 150, 150, 305, 210, 610, 420},
        {"040202", 620, 500, 15, 65, 5, 5, 150, 150, 0, 0, 610, 420},
        {"040203", 620, 500, 15, 65, 5, 5, 150, 150, 305, 210, 610, 420},
        {"060101", 629, 529, 12, 12, 12, 12, 150, 150, 0, 0, 605, 505},
        {"060102", 629, 529, 12, 12, 12, 12, 150, 150, 0, 0, 605, 505},
        {"060103", 1324, 2624, 12, 12, 12, 12, 300, 300, 0, 0, 1300, 2600},
        {"060104", 1624, 2624, 12, 12, 12, 12, 300, 300, 0, 0, 1600, 2600},
        // The table is not the largest area plus the margins here.
        {"060105", 1624, 3124, 12, 12, 12, 12, 300, 300, 0, 0, 1605, 3110},
        {"060106", 629, 529, 12, 12, 12, 12, 150, 150, 0, 0, 605, 505},
        {"060201", 1624, 3124, 12, 12, 12, 12, 300, 300, 0, 0, 1605, 3110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const std::shared_ptr<AbInfArea> area = geometry(QString::fromLatin1(c.model));
        ASSERT_TRUE(area);
        EXPECT_EQ(area->getTableSize(), cmn::DimDouble(c.tableW, c.tableH));
        EXPECT_EQ(area->getTableTopRest(), c.top);
        EXPECT_EQ(area->getTableBottomRest(), c.bottom);
        EXPECT_EQ(area->getTableLeftRest(), c.left);
        EXPECT_EQ(area->getTableRightRest(), c.right);
        EXPECT_EQ(area->getOmitWidth(), c.omitW);
        EXPECT_EQ(area->getOmitHeight(), c.omitH);
        EXPECT_EQ(area->getDefauleOrg(), cmn::DimDouble(c.orgScan, c.orgFeed));
        EXPECT_EQ(area->getMaxArea(), cmn::DimDouble(c.maxW, c.maxH));
        EXPECT_EQ(area->getValidMaxArea(), cmn::RectDouble(0, 0, c.maxW, c.maxH));
        // The scale takes the right and bottom margins, the two sides from which stored offsets
        // are measured.
        EXPECT_EQ(area->getScaleDrawArea(), cmn::DimDouble(c.right, c.bottom));
        // The totals are zero although the margins are not, so code that adds them to the table
        // height, as a viewer does, gets the plain table height.
        EXPECT_EQ(area->getTableTopRestTotal(), 0.0);
        EXPECT_EQ(area->getTableBottomRestTotal(), 0.0);
    }
}

// The largest area, and with it the centred default origin and the valid area, follow the
// model's property set; a set without the keys gives what it answers for them.
TEST_F(InfAreaTest, LargestAreaComesFromTheModelSet)
{
    const rip::PrinterEnv printer(QStringLiteral("0402"), QStringLiteral("01"), QStringLiteral("00"), QStringLiteral("M"),
                                  QStringLiteral("M"));
    jobdocs::TestModel model(QStringLiteral("0402"), false);
    std::shared_ptr<AbInfArea> area = rip::InfAreaFactory::getInstance().create(printer, model);
    ASSERT_TRUE(area);
    // The set has no area keys yet, so the size reads as zero and the centred origin falls to (0,
    // 0) with it. A geometry is still made.
    EXPECT_EQ(area->getMaxArea(), cmn::DimDouble(0, 0));
    EXPECT_EQ(area->getDefauleOrg(), cmn::DimDouble(0, 0));
    EXPECT_EQ(area->getTableSize(), cmn::DimDouble(620, 500)) << "the table is the class's own";

    model.set(QStringLiteral("AreaScan"), 500.0);
    model.set(QStringLiteral("AreaFeed"), 300.5);
    // Made anew after the keys are set, so the check does not depend on when a geometry reads
    // them.
    area = rip::InfAreaFactory::getInstance().create(printer, model);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->getMaxArea(), cmn::DimDouble(500, 300.5));
    EXPECT_EQ(area->getValidMaxArea(), cmn::RectDouble(0, 0, 500, 300.5));
    // Half of 500 x 300.5. The values are exact in binary, so comparing them with EXPECT_EQ is
    // sound.
    EXPECT_EQ(area->getDefauleOrg(), cmn::DimDouble(250, 150.25));
}

// A failed lookup or construction is logged and yields none; the class name is "InfArea" with
// the model and sub code.
TEST_F(InfAreaTest, FactoryFailuresYieldNone)
{
    using rip::ClassUtil;
    EXPECT_EQ(rip::InfAreaFactory::getClassName(AbInfArea::CLASS_PREFIX, QStringLiteral("0402"), QStringLiteral("01")),
              QStringLiteral("zorvik.rip.editor.area.InfArea040201"));
    // The two names match sub codes 01 and 02 of model 9999 in the loop below, so create() finds
    // these entries by itself.
    const QString failing = QStringLiteral("zorvik.rip.editor.area.InfArea999901");
    const QString wrongKind = QStringLiteral("zorvik.rip.editor.area.InfArea999902");
    // Sub code 01: the class is found, but its construction throws. The exception must end inside
    // create().
    ClassUtil::registerFactory<AbInfArea, const rip::AbPropModel*>(
        failing, ClassUtil::SharedFactory<AbInfArea, const rip::AbPropModel*>(
                     [](const rip::AbPropModel*) -> std::shared_ptr<AbInfArea> { throw std::runtime_error("no table"); }));
    // Sub code 02: the name is known, but it builds a std::string and not an AbInfArea, so the
    // result cannot be used as a geometry.
    ClassUtil::registerFactory<std::string, const rip::AbPropModel*>(
        wrongKind, ClassUtil::SharedFactory<std::string, const rip::AbPropModel*>(
                       [](const rip::AbPropModel*) { return std::make_shared<std::string>("table"); }));
    jobdocs::TestModel model(QStringLiteral("9999"), false);
    // Nothing is registered for 03, which covers the failed lookup.
    for (const char* sub : {"01", "02", "03"}) {
        SCOPED_TRACE(sub);
        // Cleared in each pass, otherwise the lines of an earlier failure would satisfy the check.
        testlog::appLog()->clear();
        const rip::PrinterEnv printer(QStringLiteral("9999"), QString::fromLatin1(sub), QStringLiteral("00"),
                                      QStringLiteral("M"), QStringLiteral("M"));
        EXPECT_EQ(rip::InfAreaFactory::getInstance().create(printer, model), nullptr);
        EXPECT_FALSE(testlog::appLog()->lines().isEmpty()) << "the failure is logged";
    }
    // The registry outlives the test, so the two entries are taken out again. The checks above are
    // EXPECT and do not return early, so this point is reached after a failed one too.
    ClassUtil::unregisterClass(failing);
    ClassUtil::unregisterClass(wrongKind);
}

// The factory serves the printer the editor is bound to, with a new object at each call; an
// editor bound to a roll printer, or to none, gets none.
TEST_F(InfAreaTest, FactoryServesTheEditorsPrinter)
{
    // create() without arguments gets its model set through the editor's printer. These values let
    // the test recognise that the flatbed's own set was used.
    flatModel->set(QStringLiteral("AreaScan"), 1860.0);
    flatModel->set(QStringLiteral("AreaFeed"), 1010.0);
    // Drops an editor that an earlier test may have left bound to another printer.
    rip::EditorControler::disposeInstance();
    rip::EditorControler& editor = rip::EditorControler::getInstance();
    editor.setMethod(0);
    editor.setPrinterNo(jobdocs::FLAT);
    rip::InfAreaFactory& factory = rip::InfAreaFactory::getInstance();
    const std::shared_ptr<AbInfArea> first = factory.create();
    const std::shared_ptr<AbInfArea> second = factory.create();
    ASSERT_TRUE(first && second);
    // Compares the pointers: a caller holding one geometry does not share it with the next caller.
    EXPECT_NE(first, second);
    for (const auto& area : {first, second}) {
        EXPECT_EQ(area->getTableSize(), cmn::DimDouble(1890, 1050));
        EXPECT_EQ(area->getMaxArea(), cmn::DimDouble(1860, 1010));
    }

    // The same factory object is asked again after each change of printer, so an answer remembered
    // from the flatbed would show up here.
    for (int printerNo : {jobdocs::ROLL, 99}) {
        SCOPED_TRACE(printerNo);
        editor.setPrinterNo(printerNo);
        // Cleared after the printer is changed, so that the lines found below come from create()
        // and not from setPrinterNo().
        testlog::appLog()->clear();
        EXPECT_EQ(factory.create(), nullptr);
        EXPECT_FALSE(testlog::appLog()->lines().isEmpty());
    }
    // Both singletons are dropped so that later tests do not start with printer 99.
    rip::EditorControler::disposeInstance();
    rip::InfAreaFactory::disposeInstance();
}

} // namespace
