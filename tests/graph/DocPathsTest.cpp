/*
 * Tests the document check in two ways: on the real source tree, where it must find nothing, and
 * on a small temporary tree, where the exact list of findings is known. In both, texts turns the
 * findings into strings, so that a failure prints them one per line.
 */
#include "DocPaths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

namespace {

// The tree to check: the source tree this suite was built from, or the one named by
// $TOVRA_SOURCE_DIR (to check a copy of the tree with a change in it).
QString sourceRoot()
{
    // An empty variable counts as unset. The quoted name is the environment variable, while the
    // bare one below is a macro that has to expand to a string literal.
    const QString fromEnv = qEnvironmentVariable("TOVRA_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(TOVRA_SOURCE_DIR) : fromEnv;
}

QStringList texts(const QList<docpaths::Missing>& missing)
{
    QStringList l;
    for (const docpaths::Missing& m : missing)
        l.append(m.toString());
    return l;
}

} // namespace

TEST(DocPathsTest, DocumentsNameOnlyFilesOfTheTree)
{
    const QStringList missing = texts(docpaths::check(sourceRoot()));
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join(QLatin1Char('\n')));
}

// A small tree and documents that name each kind of name, once of something that is there and
// once of something that is gone.
TEST(DocPathsTest, NamesEachNameOfSomethingThatIsGone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    // The files are empty because only their names matter. Folders named in the documents exist
    // through the files in them, such as src/rip/editor/color/adjust through AbCurve.h.
    for (const char* file : {"src/rip/job/JobControler.h", "src/rip/job/JobControler.cpp", "src/rip/job/ChannelMpRip.h",
                             "src/rip/job/StrctKivSpool.h", "src/rip/editor/color/adjust/AbCurve.h",
                             "src/platform/ZvkCmdPrn3/ZvkCmdPrn3.cpp", "src/platform/ZvkFileIo3/ZvkFileIo3.cpp",
                             "tests/rip/job/SpineSupport.h", "bench/job_pipeline.cpp", "docs/engine.md"})
        ASSERT_TRUE(testsupport::writeFile(root + QLatin1Char('/') + QLatin1String(file), ""));
    ASSERT_TRUE(testsupport::writeFile(root + QStringLiteral("/README.md"),
                                       "See docs/engine.md and docs/gone.md; the tests in `tests/rip/job/`.\n"));
    ASSERT_TRUE(testsupport::writeFile(root + QStringLiteral("/docs/map.md"),
                                       "# Map\n"
                                       "\n"
                                       "- `rip/job/JobControler`, `rip/job/RipOnlyStructures`, `src/rip/hot`: paths.\n"
                                       "- `rip/editor/color`: colour; `/adjust`: curves; `/match`: matching.\n"
                                       "- `platform/ZvkCmdPrn3`, `ZvkFileIo3` and `ZvkKivCtrl3`: the stand-ins.\n"
                                       "- `rip/job/JobControler`, `ChannelMp*` and `Gone*` (`WorkerMp*` is a class).\n"
                                       "\n"
                                       "The classes are in `StrctKivSpool`, `TileStructures` and `JobControler.h`;\n"
                                       "`CommandStructures.h` is gone, `WorkerMpRip` is a class, `<install>/Hot/x`,\n"
                                       "`Env/HotFolder_NN.properties` and `build/bin/x --y` are no names of the tree,\n"
                                       "`bench/job_pipeline.cpp` and `resources/profile/*.sql` are.\n"));

    const QStringList found = texts(docpaths::check(root));
    // Documents in docs come first and README.md last. The names that exist or are no names of the
    // tree must be absent, so the comparison also catches false findings. "`/match`" is reported
    // against the path it continues, and ZvkKivCtrl3 against the parent folder of the path that
    // opened its list.
    const QStringList expected = {
        "docs/map.md:3: rip/job/RipOnlyStructures (no such file or folder)",
        "docs/map.md:3: src/rip/hot (no such file or folder)",
        "docs/map.md:4: /match (not below or beside src/rip/editor/color)",
        "docs/map.md:5: ZvkKivCtrl3 (not in src/platform)",
        "docs/map.md:6: Gone* (not in src/rip/job)",
        "docs/map.md:8: TileStructures (no file of that name)",
        "docs/map.md:9: CommandStructures.h (no file of that name)",
        "docs/map.md:11: resources/profile/*.sql (no such file or folder)",
        "README.md:1: docs/gone.md (no such file or folder)",
    };
    EXPECT_EQ(found, expected) << qPrintable(found.join(QLatin1Char('\n')));
}
