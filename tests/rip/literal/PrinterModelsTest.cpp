#include "rip/literal/MethodLiteral.h"
#include "rip/literal/ModelLiteral.h"
#include "rip/literal/PrinterModels.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

using rip::ModelLiteral;
using rip::PrinterModels;

QStringList sorted(QSet<QString> set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

} // namespace

// The rows keep to what a model code and a media shape mean: a six-digit key of a listed code,
// each once and in key order; a flatbed, and only a flatbed, has its table; only a roll-fed
// model has a media page; every model has the colour method.
TEST(PrinterModelsTest, RowsKeepToTheirCodeAndMediaShape)
{
    QString previous;
    for (const PrinterModels::Row& row : PrinterModels::getRows()) {
        const QString key = row.getKey();
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(key.size(), ModelLiteral::getModelsLength());
        EXPECT_LT(previous, key) << "keys are unique and in order";
        previous = key;
        EXPECT_EQ(PrinterModels::find(key), &row);
        EXPECT_EQ(PrinterModels::find(QString::fromLatin1(row.code), QString::fromLatin1(row.subCode)), &row);
        EXPECT_EQ(row.area != nullptr, row.shape == PrinterModels::Shape::FLATBED);
        EXPECT_TRUE(row.pages.media == nullptr || row.isVertical());
        EXPECT_TRUE(row.hasMethod(rip::MethodLiteral::IDX_COLOR));
        EXPECT_FALSE(row.hasMethod(rip::MethodLiteral::IDX_VXL)) << "no editor of printer-data files";
    }
    EXPECT_EQ(PrinterModels::find(QStringLiteral("010503")), nullptr);
    EXPECT_EQ(PrinterModels::find(QStringLiteral("0103010")), nullptr);
}

// The code constants of ModelLiteral are those of the printer models: a product line, a model
// code and a six-digit code for each model, and none of a model the program does not carry
// beyond the one that the table of codes names without a model of its own (010503). Read from
// the header, as the constants stand in it.
TEST(PrinterModelsTest, ModelLiteralNamesTheCodesOfThePrinterModels)
{
    const QByteArray header =
        testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/src/rip/literal/ModelLiteral.h"));
    ASSERT_FALSE(header.isEmpty());
    QSet<QString> lines, codes, keys;
    const QRegularExpression constant(QStringLiteral(R"re((SERIES|MODELS?)_(\d+) = "(\d+)")re"));
    for (auto it = constant.globalMatch(QString::fromLatin1(header)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_EQ(m.captured(2), m.captured(3)) << "the constant is named after its code";
        (m.captured(1) == QLatin1String("SERIES") ? lines : m.captured(1) == QLatin1String("MODEL") ? codes : keys)
            .insert(m.captured(3));
    }
    ASSERT_FALSE(keys.isEmpty());

    QSet<QString> modelLines, modelCodes, modelKeys{QStringLiteral("010503")};
    for (const PrinterModels::Row& row : PrinterModels::getRows()) {
        modelLines.insert(QString::fromLatin1(row.code).left(ModelLiteral::getSeriesLength()));
        modelCodes.insert(QString::fromLatin1(row.code));
        modelKeys.insert(row.getKey());
    }
    EXPECT_EQ(sorted(lines), sorted(modelLines));
    EXPECT_EQ(sorted(codes), sorted(modelCodes));
    EXPECT_EQ(sorted(keys), sorted(modelKeys));
}
