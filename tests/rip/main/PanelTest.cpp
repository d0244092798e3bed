/*
 * Checks how dropped files are sorted and opened, and how a list's row height follows its slider.
 * The drop tests classify paths by extension and then watch which of two callbacks a drop reaches.
 * The slider test compares the height formula of both panels, then builds a real panel and moves
 * its slider to see the table follow.
 */
#include "rip/main/exec/AbExecJobPanel.h"
#include "rip/main/list/AbJobListPanel.h"
#include "rip/main/list/JobListDropTargetAdapter.h"
#include "rip/main/table/JobInfo.h"
#include "tovra/main/exec/ExecJobPanel.h"

#include "rip/literal/ArchiveLiteral.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>

namespace {

using Drop = rip::JobListDropTargetAdapter;

// A job archive's name with the first restorable extension, in the case given.
QString archive(const QString& name, bool upper = false)
{
    // The extension comes from the program's own list, so the tests follow a change of it;
    // value(0) gives an empty string instead of failing on an empty list.
    const QString ext = rip::ArchiveLiteral::getRestoreJobExtensions().value(0);
    return QStringLiteral("/in/") + name + QLatin1Char('.') + (upper ? ext.toUpper() : ext);
}

TEST(PanelTest, DropKindsByExtension)
{
    struct Case
    {
        QStringList files;
        int kind;
    };
    const Case cases[] = {
        {{"/in/a.pdf", "/in/b.PDF", "/in/c.eps"}, Drop::SPOOL},
        {{archive("jobs"), archive("old", true)}, Drop::BACKUPJOB},
        {{"/in/a.pdf", archive("jobs")}, Drop::MIX},
        {{"/in/noextension"}, Drop::SPOOL},
        {{"/in/trailing."}, Drop::SPOOL},
        {{archive("folder") + "/file"}, Drop::SPOOL}, // only the name counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(Drop::_getDropKind(c.files), c.kind) << c.files.join(QLatin1Char(' ')).toStdString();
}

TEST(PanelTest, DropsOpenPrintFilesAndNeverAMix)
{
    QStringList opened;
    QStringList restored;
    Drop drop([&](const QStringList& f) { opened = f; }, [&](const QStringList& f) { restored = f; });
    EXPECT_TRUE(drop.processDrop({"/in/1.pdf", "/in/2.pdf", "/in/3.pdf"}));
    EXPECT_EQ(opened, (QStringList{"/in/1.pdf", "/in/2.pdf", "/in/3.pdf"}));
    // Cleared so that the emptiness checked after the mixed drop shows that the callback was not
    // called for it.
    opened.clear();
    EXPECT_FALSE(drop.processDrop({"/in/1.pdf", archive("jobs")}));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(restored.isEmpty());
    // Job backup is not allowed by default: archives are not restored.
    EXPECT_FALSE(drop.processDrop({archive("jobs")}));
    EXPECT_TRUE(restored.isEmpty());
    EXPECT_FALSE(drop.processDrop({}));
}

TEST(PanelTest, RowHeightsFollowTheSlider)
{
    // Both panels use 12 + 3 × value: 10 gives 42 and 100 gives 312, and 0 still leaves rows of
    // 12.
    for (auto [value, height] : {std::pair{0, 12}, {10, 42}, {100, 312}}) {
        EXPECT_EQ(rip::AbExecJobPanel::rowHeightOf(value), height);
        EXPECT_EQ(rip::AbJobListPanel::rowHeightOf(value), height);
    }
    QTabWidget tabs;
    tabs.addTab(new QWidget(), QStringLiteral("list"));
    auto* panel = new tovra::ExecJobPanel(nullptr, QStringLiteral("pl____p01"), &tabs, 1);
    panel->build();
    EXPECT_EQ(panel->getTabIndex(), 1);
    auto* slider = panel->findChild<QSlider*>(QString::fromLatin1(rip::AbExecJobPanel::SDR_LIST));
    ASSERT_NE(slider, nullptr);
    slider->setValue(100);
    EXPECT_EQ(panel->getTable()->verticalHeader()->defaultSectionSize(), 312);
    // Going from 100 to 0 is a real change of value; QSlider emits valueChanged only for those.
    slider->setValue(0);
    EXPECT_EQ(panel->getTable()->verticalHeader()->defaultSectionSize(), 12);
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("  ( 0 ) "));
}

} // namespace
