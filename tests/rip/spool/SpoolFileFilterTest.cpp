// The file-type filters of the spool file chooser: which filters each method offers, and
// which names each of them lets through.

#include "SpoolTestSupport.h"

#include "rip/literal/MethodLiteral.h"
#include "rip/spool/SpoolFileFilter.h"

#include <QFileInfo>

namespace {

using rip::MethodLiteral;

class SpoolFileFilterTest : public spooltest::ChooserTest
{
protected:
    static QList<QStringList> extensionsOf(qint32 method)
    {
        QList<QStringList> out;
        for (const auto& filter : rip::SpoolFileFilter::createFilters(method))
            out.append(filter->getExtensions());
        return out;
    }
    // The extensions of the first filter of the method that lets the name through; empty when
    // none does.
    static QStringList takenBy(qint32 method, const QString& name)
    {
        for (const auto& filter : rip::SpoolFileFilter::createFilters(method))
            if (filter->accept(QFileInfo(QStringLiteral("/nowhere/") + name)))
                return filter->getExtensions();
        return {};
    }
};

} // namespace

TEST_F(SpoolFileFilterTest, EachMethodOffersItsFormatsInOrder)
{
    const QList<QStringList> editable{{"ps"}, {"eps"}, {"tif", "tiff"}, {"pdf"}, {"bmp"}, {"jpg", "jpeg"}};
    for (qint32 method : {MethodLiteral::IDX_COLOR, MethodLiteral::IDX_APP_SEP, MethodLiteral::IDX_RIP_SEP})
        EXPECT_EQ(extensionsOf(method), editable) << method;
    EXPECT_EQ(extensionsOf(MethodLiteral::IDX_VXL), QList<QStringList>({{"vxl"}}));
    EXPECT_TRUE(extensionsOf(4).isEmpty());
    EXPECT_TRUE(extensionsOf(-1).isEmpty());

    // The descriptions are the literal texts.
    const auto filters = rip::SpoolFileFilter::createFilters(MethodLiteral::IDX_COLOR);
    const char* keys[] = {"d000", "d001", "d002", "d003", "d004", "d005"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(filters[i]->getDescription(), literal(keys[i]));
    EXPECT_EQ(rip::SpoolFileFilter::createFilters(MethodLiteral::IDX_VXL).first()->getDescription(), literal("d006"));

    // Without the Kiv engine core there is no PDF filter.
    setKivCore(false);
    EXPECT_EQ(extensionsOf(MethodLiteral::IDX_COLOR),
              QList<QStringList>({{"ps"}, {"eps"}, {"tif", "tiff"}, {"bmp"}, {"jpg", "jpeg"}}));
}

TEST_F(SpoolFileFilterTest, FiltersTakeTheirExtensionsInAnyCaseAndNothingElse)
{
    struct Row
    {
        qint32 method;
        const char* name;
        QStringList taken;
    };
    const Row rows[] = {
        {0, "poster.ps", {"ps"}},
        {0, "POSTER.PS", {"ps"}},
        {0, "logo.eps", {"eps"}},       // ends in "ps" but not in ".ps"
        {0, "scan.TIFF", {"tif", "tiff"}},
        {0, "scan.Tif", {"tif", "tiff"}},
        {0, "report.PDF", {"pdf"}},
        {0, "photo.jpeg", {"jpg", "jpeg"}},
        {0, "image.bmp", {"bmp"}},
        {0, "ps", {}},                  // no extension
        {0, "poster.ps.", {}},          // trailing point
        {0, ".ps", {}},                 // only an extension
        {0, "poster.ps.txt", {}},
        {0, "data.vxl", {}},
        {3, "data.vxl", {"vxl"}},
        {3, "DATA.VXL", {"vxl"}},
        {3, "data.vxl.", {}},
        {3, "poster.ps", {}},
        {3, "vxl", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(takenBy(row.method, row.name), row.taken) << row.method << " " << row.name;

    // Folders pass every filter, so the operator can move through them.
    const QString dir = folderWith("folder.txt", {});
    for (const auto& filter : rip::SpoolFileFilter::createFilters(0))
        EXPECT_TRUE(filter->accept(QFileInfo(dir))) << filter->getExtensions().join(",").toStdString();
}
