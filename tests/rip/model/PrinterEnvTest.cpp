// A printer description's deep copy, copy back and comparison, its port sets by kind, and the
// model entry's comparison.

#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/ModelItem.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/PropPort1284.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortNull.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPortUsb2.h"
#include "rip/properties/PropPortUsbPara.h"
#include "rip/properties/PropPrinter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

using rip::OutPortLiteral;
using rip::PrinterEnv;

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

class PrinterEnvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        i_printer = std::make_shared<PrinterEnv>("0102", "01", "00", "RS-1300", "");
        i_printer->setPrinterName("Left");
        i_printer->setPortCode(OutPortLiteral::PORT_FILE);
        i_printer->setPropModel(rip::AbPropModel::newInstance(rip::ModelItem("0102", "01", "RS-1300")));
        i_printer->createDefaultPortProperties();
        i_printer->setPropFile(std::make_shared<rip::PropPortFile>(i_dir.path()));
        i_printer->setPropSetup(rip::AbPropPrnSetup::newInstance(i_dir.path(), *i_printer));
    }

    QTemporaryDir i_dir;
    std::shared_ptr<PrinterEnv> i_printer;
};

} // namespace

TEST_F(PrinterEnvTest, CloneIsEqualAndIndependentOfTheOriginal)
{
    const std::shared_ptr<PrinterEnv> copy = i_printer->clone();
    EXPECT_TRUE(copy->equals(i_printer.get()));
    EXPECT_TRUE(i_printer->equals(copy.get()));
    // Every set is a copy of its own.
    EXPECT_NE(copy->getPropFile(), i_printer->getPropFile());
    EXPECT_NE(copy->getPropModel(), i_printer->getPropModel());
    EXPECT_NE(copy->getPropSetup(), i_printer->getPropSetup());
    EXPECT_EQ(copy->getPropSetup()->getPrinter(), copy.get());

    const qint32 size = i_printer->getPropFile()->queryOutBufSize();
    copy->getPropFile()->set(L(rip::AbPropOutPort::OUT_BUF_SIZE), size + 1);
    EXPECT_FALSE(copy->equals(i_printer.get()));
    EXPECT_EQ(i_printer->getPropFile()->queryOutBufSize(), size);
}

TEST_F(PrinterEnvTest, EqualityComparesEveryTextTheCodeAndWhetherASetIsThere)
{
    EXPECT_TRUE(i_printer->equals(i_printer.get()));
    EXPECT_FALSE(i_printer->equals(nullptr));
    struct Case {
        const char* what;
        std::function<void(PrinterEnv&)> change;
    };
    const Case cases[] = {
        {"name", [](PrinterEnv& p) { p.setPrinterName("left"); }},
        {"inner name absent", [](PrinterEnv& p) { p.setInnerModel(QString()); }},
        {"port code", [](PrinterEnv& p) { p.setPortCode(OutPortLiteral::PORT_NULL); }},
        {"set missing", [](PrinterEnv& p) { p.setPropPsvr(nullptr); }},
        {"set of other values", [](PrinterEnv& p) { p.getPropNull()->set(L(rip::PropPortNull::MBPS), qint32(1)); }},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<PrinterEnv> copy = i_printer->clone();
        c.change(*copy);
        EXPECT_FALSE(copy->equals(i_printer.get())) << c.what;
    }
}

TEST_F(PrinterEnvTest, CopyMakesTheTargetShareTheEditedSets)
{
    const std::shared_ptr<PrinterEnv> edited = i_printer->clone();
    edited->setPrinterName("Right");
    edited->getPropFile()->setDir(i_dir.path());
    edited->getPropFile()->set(L(rip::AbPropOutPort::OUT_BUF_SIZE), qint32(4096));

    auto target = std::make_shared<PrinterEnv>();
    edited->copy(target.get());
    EXPECT_TRUE(target->equals(edited.get()));
    EXPECT_EQ(target->getPrinterName(), "Right");
    EXPECT_EQ(target->getCurrentPortProperty(), edited->getPropFile());
    ASSERT_TRUE(target->getCurrentPortProperty()->saveProperty());
    EXPECT_EQ(rip::PropPortFile(i_dir.path()).queryOutBufSize(), 4096);
}

TEST_F(PrinterEnvTest, PortSetsByKind)
{
    struct Case {
        qint32 code;
        std::shared_ptr<rip::AbPropOutPort> expected;
    };
    const Case cases[] = {
        {OutPortLiteral::PORT_NULL, i_printer->getPropNull()},
        {OutPortLiteral::PORT_1284, i_printer->getProp1284()},
        {OutPortLiteral::PORT_1394, i_printer->getProp1394()},
        {OutPortLiteral::PORT_FILE, i_printer->getPropFile()},
        {OutPortLiteral::PORT_USB2, i_printer->getPropUsb2()},
        {OutPortLiteral::PORT_USB_PARA, i_printer->getPropUsbPara()},
        {OutPortLiteral::PORT_PSVR, i_printer->getPropPsvr()},
        {OutPortLiteral::PORT_USB, nullptr},
        {12345, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(i_printer->getPortProperty(c.code), c.expected) << c.code;
        if (c.expected) {
            EXPECT_EQ(c.expected->queryPortCode(), c.code);
        }
    }
    // The fresh sets are in memory only.
    EXPECT_TRUE(PrinterEnv().getPortProperty(OutPortLiteral::PORT_NULL) == nullptr);
    EXPECT_TRUE(i_printer->getProp1394()->getDir().isEmpty());
}

TEST(ModelItemTest, EqualityIgnoresTheHiddenFlagAndCloneHasItsOwnInnerList)
{
    cmn::IndexedTextItems inner;
    inner.setText(rip::ModelItem::IDX_INNER_CODE, "00");
    inner.setText(rip::ModelItem::IDX_INNER_NAME, "RS-1300");
    const rip::ModelItem shown("0102", "01", "RS-1300", {inner}, false);
    const rip::ModelItem hidden("0102", "01", "RS-1300", {inner}, true);
    EXPECT_TRUE(shown.equals(&hidden));
    EXPECT_FALSE(shown.equals(nullptr));
    const rip::ModelItem noInners("0102", "01", "RS-1300");
    EXPECT_FALSE(shown.equals(&noInners));

    rip::ModelItem copy = shown.clone();
    QList<cmn::IndexedTextItems> inners = copy.getInners();
    inners.append(inner);
    copy.setInners(inners);
    EXPECT_EQ(shown.getInners().size(), 1);
    EXPECT_FALSE(shown.equals(&copy));
}
