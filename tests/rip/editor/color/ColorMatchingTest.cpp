// The colour matching sub-tab on the demo profiles of model 013302: 1091 (version 2, here
// without gray balance) and 1092 (version 3).

#include "rip/adjust/AdjustFixture.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/db/ClProfileControlers.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/match/ColorMatchingPanel.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives a colour matching panel on a tab pane and checks what it shows and what it writes into
// the edit document. A test fills the shared edit document first and then calls show, which names
// the device profile in the print document, hands both documents to the panel and lets it display.
// From then on clicks and selection changes go back into that same edit document, where the test
// reads them. Widgets are found by the names their panels registered them under.
QString L(const char* s) { return QString::fromLatin1(s); }
const QString V2 = QStringLiteral("RT1620C_GlossyVinyl_720x720_v2.icc");
const QString V3 = QStringLiteral("RT1620C_MatteVinyl_720x1440_v3.icc");

class ColorMatchingTest : public adjusttest::AdjustFixture {
protected:
    void SetUp() override
    {
        AdjustFixture::SetUp();
        // Cleared ahead of fetching the profile controler, so that a read of the table from here
        // on finds 1091 without gray balance.
        execSql(QStringLiteral("UPDATE DeviceProfile SET IsGrayBalance = 0 WHERE DeviceProfileCode = 1091"));
        printer(4, QStringLiteral("013302"));
        rip::EditorControler::disposeInstance();
        profiles = rip::ClProfileControlers::getInstance().getControler(4);
        ASSERT_NE(profiles, nullptr);
        rgb = &rip::RgbProfileControler::getInstance();
        match = new rip::ColorMatchingPanel(nullptr, L("pl___p101"), &pane, profiles, rgb, rgb);
        match->build();
        pane.show();
        edit = std::make_shared<rip::XmlEdit>();
        print = std::make_shared<rip::XmlPrint>();
    }
    void TearDown() override
    {
        rip::EditorControler::disposeInstance();
        AdjustFixture::TearDown();
    }
    // The profile name has to be in the print document before the panel gets its target, and a
    // test's settings in the edit document before this call, because the panel may correct them
    // while it takes them over.
    void show(const QString& profile)
    {
        print->setDeviceProfileName(profile);
        match->forceSetTarget(edit, print);
        match->forceDisp();
    }
    // Looks up in two steps: the panel in the mapper of the matching panel, then the widget in
    // that panel's own mapper. A widget of another type than W comes back as null.
    template <class W = QWidget>
    W* in(const char* panel, const char* name) const
    {
        auto* p = dynamic_cast<rip::AbMappablePanel*>(match->getComponentMapper().getComponent(L(panel)));
        return dynamic_cast<W*>(p->getComponentMapper().getComponent(L(name)));
    }
    QStringList advice() const { return shown(); }

    rip::AbDeviceProfileControler* profiles = nullptr;
    rip::RgbProfileControler* rgb = nullptr;
    QTabWidget pane;
    rip::ColorMatchingPanel* match = nullptr;
    std::shared_ptr<rip::XmlEdit> edit;
    std::shared_ptr<rip::XmlPrint> print;
};

TEST_F(ColorMatchingTest, GrayMatchingFollowsTheProfile)
{
    struct Case {
        QString profile;
        bool grayAllowed;
        qint32 imageAfter;
        int advices;
        bool rendering;
    };
    // With V2 an image matching of 1 is turned into 2 with one advice; with V3 the 1 stays and
    // nothing is said. The illustration matching starts at 2, so neither profile has a reason to
    // reset it.
    for (const Case& c : {Case{V2, false, 2, 1, false}, Case{V3, true, 1, 0, true}}) {
        SCOPED_TRACE(c.profile.toStdString());
        // Both profiles run in one test, so the advice given for V2 must be gone before V3 is
        // expected to give none.
        i_presenter->clear();
        edit->setImageMatching(1);
        edit->setIllustMatching(2);
        edit->setImageSaveSecondaryColor(true);
        show(c.profile);
        EXPECT_EQ(in("pn___p104", "rb501p112")->isEnabled(), c.grayAllowed);
        EXPECT_EQ(edit->getImageMatching().value_or(0), c.imageAfter);
        EXPECT_EQ(edit->getIllustMatching().value_or(0), 2);
        EXPECT_EQ(advice().count(msg("AJ0_EDT011_GRAY_RESET_IMG")), c.advices);
        EXPECT_EQ(advice().count(msg("AJ0_EDT010_GRAY_RESET_ILL")), 0);
        EXPECT_EQ(match->getRenderingPanel()->isVisibleTo(match), c.rendering);
        // Below version 3 the secondary colours are never kept.
        EXPECT_EQ(edit->getImageSaveSecondaryColor().value_or(false), c.rendering);
    }
}

TEST_F(ColorMatchingTest, PureColourBoxesSetTheirBitsAndSecondaryKeepsAll)
{
    // Two bits are set at the start, so that the click on the cyan box shows that it takes out its
    // own bit and leaves black alone.
    edit->setImageSaveColor(rip::XmlEdit::SAVE_CYAN | rip::XmlEdit::SAVE_BLACK);
    show(V3);
    QTest::mouseClick(in("pn___p104", "cb504p131"), Qt::LeftButton);
    EXPECT_EQ(edit->getImageSaveColor().value_or(-1), rip::XmlEdit::SAVE_BLACK);
    in<cmn::StoppableCheckBox>("pn___p104", "cb510p141")->setChecked(true);
    // 15 is 1 + 2 + 4 + 8, the bits of all four pure colour boxes, although only black was still
    // set before.
    EXPECT_EQ(edit->getImageSaveColor().value_or(-1), 15);
    EXPECT_TRUE(edit->getImageSaveSecondaryColor().value_or(false));
    for (const char* box : {"cb503p130", "cb504p131", "cb505p132", "cb506p133"})
        EXPECT_FALSE(in("pn___p104", box)->isEnabled()) << box;
    EXPECT_EQ(edit->getIllustSaveColor().value_or(0), 0);
}

TEST_F(ColorMatchingTest, IntentsAreTheFourOfTheListAndAnotherCodeSelectsNone)
{
    auto* intents = in<cmn::StoppableComboBox>("pn___p103", "mx502____");
    ASSERT_EQ(intents->count(), 4);
    EXPECT_EQ(intents->itemText(1), rip::LiteralLocalizer::getInstance().getString(L("p122")));
    // 5 matches none of the four entries, so the list must show no selection instead of falling
    // back to the first one.
    edit->setIllustIntent(5);
    show(V3);
    EXPECT_EQ(intents->currentIndex(), -1);
    intents->setCurrentIndex(1);
    EXPECT_EQ(edit->getIllustIntent().value_or(0), rip::XmlEdit::IDX_INTNT_SATURATION);
}

TEST_F(ColorMatchingTest, InputProfilesShowWithoutExtensionAndStoreTheFullName)
{
    auto* box = in<cmn::StoppableComboBox>("pl___c200", "mx500____");
    // Gathered in the order of the controler's keys, which the box is expected to follow: its last
    // entry is compared with the last code gathered here.
    QList<qint32> installed;
    for (qint32 code : rgb->getKeyIterator())
        if (rgb->isProfileInstalled(std::optional<qint32>(code)))
            installed << code;
    ASSERT_FALSE(installed.isEmpty());
    ASSERT_EQ(box->count(), installed.size());
    const QString full = rgb->getProfileName(installed.last());
    ASSERT_TRUE(full.contains(u'.'));
    EXPECT_EQ(box->itemText(box->count() - 1), full.left(full.lastIndexOf(u'.')));
    // A stored name in other letter case still shows its entry; a choice stores the full name.
    edit->setRgbProfile(installed.last(), full.toUpper());
    show(V3);
    EXPECT_EQ(box->currentIndex(), box->count() - 1);
    // Selecting the entry that is already current would signal no change, so the selection is
    // dropped first. The name stored until then is in capitals, which makes the full name below
    // proof of a new write.
    box->setCurrentIndex(-1);
    box->setCurrentIndex(box->count() - 1);
    EXPECT_EQ(edit->getRgbProfileName(), full);
    EXPECT_EQ(edit->getRgbProfileCode().value_or(0), installed.last());
}

} // namespace
