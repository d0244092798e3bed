// The colour tab's repair of the edited jobs when the special ink set changes, on the special
// ink sets of the demo profile 1092, and its lists' choice of job, page and plate.

#include "rip/editor/color/adjust/AdjustPanelFixture.h"

#include "cmn/util/NameItem.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/color/AbColorEditPanel.h"

#include <gtest/gtest.h>

using namespace adjustpanel;

namespace {

// Checks how the settings of a job are fitted to a newly chosen special ink set. The test first
// maps the ink lists of the profile's sets to their codes, then goes through a table of ink lists,
// each time giving the static repair function a fresh edit document and the shared print document.
// The starting document has every switch on and both file names filled, so a switch found off or a
// name found empty afterwards is the work of the repair.
class SpecialRepairTest : public AdjustPanelFixture {
protected:
    std::shared_ptr<rip::XmlEdit> startingEdit() const
    {
        auto e = std::make_shared<rip::XmlEdit>();
        e->setSpecialInkEmphasis(true);
        e->setSpecialColorComposition(true);
        e->setClearComposition(true);
        e->setColorReplaceFile(QStringLiteral("Replace"));
        e->setSpecialColorAdjustFile(QStringLiteral("Special"));
        return e;
    }
    static QList<qint32> codes(const QList<std::shared_ptr<cmn::NameItem>>& items)
    {
        QList<qint32> out;
        for (const auto& i : items)
            out << i->getCode().value_or(0);
        return out;
    }
    static QList<qint32> values(const rip::XmlEdit::IntArrayRef& a)
    {
        // A null array and an empty one both give an empty list here, so the test checks for null
        // separately. An entry without a value becomes -1, which no row expects.
        QList<qint32> out;
        if (a)
            for (const auto& v : *a)
                out << v.value_or(-1);
        return out;
    }
};

TEST_F(SpecialRepairTest, EachSetOfTheDemoProfileFitsTheJobsSettings)
{
    struct Row {
        QList<qint32> inks; // the set, as the profile database names it
        bool overPrint;
        bool emphasis;
        std::optional<QList<qint32>> maxDensities;
        bool composition;
        bool clearComposition;
        std::optional<QList<qint32>> densities;
        std::optional<QList<bool>> overPrintColours;
    };
    // Ink 15 alone keeps emphasis, over print and composition; 136 and 137 alone keep only the
    // clear composition. The maximum densities leave out 136 and 137, so {15, 136} gives one 0 but
    // two densities of 255. With {136} that list exists and is empty, whereas without a set there
    // is no list.
    const Row rows[] = {
        {{15}, true, true, QList<qint32>{0}, true, false, QList<qint32>{255}, QList<bool>{true}},
        {{15, 136}, true, true, QList<qint32>{0}, true, true, QList<qint32>{255, 255}, QList<bool>{true, true}},
        {{136}, false, false, QList<qint32>{}, false, true, QList<qint32>{255}, QList<bool>{true}},
        {{136, 137}, false, false, QList<qint32>{}, false, true, QList<qint32>{255, 255}, QList<bool>{true, true}},
        {{}, false, false, std::nullopt, false, false, std::nullopt, std::nullopt},
    };
    print->setPrinter(PRINTER);
    print->setDeviceProfileName(V3);
    // The set codes of 1092 by their inks; 0 chooses none.
    QMap<QList<qint32>, qint32> setOf;
    for (qint32 code : {1, 2, 3, 4}) {
        print->setSpecialColorset(code);
        const auto set = profiles->getProfileInfo(V3)->getSpecialInksetItem(code);
        ASSERT_TRUE(set) << code;
        setOf.insert(codes(set->getInks()), code);
    }
    // Lets the row without inks find its code in the same way as the others.
    setOf.insert({}, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<qint32>(row.inks.begin(), row.inks.end())));
        ASSERT_TRUE(setOf.contains(row.inks));
        print->setSpecialColorset(setOf.value(row.inks));
        // The print document is shared by all rows, and the repair for {136} switches this off, so
        // the next row would otherwise start from false.
        print->setSpecialColorOverPrint(true);
        const auto edit = startingEdit();
        const auto set = profiles->getProfileInfo(V3)->getSpecialInksetItem(setOf.value(row.inks));
        const auto items = set ? set->getInks() : QList<std::shared_ptr<cmn::NameItem>>();
        // The flag tells a chosen set from none; the ink list is empty in the second case.
        rip::AbClColorEditPanel::repairSpecialColorset(items, setOf.value(row.inks) != 0, {edit}, *print);
        EXPECT_EQ(print->getSpecialColorOverPrint().value_or(true), row.overPrint);
        EXPECT_EQ(edit->getSpecialInkEmphasis().value_or(false), row.emphasis);
        EXPECT_EQ(edit->getSpecialInkEmphasisMaxDensity() != nullptr, row.maxDensities.has_value());
        if (row.maxDensities) {
            EXPECT_EQ(values(edit->getSpecialInkEmphasisMaxDensity()), *row.maxDensities);
        }
        EXPECT_EQ(edit->getSpecialColorComposition().value_or(false), row.composition);
        EXPECT_EQ(edit->getClearComposition().value_or(false), row.clearComposition);
        EXPECT_EQ(edit->getSpecialColorCompositionDensity() != nullptr, row.densities.has_value());
        if (row.densities) {
            EXPECT_EQ(values(edit->getSpecialColorCompositionDensity()), *row.densities);
        }
        EXPECT_EQ(print->getOverPrintColor() != nullptr, row.overPrintColours.has_value());
        // A missing colour list has already been reported by the line before and must not be read
        // here.
        if (row.overPrintColours && print->getOverPrintColor()) {
            EXPECT_EQ(*print->getOverPrintColor(), *row.overPrintColours);
        }
        // Both file names are emptied in every row, even where the set keeps emphasis and
        // composition.
        EXPECT_EQ(edit->getColorReplaceFile(), QStringLiteral(""));
        EXPECT_EQ(edit->getSpecialColorAdjustFile(), QStringLiteral(""));
    }
}

} // namespace
