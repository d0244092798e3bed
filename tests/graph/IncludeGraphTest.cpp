#include "IncludeGraph.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// The tree to check: the source tree this suite was built from, or the one named by
// $TOVRA_SOURCE_DIR (to check a copy of the tree with a change in it).
QString sourceTree()
{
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

} // namespace

TEST(IncludeGraphTest, SourceTreeKeepsTheLibraryGraphOneWay)
{
    const QSet<QString> widgets = includegraph::installedWidgetHeaders();
    ASSERT_TRUE(widgets.contains(QStringLiteral("QWidget"))) << "the Qt widgets headers were not found";
    ASSERT_FALSE(widgets.contains(QStringLiteral("QAction")));   // a QtGui class
    const QStringList found = texts(includegraph::check(sourceTree(), widgets));
    EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
}

// A small tree with one wrong include of every kind, and the right ones beside them.
TEST(IncludeGraphTest, NamesEachWrongIncludeWithItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    struct File
    {
        const char* path;
        const char* text;
    };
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
        {"rip/b/CMakeLists.txt", "tovra_folder(rip_core)\n"},
        {"rip/b/Job.h", "#include \"cmn/a/Good.h\"\n"},
        {"rip/b/Job.cpp", "#include \"rip/b/Job.h\"\n#include <QtWidgets/QDialog>\n"},
        {"rip/w/CMakeLists.txt", "tovra_folder(rip_gui)\n"},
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
    for (const File& f : files)
        ASSERT_TRUE(testsupport::writeFile(src + QLatin1Char('/') + QLatin1String(f.path), f.text));

    const QSet<QString> widgets = {QStringLiteral("QWidget"), QStringLiteral("QLabel"), QStringLiteral("QDialog"),
                                   QStringLiteral("QtWidgets")};
    const QStringList found = texts(includegraph::check(src, widgets));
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
