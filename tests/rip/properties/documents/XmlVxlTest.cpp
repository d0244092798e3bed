/*
 * Checks XmlVxl in the same way as the spool document: defaults, a trip through the file, absent
 * values, equality and the reset before a change of printer. Each test builds its own document on
 * the stack and calls setDefaults itself, except where absent values are the subject.
 */
#include "DocumentTestSupport.h"

#include "rip/properties/XmlVxl.h"

using rip::XmlVxl;

using XmlVxlTest = DocumentTest;

TEST_F(XmlVxlTest, DefaultsOfNewDocument)
{
    XmlVxl v;
    v.setDefaults();
    EXPECT_EQ(v.get_VERSION(), "2.00");
    EXPECT_FALSE(v.getVxlFilePath().isNull());
    EXPECT_TRUE(v.getVxlFilePath().isEmpty());
    EXPECT_EQ(v.getVxlFileSize(), 0);
    EXPECT_FALSE(v.getDate().isValid());
    EXPECT_EQ(v.getTimePrn(), 0);   // not printed
    EXPECT_EQ(XmlVxl::getFileName(), "VxlInfo.xml");
}

TEST_F(XmlVxlTest, EveryPropertyRoundTripsAndSizesAbove2GiBStay)
{
    XmlVxl v;
    v.setDefaults();
    v.setVxlFilePath("/jobs/Vx/20260102_030405_006/Input File.vxl");
    // 5368709127 bytes; this size and the print time below both need 64 bits.
    v.setVxlFileSize(5LL * 1024 * 1024 * 1024 + 7);
    const QDateTime date(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
    v.setDate(date);
    v.setTimePrn(123456789012LL);
    auto back = roundTrip(v, "VxlInfo.xml");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(&v));
    EXPECT_EQ(back->getVxlFilePath(), "/jobs/Vx/20260102_030405_006/Input File.vxl");
    EXPECT_EQ(back->queryVxlFileSize(), 5LL * 1024 * 1024 * 1024 + 7);
    EXPECT_EQ(back->getDate(), date);
    EXPECT_EQ(back->getTimePrn(), 123456789012LL);
}

TEST_F(XmlVxlTest, AbsentValuesStayAbsent)
{
    XmlVxl v;
    // Only the version is set, as setDefaults would fill in the very values that must stay absent.
    v.set_VERSION("2.00");
    auto back = roundTrip(v, "VxlInfo.xml");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->getVxlFilePath().isNull());
    EXPECT_FALSE(back->getVxlFileSize());
    // The query answers 0 for an absent size, while the getter above keeps the absence visible.
    EXPECT_EQ(back->queryVxlFileSize(), 0);
}

TEST_F(XmlVxlTest, EqualityIgnoresTheCaseOfThePathOnly)
{
    XmlVxl a, b;
    a.setDefaults();
    b.setDefaults();
    a.setVxlFilePath("C:/Jobs/A.VXL");
    b.setVxlFilePath("c:/jobs/a.vxl");
    EXPECT_TRUE(a.equals(&b));
    b.setTimePrn(1);
    EXPECT_FALSE(a.equals(&b));
    // Undoes the difference in print time, so that the next check depends on the path alone: a
    // null path differs from a set one, and two null paths are equal.
    b.setTimePrn(0);
    b.setVxlFilePath(QString());
    EXPECT_FALSE(a.equals(&b));
    a.setVxlFilePath(QString());
    EXPECT_TRUE(a.equals(&b));
}

TEST_F(XmlVxlTest, ResetForPrinterChangeClearsThePrintTime)
{
    XmlVxl v;
    v.setDefaults();
    v.setTimePrn(500);
    v.setVxlFileSize(10);
    v.resetForPrinterChange();
    EXPECT_EQ(v.getTimePrn(), 0);
    // The reset must leave the file's own data alone.
    EXPECT_EQ(v.getVxlFileSize(), 10);
}
