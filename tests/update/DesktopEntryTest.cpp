// Shortcuts as desktop entries: the edits of a shortcut section and the Exec quoting.

#include "update/DesktopEntry.h"
#include "update/ShortcutReader.h"

#include <gtest/gtest.h>

using update::DesktopEntry;
using update::ShortcutParam;

TEST(UpdaterDesktopEntryTest, EditsOnlyTheKeysItIsGiven)
{
    DesktopEntry e;
    ASSERT_TRUE(e.parse("# made by the installation\n[Desktop Entry]\nName=Work\nName[de]=Arbeit\n"
                        "Exec=/old/tovra -m:chgdir %f\nComment=old\n\n[Desktop Action New]\nExec=/old/new\nPath=/x\n"));
    // Only the parts whose has flag is set are edited. Exec gets the new program but keeps
    // "-m:chgdir %f", and Path, which the section lacks, goes in after its last key and before the
    // blank line.
    ShortcutParam p;
    p.hasTarget = true;
    p.target = "/opt/inst dir/Bin/tovra";
    p.hasWorkDir = true;
    p.workDir = "/opt/inst dir/Bin";
    ASSERT_TRUE(e.apply(p));
    EXPECT_EQ(e.toBytes(), QByteArray("# made by the installation\n[Desktop Entry]\nName=Work\nName[de]=Arbeit\n"
                                      "Exec=\"/opt/inst dir/Bin/tovra\" -m:chgdir %f\nComment=old\n"
                                      "Path=/opt/inst dir/Bin\n\n[Desktop Action New]\nExec=/old/new\nPath=/x\n"));

    // Builds on the first apply: the new arguments replace "-m:chgdir %f", while the program set
    // before stays.
    ShortcutParam q;
    q.hasArguments = true;
    q.arguments = R"(-r:Test "C:\Work Dir" 50% $HOME)";
    q.hasDescription = true;
    q.description = "Two\nlines";
    q.hasNewName = true;
    q.newName = "Change work folder.";
    ASSERT_TRUE(e.apply(q));
    EXPECT_EQ(e.value("Exec"), R"("/opt/inst dir/Bin/tovra" -r:Test "C:\\Work Dir" 50%% "\$HOME")");
    // value() shows the text with one layer of escaping removed. The file carries both layers:
    // C:\Work becomes C:\\Work by the Exec quoting, then C:\\\\Work by the string escape.
    EXPECT_TRUE(e.toBytes().contains(R"(Exec="/opt/inst dir/Bin/tovra" -r:Test "C:\\\\Work Dir" 50%% "\\$HOME")" "\n"));
    EXPECT_TRUE(e.toBytes().contains("Comment=Two\\nlines\n"));
    EXPECT_EQ(e.value("Name"), "Change work folder.");
    EXPECT_EQ(e.value("Name[de]"), "Arbeit");
}

TEST(UpdaterDesktopEntryTest, ExecWordsRoundTrip)
{
    // The empty word needs quotes or it would vanish on the way back, and %f stays a bare field
    // code.
    const QStringList words = {"/opt/a b/tovra", "", "%f", "it's", "a\"b", "back\\slash", "plain"};
    const QString exec = DesktopEntry::joinExec(words);
    EXPECT_EQ(exec, R"("/opt/a b/tovra" "" %f "it's" "a\"b" "back\\slash" plain)");
    EXPECT_EQ(DesktopEntry::splitExec(exec), words);
    EXPECT_FALSE(DesktopEntry::splitExec("\"open").has_value());
    EXPECT_EQ(DesktopEntry::unescapeString(DesktopEntry::escapeString(" a\\b\tc\n")), " a\\b\tc\n");
}

TEST(UpdaterDesktopEntryTest, RefusesWhatItCannotEdit)
{
    DesktopEntry e;
    QString why;
    EXPECT_FALSE(e.parse("[Other]\nName=x\n", &why));
    // The byte 0xFF can't occur in UTF-8, so the whole text is refused.
    EXPECT_FALSE(e.parse("[Desktop Entry]\nName=\xff\n", &why));
    ASSERT_TRUE(e.parse("[Desktop Entry]\nName=x\n"));
    ShortcutParam p;
    p.hasArguments = true;
    p.arguments = "-l";
    EXPECT_FALSE(e.apply(p, &why));   // no program to give them to
    EXPECT_TRUE(why.contains("no program"));
    // An open quote does not stop parse; it stops apply, which has to split Exec to replace the
    // arguments.
    ASSERT_TRUE(e.parse("[Desktop Entry]\nExec=\"/opt/tovra -l\n"));
    EXPECT_FALSE(e.apply(p, &why));
}
