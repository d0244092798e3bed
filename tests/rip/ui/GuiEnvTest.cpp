/*
 * Checks how GUI properties become application-wide settings: a look-and-feel name becomes the
 * widget style, and a font entry becomes the default for tables. Both tests set the property first
 * and then call the matching init method, which reads it. Style and fonts belong to the whole
 * application, so the tests set them again at the end for those that follow.
 */
#include "UiTestSupport.h"

#include "rip/notification/MsgIssue.h"
#include "rip/ui/GuiEnv.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

class GuiEnvTest : public uitest::UiTest
{
};

TEST_F(GuiEnvTest, UnknownLookAndFeelGivesOneWarningAndTheNativeLook)
{
    rip::PropGui& gui = rip::PropGui::getInstance();
    gui.set(QStringLiteral("LookAndFeel"), QStringLiteral("no.such.Look"));
    testlog::appLog()->clear();
    rip::GuiEnv::initLookAndFeel();

    const rip::MsgLocalizer& msg = rip::MsgLocalizer::getInstance();
    // Built from the same message source as the warning, so the comparison does not depend on the
    // wording.
    const QString expected = rip::MsgIssue::connect(
        msg.getFormatString(QStringLiteral("EJ2_PRP000_WRONG"), gui.getPath(), QStringLiteral("LookAndFeel")),
        msg.getString(QStringLiteral("IJ0_MSC002_DEFAULT")));
    EXPECT_EQ(warnings(), QStringList{expected});
    EXPECT_TRUE(expected.contains(QStringLiteral("Gui.properties")));
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));

    // Removes the first warning, so the check below sees just what the valid name causes.
    testlog::appLog()->clear();
    gui.set(QStringLiteral("LookAndFeel"), QStringLiteral("Windows"));
    rip::GuiEnv::initLookAndFeel();
    EXPECT_TRUE(warnings().isEmpty());
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("windows"));
    gui.set(QStringLiteral("LookAndFeel"), QStringLiteral("Fusion"));
    rip::GuiEnv::initLookAndFeel();
}

TEST_F(GuiEnvTest, TableFontReachesTablesOnly)
{
    rip::PropGui& gui = rip::PropGui::getInstance();
    gui.set(QStringLiteral("Table.font"), QStringLiteral("Dialog,0,16"));
    // Taken before initFont, to be put back as the table default at the end.
    const QFont before = QApplication::font();
    rip::GuiEnv::initFont();

    // Widgets take the default of their kind when they are polished (before they are shown).
    QWidget holder;
    auto* table = new QTableView(&holder);
    holder.ensurePolished();
    table->ensurePolished();
    EXPECT_EQ(table->font().pointSize(), 16);
    QTableView alone;
    alone.ensurePolished();
    EXPECT_EQ(alone.font().pointSize(), 16);
    QLabel label;
    QLineEdit field;
    QListView list;
    QTreeView tree;
    QPushButton button;
    // The header sits inside the table but must keep 12 points like the others.
    for (QWidget* other : std::initializer_list<QWidget*>{&label, &field, &list, &tree, &button, table->horizontalHeader()}) {
        other->ensurePolished();
        EXPECT_EQ(other->font().pointSize(), 12) << other->metaObject()->className();
    }

    QApplication::setFont(before, "QTableView");
}
