/*
 * Runs the include check on the real source tree, which must give no findings, and on two small
 * trees written to a temporary folder, whose findings must match a list word for word. The small
 * trees put wrong includes beside right ones, so they show both what is caught and what has to
 * pass. Findings are turned into text with Violation::toString() and compared as whole lists, so a
 * missing, extra or reordered one fails. A change to a rule's text or to the sort order in check()
 * therefore needs the expected lists changed as well.
 */
#include "IncludeGraph.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The tree to check: the source tree this suite was built from, or the one named by
// $TOVRA_SOURCE_DIR (to check a copy of the tree with a change in it).
QString sourceTree()
{
    // Read when the test runs, so a copy can be checked without a rebuild; a variable that is set
    // but empty counts as unset. Both it and the macro name the folder above src, and the macro
    // has to be a string literal for QStringLiteral.
    const QString fromEnv = qEnvironmentVariable("TOVRA_SOURCE_DIR");
    return (fromEnv.isEmpty() ? QStringLiteral(TOVRA_SOURCE_DIR) : fromEnv) + QStringLiteral("/src");
}

QStringList texts(const QList<includegraph::Violation>& violations)
{
    QStringList l;
    for (const includegraph::Violation& v : violations)
        l.append(v.toString());
    return l;
}

struct File
{
    const char* path;
    const char* text;
};

template<std::size_t N>
bool writeTree(const QString& src, const File (&files)[N])
{
    // Stops at the first file that cannot be written. Callers assert on the result, since findings
    // on a half-written tree would mean nothing.
    return std::all_of(std::begin(files), std::end(files), [&src](const File& f) {
        return testsupport::writeFile(src + QLatin1Char('/') + QLatin1String(f.path), f.text);
    });
}

// The pairs of folders that still use each other, each to be cut by an interface of the lower
// one or by making the two one folder. The list may only shrink: the check reports a pair that
// no longer uses each other, and the test below holds its length.
const QSet<QString> KNOWN_MUTUAL = {
    includegraph::mutualPair(QStringLiteral("stores"), QStringLiteral("db"), QStringLiteral("properties")),
};
// Adding a pair fails the test until this number is raised too. Lower it when a pair is cut, or
// another could take the free place unnoticed.
constexpr qsizetype KNOWN_MUTUAL_AT_MOST = 1;

} // namespace

TEST(IncludeGraphTest, SourceTreeKeepsTheLibraryGraphOneWay)
{
    // These conditions come first because the check goes quiet without them: with no widget names,
    // includes of Qt widgets pass, and with no layers.txt the layer and declaration rules are left
    // out, so an empty result would prove little.
    const QSet<QString> widgets = includegraph::installedWidgetHeaders();
    ASSERT_TRUE(widgets.contains(QStringLiteral("QWidget"))) << "the Qt widgets headers were not found";
    ASSERT_FALSE(widgets.contains(QStringLiteral("QAction")));   // a QtGui class
    ASSERT_TRUE(QFileInfo::exists(sourceTree() + QStringLiteral("/rip/layers.txt")));
    EXPECT_LE(KNOWN_MUTUAL.size(), KNOWN_MUTUAL_AT_MOST) << "a pair of folders was added to the known exceptions";
    // The empty set means that no file of the real tree is let include upward.
    const QStringList found = texts(includegraph::check(sourceTree(), widgets, {}, KNOWN_MUTUAL));
    EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
}

// A small tree with one wrong include of every kind, and the right ones beside them.
TEST(IncludeGraphTest, NamesEachWrongIncludeWithItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    const File files[] = {
        {"cmn/a/CMakeLists.txt", "tovra_folder(cmn_core GUI cmn_widgets GUI_FILES Pane.cpp)\n"},
        {"cmn/a/Good.h", "#pragma once\n#include <QString>\n#include <QAction>\n"},
        {"cmn/a/Good.cpp", "#include \"cmn/a/Good.h\"\n// #include \"rip/b/Job.h\"\n"},
        {"cmn/a/Pane.h", "#include <QWidget>\n"},
        {"cmn/a/Pane.cpp", "#include \"cmn/a/Pane.h\"\n#include \"rip/w/Window.h\"\n"},
        {"cmn/a/ToRip.cpp", "#include \"cmn/a/Good.h\"\n  #  include \"rip/b/Job.h\"\n"},
        {"cmn/a/ToPrograms.h", "#include \"tovra/Main.h\"\n#include <update/Updater.h>\n"},
        {"cmn/a/Label.cpp", "#include <QLabel>\n"},
        {"cmn/a/UsesPane.cpp", "#include \"Pane.h\"\n"},
        {"rip/b/CMakeLists.txt", "tovra_folder(rip_road)\n"},
        {"rip/b/Job.h", "#include \"cmn/a/Good.h\"\n"},
        {"rip/b/Job.cpp", "#include \"rip/b/Job.h\"\n#include <QtWidgets/QDialog>\n"},
        {"rip/w/CMakeLists.txt", "tovra_folder(rip_windows)\n"},
        {"rip/w/Window.h", "#include <QWidget>\n#include \"cmn/a/Pane.h\"\n"},
        {"tovra/Main.h", "#include \"rip/w/Window.h\"\n"},
        {"update/Updater.h", "#include <QString>\n"},
        {"platform/include/ZvkX.h", "#include <QString>\n"},
        {"platform/ZvkX/ZvkX.cpp",
         "#include \"platform/include/ZvkX.h\"\n#include <QFile>\n#include <sys/stat.h>\n"
         "#include \"cmn/a/Good.h\"\n#include \"../../rip/b/Job.h\"\n#include \"platform/ZvkX/Own.h\"\n"
         "#include \"platform/ZvkY/Other.h\"\n"},
        {"platform/ZvkX/Own.h", "#include <QString>\n"},
        {"platform/ZvkY/Other.h", "#include <QString>\n"},
    };
    ASSERT_TRUE(writeTree(src, files));

    // Given by hand, so the result does not depend on the installed Qt. QAction is not among them,
    // which lets the core header Good.h include it.
    const QSet<QString> widgets = {QStringLiteral("QWidget"), QStringLiteral("QLabel"), QStringLiteral("QDialog"),
                                   QStringLiteral("QtWidgets")};
    const QStringList found = texts(includegraph::check(src, widgets));
    // Pane.cpp may use widgets, being a GUI file, yet it is still under cmn and so must not
    // include rip. Job.cpp is caught by the rule for Qt names with a module folder in front.
    const QStringList expected = {
        "src/cmn/a/Label.cpp:1: #include <QLabel> (a core target never includes a widget header)",
        "src/cmn/a/Pane.cpp:2: #include \"rip/w/Window.h\" (cmn never includes rip, tovra or update)",
        "src/cmn/a/ToPrograms.h:1: #include \"tovra/Main.h\" (cmn never includes rip, tovra or update)",
        "src/cmn/a/ToPrograms.h:2: #include <update/Updater.h> (cmn never includes rip, tovra or update)",
        "src/cmn/a/ToRip.cpp:2: #include \"rip/b/Job.h\" (cmn never includes rip, tovra or update)",
        "src/cmn/a/UsesPane.cpp:1: #include \"Pane.h\" (a core target never includes a widget header)",
        "src/platform/ZvkX/ZvkX.cpp:4: #include \"cmn/a/Good.h\" (a stand-in includes nothing of src/ beyond "
        "platform/include)",
        "src/platform/ZvkX/ZvkX.cpp:5: #include \"../../rip/b/Job.h\" (a stand-in includes nothing of src/ beyond "
        "platform/include)",
        "src/platform/ZvkX/ZvkX.cpp:7: #include \"platform/ZvkY/Other.h\" (a stand-in includes nothing of src/ "
        "beyond platform/include)",
        "src/rip/b/Job.cpp:2: #include <QtWidgets/QDialog> (a core target never includes a widget header)",
    };
    EXPECT_EQ(found, expected) << qPrintable(found.join(QLatin1Char('\n')));
}

// A small layered tree: a base, documents split off a folder of the stores file by file, a road
// with a window file, the windows; one wrong include, target or declaration of every kind beside
// right ones, the list of files let include upward and the list of folders let use each other.
TEST(IncludeGraphTest, NamesEachIncludeThatRunsUpAndEachFileOutOfItsLayer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    const File files[] = {
        {"rip/layers.txt",
         "# bottom to top\nb base\nz base\ns/DocJob documents\ns/DocPage documents # a file of its own\n"
         "s/DocStore stores\ns/Store stores\ns/Freed stores\ns/Gone stores\nu stores\nv stores\nf stores\n"
         "r road\nw windows\nwrong stores\n"},
        {"rip/b/CMakeLists.txt", "tovra_folder(rip_base USES z)\n"},
        {"rip/b/Text.h", "#include <QString>\n#include \"cmn/a/Good.h\"\n"},
        {"rip/b/Text.cpp", "#include \"rip/b/Text.h\"\n#include \"rip/s/Store.h\"\n"},
        {"rip/z/CMakeLists.txt", "tovra_folder(rip_base)\n"},
        {"rip/z/Zip.h", "#include <QString>\n"},
        {"rip/s/CMakeLists.txt", "# documents below the stores\ntovra_folder(rip_stores USES u LOWER rip_documents)\n"},
        {"rip/s/DocJob.h", "#include \"rip/b/Text.h\"\n#include \"rip/s/DocPage.h\"\n"},
        {"rip/s/DocJob.cpp", "#include \"DocJob.h\"\n#include \"Store.h\"\n#include \"rip/s/DocStore.h\"\n"},
        {"rip/s/DocPage.h", "#include <QString>\n"},
        {"rip/s/DocNew.h", "#include <QString>\n"},
        {"rip/s/DocStore.h", "#include \"rip/s/DocJob.h\"\n"},
        {"rip/s/Store.h", "#include \"rip/s/DocJob.h\"\n#include \"rip/r/Road.h\"\n#include \"rip/u/Unit.h\"\n"},
        {"rip/s/Freed.h", "#include \"rip/b/Text.h\"\n"},
        {"rip/u/CMakeLists.txt", "tovra_folder(rip_stores USES s v)\n"},
        {"rip/u/Unit.h", "#include \"rip/s/DocJob.h\"\n#include \"rip/s/Store.h\"\n#include \"rip/v/Value.h\"\n"},
        {"rip/v/CMakeLists.txt", "tovra_folder(rip_stores USES u)\n"},
        {"rip/v/Value.h", "#include \"rip/u/Unit.h\"\n#include \"rip/s/Store.h\"\n"},
        {"rip/f/CMakeLists.txt", "tovra_folder(rip_windows)\n"},
        {"rip/f/Ics.cpp", "#include <QWidget>\n#include \"rip/b/Text.h\"\n"},
        {"rip/r/CMakeLists.txt", "tovra_folder(rip_road GUI rip_windows GUI_FILES Panel.cpp GUI_USES w)\n"},
        {"rip/r/Road.h", "#include \"rip/s/Store.h\"\n"},
        {"rip/r/Road.cpp", "#include \"rip/r/Road.h\"\n#include \"rip/r/Panel.h\"\n"},
        {"rip/r/Panel.h", "#include \"rip/w/Window.h\"\n"},
        {"rip/r/Panel.cpp", "#include \"rip/r/Panel.h\"\n"},
        {"rip/w/CMakeLists.txt", "tovra_folder(rip_windows USES r)\n"},
        {"rip/w/Window.h", "#include \"rip/r/Road.h\"\n#include \"rip/r/Panel.h\"\n#include \"rip/s/DocJob.h\"\n"},
        {"rip/wrong/CMakeLists.txt", "tovra_folder(rip_base)\n"},
        {"rip/wrong/Misplaced.cpp", "#include \"rip/b/Text.h\"\n"},
        {"rip/stray/CMakeLists.txt", "tovra_folder(rip_stores)\n"},
        {"rip/stray/Stray.h", "#include <QString>\n"},
        {"cmn/a/Good.h", "#include <QString>\n"},
    };
    ASSERT_TRUE(writeTree(src, files));

    // Store.h includes Road.h, and road at 3 is above stores at 2, so its entry is needed and
    // nothing is reported. Freed.h includes just a base header, so its entry is stale.
    const QSet<QString> allowed = {QStringLiteral("src/rip/s/Store.h"), QStringLiteral("src/rip/s/Freed.h")};
    // mutualPair() puts u and s in order, so the first entry matches the pair found in the tree.
    // Folder b declares z but z does not declare b, so the second entry is stale.
    const QSet<QString> known = {includegraph::mutualPair(QStringLiteral("stores"), QStringLiteral("u"), QStringLiteral("s")),
                                 includegraph::mutualPair(QStringLiteral("base"), QStringLiteral("b"), QStringLiteral("z"))};
    const QStringList found = texts(includegraph::check(src, {QStringLiteral("QWidget")}, allowed, known));
    // Road.cpp:2 appears twice, as Panel.h is both a widget header and of a higher layer. The pair
    // of r and w arises in the windows layer, through Panel.h and Window.h; Road.h is in road and
    // plays no part in it.
    const QStringList expected = {
        "src/rip/b: (let use each other, but b and z (base) no longer do: take them off the list)",
        "src/rip/b/CMakeLists.txt: (declares it uses z of the base, but includes nothing of it)",
        "src/rip/b/Text.cpp:2: #include \"rip/s/Store.h\" (a layer includes nothing of the layers above it: base -> "
        "stores)",
        "src/rip/f/Ics.cpp: (a file builds into its layer's target: rip_stores, not rip_windows)",
        "src/rip/layers.txt:9: (a line of the map names a folder or file of src/rip: s/Gone)",
        "src/rip/r: (no two folders of a layer use each other: r <-> w (windows))",
        "src/rip/r/Road.cpp:2: #include \"rip/r/Panel.h\" (a core target never includes a widget header)",
        "src/rip/r/Road.cpp:2: #include \"rip/r/Panel.h\" (a layer includes nothing of the layers above it: road -> "
        "windows)",
        "src/rip/s/DocJob.cpp:2: #include \"Store.h\" (a layer includes nothing of the layers above it: documents -> "
        "stores)",
        "src/rip/s/DocJob.cpp:3: #include \"rip/s/DocStore.h\" (a layer includes nothing of the layers above it: "
        "documents -> stores)",
        "src/rip/s/DocNew.h: (every file of src/rip has its layer in rip/layers.txt)",
        "src/rip/s/Freed.h: (let include upward, but includes nothing above its layer: take it off the list)",
        "src/rip/stray/Stray.h: (every file of src/rip has its layer in rip/layers.txt)",
        "src/rip/u: (no two folders of a layer use each other: u <-> v (stores))",
        "src/rip/v/Value.h:2: #include \"rip/s/Store.h\" (a folder includes of its own layer only the folders it "
        "declares it uses: v -> s)",
        "src/rip/wrong/Misplaced.cpp: (a file builds into its layer's target: rip_stores, not rip_base)",
    };
    EXPECT_EQ(found, expected) << qPrintable(found.join(QLatin1Char('\n')));
}
