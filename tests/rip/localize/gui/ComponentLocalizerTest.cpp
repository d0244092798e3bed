/*
 * These tests check how widgets get their texts from their object names: the first five characters
 * are the key of the tooltip, the rest is the key of the label. For "bt600o021" these are "bt600"
 * and "o021". The fixture writes one small bundle for each kind and creates the settings object
 * that switches tooltips on or off. The tests then name widgets, pass them to ComponentLocalizer
 * and compare the widgets and the application log.
 */
#include "cmn/util/SortedProperties.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/ToolTipLocalizer.h"
#include "rip/logging/LogCapture.h"
#include "rip/properties/XmlEnv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using rip::ComponentLocalizer;

namespace {

class ComponentLocalizerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Static, so that the log folder outlives the fixture objects of the single tests.
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }

    void SetUp() override
    {
        cmn::SortedProperties tips;
        tips.putAll({{QStringLiteral("bt600"), QStringLiteral("Start the job")},
                     {QStringLiteral("xf110"), QStringLiteral("Width of the media")}});
        tips.storeFile(i_dir.filePath(QStringLiteral("ToolTip.properties")), QStringLiteral("test"));
        cmn::SortedProperties literal;
        literal.putAll({{QStringLiteral("o021"), QStringLiteral("Start")},
                        {QStringLiteral("t000"), QStringLiteral("Layout")},
                        {QStringLiteral("e114"), QStringLiteral("Copies")}});
        literal.storeFile(i_dir.filePath(QStringLiteral("Literal.properties")), QStringLiteral("test"));
        rip::FoundationEnv::setLocalizeDir(i_dir.path() + QLatin1Char('/'));
        // Disposed of after the files and the folder are in place, so that the next lookup reads
        // these bundles and not ones loaded earlier.
        rip::ToolTipLocalizer::disposeInstance();
        rip::LiteralLocalizer::disposeInstance();

        // Set before XmlEnv is constructed, so that it works in the empty temporary folder. The
        // function captures this fixture and must not outlive it.
        rip::XmlEnv::setInstallDirSource([this] { return i_install.path(); });
        i_env = std::make_shared<rip::XmlEnv>();
        testlog::appLog()->clear();
    }

    // The settings object is released before its folder source is withdrawn, and the source, which
    // refers to this fixture, before the fixture is destroyed.
    void TearDown() override
    {
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
        rip::ToolTipLocalizer::disposeInstance();
        rip::LiteralLocalizer::disposeInstance();
        rip::FoundationEnv::setLocalizeDir(testlog::sourceLocalizeDir());
    }

    // An assertion that fails here ends only this helper, not the calling test.
    void showToolTips(bool on)
    {
        ASSERT_NE(rip::XmlEnv::getInstance(), nullptr);
        rip::XmlEnv::getInstance()->setShowToolTip(on);
    }

    // Looks for a part of a line, so callers need not spell out the level or the line end.
    bool logged(const QString& part) const
    {
        for (const QString& line : testlog::appLog()->lines())
            if (line.contains(part))
                return true;
        return false;
    }

    QTemporaryDir i_dir;
    QTemporaryDir i_install;
    // Held here to keep the settings alive during the test, as showToolTips reaches them through
    // getInstance.
    std::shared_ptr<rip::XmlEnv> i_env;
};

} // namespace

TEST_F(ComponentLocalizerTest, ButtonGetsTooltipAndLabelUnlessBoundToAnAction)
{
    showToolTips(true);
    QPushButton plain;
    plain.setObjectName(QStringLiteral("bt600o021"));
    ComponentLocalizer::getInstance().localizeFromComponent(&plain);
    EXPECT_EQ(plain.toolTip(), QStringLiteral("Start the job"));
    EXPECT_EQ(plain.text(), QStringLiteral("Start"));

    QToolButton bound;
    QAction action(QStringLiteral("from the action"));
    // Qt gives the button the text of its action. The localizer leaves that text alone but still
    // sets the tooltip.
    bound.setDefaultAction(&action);
    bound.setObjectName(QStringLiteral("bt600o021"));
    ComponentLocalizer::getInstance().localizeFromComponent(&bound);
    EXPECT_EQ(bound.toolTip(), QStringLiteral("Start the job"));
    EXPECT_EQ(bound.text(), QStringLiteral("from the action"));
}

TEST_F(ComponentLocalizerTest, KeyRulesDecideWhatIsLookedUp)
{
    showToolTips(true);
    QTabWidget tabs;
    auto* page = new QWidget;
    // "pl___" has no number, so only the label key "t000" is used. A plain page has no text of its
    // own, and the label goes to its tab.
    page->setObjectName(QStringLiteral("pl___t000"));
    tabs.addTab(page, QStringLiteral("untitled"));
    QLabel shortName(QStringLiteral("unchanged"));
    shortName.setObjectName(QStringLiteral("xf110"));
    QLabel labelOnly;
    labelOnly.setObjectName(QStringLiteral("lb_e_e114"));

    ComponentLocalizer::getInstance().localizeFromMap(
        {{page->objectName(), page}, {shortName.objectName(), &shortName}, {labelOnly.objectName(), &labelOnly}});

    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Layout"));
    EXPECT_TRUE(page->toolTip().isEmpty());
    // Five characters: a tooltip at most, never a label.
    EXPECT_EQ(shortName.toolTip(), QStringLiteral("Width of the media"));
    EXPECT_EQ(shortName.text(), QStringLiteral("unchanged"));
    EXPECT_EQ(labelOnly.text(), QStringLiteral("Copies"));
    EXPECT_TRUE(labelOnly.toolTip().isEmpty());
    // Names without a tooltip number are never looked up in the tooltip bundle.
    EXPECT_FALSE(logged(QStringLiteral("NO RESOURCE [pl___]")));
    EXPECT_FALSE(logged(QStringLiteral("NO RESOURCE [lb_e_]")));
}

// Neither key is in the bundles, so each lookup leaves a warning. The one for "bt777" shows that
// the switch suppresses the display of a tooltip and not its lookup.
TEST_F(ComponentLocalizerTest, TooltipsSwitchedOffAreStillLookedUp)
{
    showToolTips(false);
    QPushButton button;
    button.setObjectName(QStringLiteral("bt777o999"));
    ComponentLocalizer::getInstance().localizeFromComponent(&button);
    EXPECT_TRUE(button.toolTip().isEmpty());
    EXPECT_TRUE(logged(QStringLiteral("NO RESOURCE [bt777]")));
    // A missing label key shows the undefined-key text.
    EXPECT_EQ(button.text(), rip::AbStrLocalizer::getUndefinedString(QStringLiteral("o999")));
    EXPECT_TRUE(logged(QStringLiteral("NO RESOURCE [o999]")));
}
