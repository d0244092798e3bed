/*
 * These tests run the text localizers against a temporary folder of bundle files and check both
 * the texts returned and the lines written to the application log. A localizer searches for its
 * file when its instance is first made, so each test sets the locale, writes its bundles and
 * registers overlays before it calls getInstance. The fixture disposes of the shared instances
 * around each test, which makes the next getInstance search again. The last three tests leave the
 * temporary folder and examine the shipped bundles instead.
 */
#include "cmn/util/SortedProperties.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/localize/AbVendorResourceBundle.h"
#include "rip/localize/AcceleratorLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MnemonicLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/localize/ProductLocalizer.h"
#include "rip/localize/ToolTipLocalizer.h"
#include "rip/logging/LogCapture.h"
#include "rip/stat/AppStat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// A localisation folder of its own, with bundles written by the test.
class LocalizerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Static, because the foundation is installed for the process and its log folder must
        // outlast the single fixture objects.
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }

    // The instances go after folder and vendor are set, so that none made under the old settings
    // survives. The log is cleared last, which lets a test count its lines from zero.
    void SetUp() override
    {
        rip::FoundationEnv::setLocalizeDir(i_dir.path());
        rip::AppStat::getInstance().setVendor(QStringLiteral("Zorvik"));
        disposeAll();
        testlog::appLog()->clear();
    }

    // The folder setting is moved back to the source tree here, before i_dir is destroyed with the
    // fixture and deletes its files. The locale is reset as well, since one test switches it to
    // Japanese and the names with _en depend on it.
    void TearDown() override
    {
        disposeAll();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        rip::FoundationEnv::setLocalizeDir(testlog::sourceLocalizeDir());
        rip::AppStat::getInstance().setVendor(QString());
    }

    // ProductLocalizer is left out: it has no instance unless a test constructs one. A test also
    // calls this kind of disposal itself when it needs a second search.
    static void disposeAll()
    {
        rip::MsgLocalizer::disposeInstance();
        rip::LiteralLocalizer::disposeInstance();
        rip::ToolTipLocalizer::disposeInstance();
        rip::MnemonicLocalizer::disposeInstance();
        rip::AcceleratorLocalizer::disposeInstance();
    }

    // Call it before the getInstance of the localizer concerned; the file name decides which step
    // of the search finds it.
    void writeBundle(const QString& fileName, const QMap<QString, QString>& entries)
    {
        cmn::SortedProperties p;
        p.putAll(entries);
        p.storeFile(i_dir.filePath(fileName), QStringLiteral("test bundle"));
    }

    QStringList logLines() const { return testlog::appLog()->lines(); }

    // A new folder for each test, as the test framework builds a fixture object per test.
    QTemporaryDir i_dir;
};

// A part written [{n}] is optional and goes when argument n is missing. The entries cover one
// part, two in order, two in reverse order, a bracketed {0}, nine in a row, and an unclosed brace
// that cannot be formatted.
const QMap<QString, QString> MESSAGES = {
    {QStringLiteral("IJ1_TST001_SAVED"), QStringLiteral("The job {0} was saved.[{1}]")},
    {QStringLiteral("IJ1_TST002_TWO"), QStringLiteral("Copy {0}[{1}][{2}]")},
    {QStringLiteral("IJ1_TST003_REVERSED"), QStringLiteral("Copy {0}[{2}][{1}]")},
    {QStringLiteral("IJ1_TST004_PLAIN"), QStringLiteral("It's {0} and [{0}] stays raw")},
    {QStringLiteral("IJ1_TST005_NINE"), QStringLiteral("x[{1}][{2}][{3}][{4}][{5}][{6}][{7}][{8}][{9}]")},
    {QStringLiteral("EJ1_TST006_BAD"), QStringLiteral("broken {0")},
};

} // namespace

// The vendor's names are tried before the plain ones, and within each group the order is language
// with country, language alone, no suffix.
TEST_F(LocalizerTest, SearchesSixFilesInOrderAndLogsEach)
{
    // Language and country both give a suffix here, hence 2 x 3 = 6 names.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Only the last candidate exists, so the search has to pass through the other five and log
    // them.
    writeBundle(QStringLiteral("Message.properties"), MESSAGES);

    const auto& loc = rip::MsgLocalizer::getInstance();
    ASSERT_TRUE(loc.hasBundle());

    // The folder is read back from the environment and not taken from i_dir, because the log joins
    // it directly to the file name and so needs its closing separator.
    const QString d = rip::FoundationEnv::queryLocalizeDir_();
    const QStringList expected = {
        QStringLiteral("[INFO] %1Zorvik_Message_ja_JP.properties not found.\n").arg(d),
        QStringLiteral("[INFO] %1Zorvik_Message_ja.properties not found.\n").arg(d),
        QStringLiteral("[INFO] %1Zorvik_Message.properties not found.\n").arg(d),
        QStringLiteral("[INFO] %1Message_ja_JP.properties not found.\n").arg(d),
        QStringLiteral("[INFO] %1Message_ja.properties not found.\n").arg(d),
        QStringLiteral("[INFO] %1Message.properties is used.\n").arg(d),
    };
    EXPECT_EQ(logLines(), expected);
}

// The vendor's file wins even over a plain file with the same language suffix.
TEST_F(LocalizerTest, TheMostSpecificFileWins)
{
    writeBundle(QStringLiteral("Message.properties"), {{QStringLiteral("K"), QStringLiteral("plain")}});
    writeBundle(QStringLiteral("Message_en.properties"), {{QStringLiteral("K"), QStringLiteral("language")}});
    writeBundle(QStringLiteral("Zorvik_Message_en.properties"), {{QStringLiteral("K"), QStringLiteral("vendor language")}});
    EXPECT_EQ(rip::MsgLocalizer::getInstance().getString(QStringLiteral("K")), QStringLiteral("vendor language"));
    // One line for Zorvik_Message_en_US, which is missing, and one for Zorvik_Message_en, which is
    // used. The search stops there, so the two plain files leave no line.
    EXPECT_EQ(logLines().size(), 2);
    EXPECT_TRUE(logLines().last().endsWith(QLatin1String("Zorvik_Message_en.properties is used.\n")));
}

// An instance is handed out even when no file is found. Its lookups then return a marker text with
// the key in it, so callers still have something to show.
TEST_F(LocalizerTest, NoBundleAnswersUndefinedTexts)
{
    auto& loc = rip::LiteralLocalizer::getInstance();
    EXPECT_FALSE(loc.hasBundle());
    EXPECT_EQ(logLines().size(), 6);
    testlog::appLog()->clear();
    EXPECT_EQ(loc.getString(QStringLiteral("w800")), QStringLiteral("w(~.~)w  Undefined [w800]"));
    EXPECT_EQ(loc.getFormatString(QStringLiteral("w800"), 1), QStringLiteral("w(~.~)w  Undefined [w800]"));
    EXPECT_FALSE(loc.IsDefined(QStringLiteral("w800")));
    // Two lines for three calls: getString and getFormatString each warn once, IsDefined stays
    // silent.
    EXPECT_EQ(logLines(), QStringList(2, QStringLiteral("[WARNING] NO RESOURCE [w800]\n")));
}

// With n arguments the first missing index is n, and removal begins at the part [{n}].
TEST_F(LocalizerTest, OptionalPartsVanishFromTheFirstMissingArgument)
{
    writeBundle(QStringLiteral("Message.properties"), MESSAGES);
    const auto& loc = rip::MsgLocalizer::getInstance();
    struct Case { const char* key; QVariantList args; const char* expected; };
    // For the reversed text, one argument makes [{1}] the first part to go; [{2}] stands before it
    // and stays with its placeholder unfilled. For the nine parts, one argument removes [{1}] to
    // [{8}], while [{9}] remains.
    const Case cases[] = {
        {"IJ1_TST001_SAVED", {QStringLiteral("A")}, "The job A was saved."},
        {"IJ1_TST001_SAVED", {QStringLiteral("A"), QStringLiteral("disk 2")}, "The job A was saved.[disk 2]"},
        {"IJ1_TST002_TWO", {1}, "Copy 1"},
        {"IJ1_TST002_TWO", {1, 2}, "Copy 1[2]"},
        {"IJ1_TST002_TWO", {1, 2, 3}, "Copy 1[2][3]"},
        {"IJ1_TST003_REVERSED", {1}, "Copy 1[{2}]"},
        {"IJ1_TST005_NINE", {QStringLiteral("a")}, "x[{9}]"},
    };
    // Several rows share a key, so a failure also prints the number of arguments.
    for (const auto& c : cases)
        EXPECT_EQ(loc.getFormatString(QString::fromLatin1(c.key), c.args).toStdString(), c.expected)
            << c.key << " with " << c.args.size();
    // Arguments can also be passed singly. The fourth has index 3, for which the text has no
    // placeholder, and is ignored.
    EXPECT_EQ(loc.getFormatString(QStringLiteral("IJ1_TST002_TWO"), 1, 2, 3, 4), QStringLiteral("Copy 1[2][3]"));
}

// getString formats nothing, but treats the text as one without arguments: optional parts go from
// [{0}] on.
TEST_F(LocalizerTest, GetStringKeepsTheTextRawButDropsOptionalParts)
{
    writeBundle(QStringLiteral("Message.properties"), MESSAGES);
    const auto& loc = rip::MsgLocalizer::getInstance();
    // The bare {0} is kept and the bracketed one removed. The blanks on both sides of it remain,
    // which gives the double blank in the expected text.
    EXPECT_EQ(loc.getString(QStringLiteral("IJ1_TST004_PLAIN")), QStringLiteral("It's {0} and  stays raw"));
    // Removal starts at [{0}]: a text without it keeps every later part.
    EXPECT_EQ(loc.getString(QStringLiteral("IJ1_TST001_SAVED")), QStringLiteral("The job {0} was saved.[{1}]"));
    EXPECT_TRUE(loc.IsDefined(QStringLiteral("IJ1_TST004_PLAIN")));
    // The search ends at the plain file, the last name tried, so the count follows the default
    // locale: six names with language and country, four if there is only one suffix. The lookups
    // themselves add no line.
    EXPECT_TRUE(logLines().size() == 6 || logLines().size() == 4);
}

// Both failures give the caller the same text; only the log tells a missing key from a pattern
// that cannot be formatted.
TEST_F(LocalizerTest, MissingKeysAndBadPatternsGiveTheUndefinedText)
{
    writeBundle(QStringLiteral("Message.properties"), MESSAGES);
    auto& loc = rip::MsgLocalizer::getInstance();
    // Drops the lines of the file search, so that the counts below belong to the lookups.
    testlog::appLog()->clear();

    EXPECT_FALSE(loc.IsDefined(QStringLiteral("EJ9_NON999_MISSING")));
    EXPECT_TRUE(logLines().isEmpty()) << "IsDefined never logs";

    EXPECT_EQ(loc.getString(QStringLiteral("EJ9_NON999_MISSING")), QStringLiteral("w(~.~)w  Undefined [EJ9_NON999_MISSING]"));
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("[WARNING] NO RESOURCE [EJ9_NON999_MISSING]\n")});

    testlog::appLog()->clear();
    EXPECT_EQ(loc.getFormatString(QStringLiteral("EJ1_TST006_BAD"), 1), QStringLiteral("w(~.~)w  Undefined [EJ1_TST006_BAD]"));
    ASSERT_EQ(logLines().size(), 1);
    // Only the start is compared, as the text of the exception follows it.
    EXPECT_TRUE(logLines().at(0).startsWith(QLatin1String("[WARNING] EXCEPTION WAS HANDLED\n")));

    // With descriptions on, the key is put in front of the text as `KEY'. getString does this even
    // for a missing key, whereas getFormatString returns the undefined text without it.
    loc.setShowDesc(true);
    EXPECT_EQ(loc.getString(QStringLiteral("EJ9_NON999_MISSING")),
              QStringLiteral("`EJ9_NON999_MISSING' w(~.~)w  Undefined [EJ9_NON999_MISSING]"));
    EXPECT_EQ(loc.getFormatString(QStringLiteral("EJ9_NON999_MISSING"), 1),
              QStringLiteral("w(~.~)w  Undefined [EJ9_NON999_MISSING]"));
    EXPECT_EQ(loc.getFormatString(QStringLiteral("IJ1_TST001_SAVED"), QStringLiteral("A")),
              QStringLiteral("`IJ1_TST001_SAVED' The job A was saved."));
}

namespace {
// A vendor overlay that renames one text.
class TestOverlay final : public rip::AbVendorResourceBundle
{
public:
    // The parent is the bundle read from file, which answers for the keys the overlay leaves
    // alone.
    explicit TestOverlay(std::shared_ptr<const rip::ResourceBundle> parent)
        : AbVendorResourceBundle(std::move(parent)) {}

protected:
    // A null string means that the overlay has no text for the key, and the lookup goes on to the
    // parent.
    QString handleGetObject(const QString& key) const override
    {
        return key == QLatin1String("IJ1_TST004_PLAIN") ? QStringLiteral("vendor text") : QString();
    }
};
} // namespace

TEST_F(LocalizerTest, VendorOverlayReplacesItsKeysOnly)
{
    writeBundle(QStringLiteral("Message.properties"), MESSAGES);
    // The same key as the one overlaid, so that an overlay applied to the mnemonics too would show
    // up as "vendor text".
    writeBundle(QStringLiteral("Mnemonic.properties"), {{QStringLiteral("IJ1_TST004_PLAIN"), QStringLiteral("M")}});
    // The name contains the vendor from SetUp and the locale en_US; a change to either has to be
    // made here as well.
    const QString name = QStringLiteral("zorvik.rip.localize.Zorvik_en_US_ResourceBundle");
    rip::AbVendorResourceBundle::registerOverlay(
        name, [](std::shared_ptr<const rip::ResourceBundle> parent) { return std::make_shared<TestOverlay>(parent); });

    const auto& msg = rip::MsgLocalizer::getInstance();
    EXPECT_EQ(msg.getString(QStringLiteral("IJ1_TST004_PLAIN")), QStringLiteral("vendor text"));
    EXPECT_EQ(msg.getFormatString(QStringLiteral("IJ1_TST001_SAVED"), QStringLiteral("B")), QStringLiteral("The job B was saved."));
    EXPECT_TRUE(msg.IsDefined(QStringLiteral("IJ1_TST002_TWO")));
    // The mnemonics take no overlay.
    EXPECT_EQ(rip::MnemonicLocalizer::getInstance().getString(QStringLiteral("IJ1_TST004_PLAIN")), QStringLiteral("M"));

    // An overlay whose creation fails leaves the file bundle, silently.
    rip::MsgLocalizer::disposeInstance();
    // Registering under the same name replaces the earlier creator. The instance was disposed of
    // first, because one already made would keep its overlay.
    rip::AbVendorResourceBundle::registerOverlay(
        name, [](std::shared_ptr<const rip::ResourceBundle>) -> std::shared_ptr<rip::ResourceBundle> {
            throw std::runtime_error("overlay broken");
        });
    testlog::appLog()->clear();
    EXPECT_EQ(rip::MsgLocalizer::getInstance().getString(QStringLiteral("IJ1_TST004_PLAIN")),
              QStringLiteral("It's {0} and  stays raw"));
    // Just the six lines of the file search: the exception thrown by the creator leaves no trace
    // in the log.
    EXPECT_EQ(logLines().size(), 6);
    // Registrations are static and disposeAll does not touch them, so the throwing creator has to
    // be taken out here or later tests with this vendor and locale would meet it.
    rip::AbVendorResourceBundle::registerOverlay(name, nullptr);
}

// The length of the text selects the reading: one character stands for itself, two or four are
// read as a hexadecimal code, and other lengths give no mnemonic. Thus "53" and "0053" both give
// 0x53, the code of 'S'.
TEST_F(LocalizerTest, MnemonicsByLengthAndHexadecimalValue)
{
    writeBundle(QStringLiteral("Mnemonic.properties"), {
        {QStringLiteral("a.single"), QStringLiteral("S")},
        {QStringLiteral("a.hex2"), QStringLiteral("53")},
        {QStringLiteral("a.hex4"), QStringLiteral("0053")},
        {QStringLiteral("a.nothex"), QStringLiteral("S1")},
        {QStringLiteral("a.three"), QStringLiteral("123")},
        {QStringLiteral("a.empty"), QString("")},
        {QStringLiteral("a.prefixed"), QStringLiteral("0x53")},
        {QStringLiteral("a.signed"), QStringLiteral("+F")},
        {QStringLiteral("a.blank"), QStringLiteral("5 ")},
    });
    const auto& m = rip::MnemonicLocalizer::getInstance();
    testlog::appLog()->clear();
    EXPECT_EQ(m.getMnemonic(QStringLiteral("a.single")), 'S');
    EXPECT_EQ(m.getMnemonic(QStringLiteral("a.hex2")), 0x53);
    EXPECT_EQ(m.getMnemonic(QStringLiteral("a.hex4")), 0x53);
    // "123" would be valid hexadecimal, but three characters are refused by length, before any
    // parsing, and so without a warning. The same holds for the empty text.
    EXPECT_EQ(m.getMnemonic(QStringLiteral("a.three")), std::nullopt);
    EXPECT_EQ(m.getMnemonic(QStringLiteral("a.empty")), std::nullopt);
    EXPECT_TRUE(logLines().isEmpty());
    // Only hexadecimal digits count: a sign, a blank or a "0x" prefix is not hexadecimal.
    for (const char* key : {"a.nothex", "a.prefixed", "a.signed", "a.blank"}) {
        SCOPED_TRACE(key);
        testlog::appLog()->clear();
        // These texts have two or four characters, so they get as far as the parsing and fail
        // there, each with one logged exception.
        EXPECT_EQ(m.getMnemonic(QString::fromLatin1(key)), std::nullopt);
        ASSERT_EQ(logLines().size(), 1);
        EXPECT_TRUE(logLines().at(0).startsWith(QLatin1String("[WARNING] EXCEPTION WAS HANDLED\n")));
    }
    testlog::appLog()->clear();
    // The undefined text of a missing key must not be taken for a mnemonic; the result is empty,
    // with the usual warning.
    EXPECT_EQ(m.getMnemonic(QStringLiteral("a.missing")), std::nullopt);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("[WARNING] NO RESOURCE [a.missing]\n")});
}

// Modifiers may be joined by plus signs or blanks and written in lower case. Whatever does not
// give exactly one key stroke yields no value.
TEST_F(LocalizerTest, AcceleratorsParseOneKeyStroke)
{
    writeBundle(QStringLiteral("Accelerator.properties"), {
        {QStringLiteral("a.save"), QStringLiteral("Ctrl+S")},
        {QStringLiteral("a.open"), QStringLiteral("ctrl shift O")},
        {QStringLiteral("a.f5"), QStringLiteral("F5")},
        {QStringLiteral("a.bad"), QStringLiteral("Ctrl+Nonsense")},
        {QStringLiteral("a.two"), QStringLiteral("Ctrl+X, Ctrl+Y")},
        {QStringLiteral("a.empty"), QString("")},
    });
    const auto& a = rip::AcceleratorLocalizer::getInstance();
    EXPECT_EQ(a.getKeyStroke(QStringLiteral("a.save")), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(a.getKeyStroke(QStringLiteral("a.open")), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    EXPECT_EQ(a.getKeyStroke(QStringLiteral("a.f5")), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(a.getKeyStroke(QStringLiteral("a.bad")), std::nullopt);
    // Qt itself accepts this as a sequence of two strokes; it is refused because an accelerator is
    // a single one.
    EXPECT_EQ(a.getKeyStroke(QStringLiteral("a.two")), std::nullopt);
    EXPECT_EQ(a.getKeyStroke(QStringLiteral("a.empty")), std::nullopt);
    EXPECT_EQ(a.getKeyStroke(QStringLiteral("a.missing")), std::nullopt);
}

// Unlike the other localizers, getInstance creates nothing here and returns null until an object
// has been constructed.
TEST_F(LocalizerTest, ProductLocalizersExistOnlyWhenMade)
{
    EXPECT_EQ(rip::ProductLocalizer::getInstance(), nullptr);
    {
        writeBundle(QStringLiteral("ProductLiteral.properties"), {{QStringLiteral("p001"), QStringLiteral("Product")}});
        // The constructor makes the object the current instance, while the test keeps ownership of
        // it on the stack.
        rip::ProductLocalizer product(QStringLiteral("ProductLiteral"));
        ASSERT_EQ(rip::ProductLocalizer::getInstance(), &product);
        EXPECT_EQ(rip::ProductLocalizer::getInstance()->getString(QStringLiteral("p001")), QStringLiteral("Product"));
        // This only withdraws the pointer. It must not delete the object, which is destroyed at
        // the end of the block.
        rip::ProductLocalizer::disposeInstance();
        EXPECT_EQ(rip::ProductLocalizer::getInstance(), nullptr);
    }
    EXPECT_EQ(rip::ProductLocalizer::getInstance(), nullptr);
}

// The bundles shipped in resources/localize hold every key the foundation itself shows.
TEST_F(LocalizerTest, ShippedBundlesHoldTheFoundationsKeys)
{
    // Replaces the folder and vendor from SetUp. This works because no localizer has been made
    // since the disposal there.
    rip::FoundationEnv::setLocalizeDir(testlog::sourceLocalizeDir());
    rip::AppStat::getInstance().setVendor(QString());
    const auto& msg = rip::MsgLocalizer::getInstance();
    ASSERT_TRUE(msg.hasBundle());
    for (const char* key : {"EJ0_APP016_OUT_MEM", "AJ1_APP020_EXIT_AT_ONCE", "AJ1_APP021_EXIT_AFTER_JOB_EXEC",
                            "IJ1_APP000_EXIT", "AJ1_APP009_CANT_EXIT_HOT", "CJ0_MSC001_RETRY"})
        EXPECT_TRUE(msg.IsDefined(QString::fromLatin1(key))) << key;
    EXPECT_TRUE(msg.getFormatString(QStringLiteral("AJ1_APP020_EXIT_AT_ONCE"), QStringLiteral("P")).contains(QLatin1Char('P')));
    const auto& lit = rip::LiteralLocalizer::getInstance();
    for (const char* key : {"w800", "w801", "w802", "w803", "w804"})
        EXPECT_TRUE(lit.IsDefined(QString::fromLatin1(key))) << key;

    // Every message is a valid pattern; the digit after the kind letters is the number of
    // arguments, and formatting with that many leaves no placeholder behind.
    cmn::SortedProperties shipped;
    // Loaded separately from the localizer to obtain the list of keys to go through.
    shipped.loadFile(testlog::sourceLocalizeDir() + QStringLiteral("Message.properties"));
    // Keeps the loop below from passing on an empty or barely filled file.
    EXPECT_GT(shipped.size(), 400);
    testlog::appLog()->clear();
    for (const QString& key : shipped.keys()) {
        // Index 2 is the digit: for IJ1_APP000_EXIT it is 1.
        const int n = key.at(2).digitValue();
        QVariantList args;
        // At least two arguments are given, so that a message with digit 0 or 1 also has its
        // optional parts [{0}] and [{1}] filled. Surplus arguments do no harm.
        for (int i = 0; i < qMax(n, 2); ++i)
            args.append(QStringLiteral("A%1").arg(i));
        const QString text = msg.getFormatString(key, args);
        EXPECT_FALSE(text.startsWith(QLatin1String("w(~.~)w"))) << key.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('{'))) << key.toStdString() << ": " << text.toStdString();
    }
    // A failed lookup or pattern would have left a warning, so an empty log confirms the checks in
    // the loop.
    EXPECT_TRUE(testlog::appLog()->records().isEmpty());
}

// A key written twice in a shipped bundle shows whichever text the loader met last: each key
// stands once.
TEST_F(LocalizerTest, ShippedBundlesDefineEachKeyOnce)
{
    // The files are read line by line as text, since a loaded bundle holds one entry per key and
    // would hide the duplicate.
    const QDir dir(testlog::sourceLocalizeDir());
    const QStringList bundles = dir.entryList({QStringLiteral("*.properties")}, QDir::Files);
    ASSERT_FALSE(bundles.isEmpty());
    for (const QString& bundle : bundles) {
        QFile file(dir.filePath(bundle));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << bundle.toStdString();
        // Made anew for each file: the same key may stand in different bundles.
        QHash<QString, int> lineOf;
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QString text = QString::fromUtf8(file.readLine()).trimmed();
            const qsizetype eq = text.indexOf(QLatin1Char('='));
            // Skips blank lines, comments, and lines with no key before an equals sign. For "w800
            // = x" the sign is at index 5 and the key is "w800" after trimming.
            if (text.isEmpty() || text.startsWith(QLatin1Char('#')) || text.startsWith(QLatin1Char('!')) || eq <= 0)
                continue;
            const QString key = text.left(eq).trimmed();
            // Looked up before the insert below, which would overwrite the earlier line number and
            // may invalidate the iterator.
            const auto was = lineOf.constFind(key);
            EXPECT_EQ(was, lineOf.cend()) << bundle.toStdString() << ": " << key.toStdString() << " on lines "
                                          << (was != lineOf.cend() ? *was : 0) << " and " << line;
            lineOf.insert(key, line);
        }
    }
}

// The job lists show a name for every status a job can stand in, and for the power-off mark.
TEST_F(LocalizerTest, ShippedBundleNamesEveryJobStatus)
{
    using S = rip::JobStatLiteral;
    rip::FoundationEnv::setLocalizeDir(testlog::sourceLocalizeDir());
    rip::AppStat::getInstance().setVendor(QString());
    // The list is written by hand, so a new status is covered only once it is added here. The last
    // entry combines standby with the power-off mark.
    for (const qint32 status :
         {S::IDX_FAILED, S::IDX_CANCELING, S::IDX_CANCEL, S::IDX_SPOOL_WAIT, S::IDX_SPOOL_READ, S::IDX_SPOOL_EXEC,
          S::IDX_SPOOL_JPEG, S::IDX_JOB_STANDBY, S::IDX_JOB_EDIT, S::IDX_JOB_WAIT_RIP, S::IDX_JOB_WAIT_SEP,
          S::IDX_JOB_WAIT_PRN, S::IDX_JOB_WAIT_TILE, S::IDX_JOB_PRINTED, S::IDX_JOB_WAIT_CUT, S::IDX_EXEC_READ,
          S::IDX_EXEC_RENDER, S::IDX_EXEC_EDITSEP, S::IDX_EXEC_LAYOUT, S::IDX_EXEC_PRINT, S::IDX_EXEC_RIP_AND,
          S::IDX_EXEC_TILING, S::IDX_EXEC_REMOVE, S::IDX_EXEC_LAYER, S::IDX_EXEC_CUT_DATA, S::IDX_EXEC_CUT,
          S::getMixedIndex(S::IDX_JOB_STANDBY, S::IDX_JOB_WAIT_OFF)}) {
        const QString name = S::getStatusName(status);
        // The marker is searched for anywhere in the name, not just at its start, so that an
        // undefined piece inside a longer name is noticed too.
        EXPECT_FALSE(name.contains(QLatin1String("w(~.~)w"))) << status << ": " << name.toStdString();
    }
}
