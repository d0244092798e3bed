/*
 * Tests XmlEnv, the settings document of an installation, with a temporary folder in the place of
 * the installation. The fixture drops the singleton before and after each test and redirects the
 * process-wide sources XmlEnv asks for its folders and model data. Most tests get their document
 * from newEnv; the first one made after a dispose becomes the singleton and knows the install
 * folder, while later ones do not. Tests of loading and recovery write files into the folder first
 * and then check the document that comes back.
 */
#include "XmlTestDocuments.h"

#include "cmn/exception/StderrExceptionHandler.h"
#include "cmn/lang/InternalError.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlExceptionHandler.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace rip;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Each test gets its own fixture object and so its own empty installation folder.
class XmlEnvTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xmltest::registerTestClasses(); }

    // Sets up the process-wide state XmlEnv depends on. The old singleton goes first, because the
    // next document constructed is to become the instance and take its folder from the source
    // installed here.
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works without its
        // folder.
        ASSERT_TRUE(i_dir.isValid());
        i_root = i_dir.path();
        XmlEnv::disposeInstance();
        // The loggers stay quiet: these tests are about the document, not the logs.
        FoundationEnv::setEnvLoaded(false);
        // The source returns i_root as it is at the time of the call, so a test can empty it later
        // to imitate a missing installation. The lambda holds a pointer to the fixture and must be
        // replaced before the fixture is destroyed, which TearDown does. The counter shows how
        // often the folder was really asked for.
        XmlEnv::setInstallDirSource([this] {
            ++i_nRegistryReads;
            return i_root;
        });
        // Messages raised during a test go to this presenter. The one installed before is kept and
        // put back in TearDown.
        i_presenter = std::make_shared<ScriptedMsgPresenter>(1);
        i_old = MsgIssue::setPresenter(i_presenter);
    }
    // Also clears the Windows and model sources, which just a few tests set. Doing it here covers
    // a test that stops half-way through a failed ASSERT.
    void TearDown() override
    {
        XmlEnv::disposeInstance();
        XmlEnv::setInstallDirSource({});
        XmlEnv::setWindowsDirSource({});
        XmlEnv::setModelSource(nullptr);
        FoundationEnv::setEnvLoaded(std::nullopt);
        MsgIssue::setPresenter(i_old);
    }

    // Creates the document by its class name and returns null if that fails. The caller shares
    // ownership, so the document stays usable after disposeInstance; the round-trip test relies on
    // this.
    std::shared_ptr<XmlEnv> newEnv()
    {
        return std::dynamic_pointer_cast<XmlEnv>(AccessXml::newProperty(QStringLiteral("XmlEnv")));
    }
    QString envPath() const { return i_root + QStringLiteral("/Env/AppEnv.xml"); }

    // Deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir i_dir;
    // A copy of the path rather than a view of i_dir, so a test can blank it without losing the
    // folder.
    QString i_root;
    int i_nRegistryReads = 0;
    std::shared_ptr<ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<IfMsgPresenter> i_old;
};

// Sets every stored property to a value other than its default.
void setEverything(XmlEnv& e)
{
    // A property still at its default would not be written, so one missed here would be missing
    // from the name list in the round-trip test. Several tests also use this to make two documents
    // with equal content.
    e.setModelCode(QStringLiteral("0301"));
    e.setModelSubCode(QStringLiteral("02"));
    e.setModelInnerCode(QStringLiteral("05"));
    e.setModelName(QStringLiteral("Model X"));
    e.setModelInnerName(QStringLiteral("Inner X"));
    e.setOutputPort(65800002);
    e.setJobRootDirectory(QStringLiteral("/data/Work"));
    e.setDiskKeepGb(3);
    e.setLongEdgePreviewSize(600);
    e.setCpsiMemoryLevel(2);
    e.setCpsiMemoryUnit(40);
    e.setJobThreading(XmlEnv::IDX_JOB_THRD_LV1);
    e.setJobMaxPreRipParallel(2);
    e.setJobMaxRipParallel(3);
    e.setJobMaxPrintParallel(4);
    e.setCheckPrintOnline(true);
    e.setJobDeleteFlags(XmlEnv::FLG_JOB_DEL_SPL | XmlEnv::FLG_JOB_DEL_BIN);
    e.setRipPrintCreateCmyk(true);
    e.setRipPrintCreateBinary(true);
    e.setCalculateInkConsumption(true);
    // Differs from the default because the tests run in US English, where a new document uses
    // inches.
    e.setLengthUnit(XmlEnv::IDX_UNIT_LEN_MM);
    e.setTemperatureUnit(XmlEnv::IDX_UNIT_TMPR_K);
    e.setPrinterStatusInterval(30);
    e.setShowToolTip(false);
    e.setPrinterSendErrorRetryCounts(7);
    e.setPrinterSendErrorRetryInterval(1500);
    e.setConditionPrintFontSize(12);
    // The empty word checks that a set entry without text is stored and not dropped.
    e.setIgnoreHotDetectionWords(std::make_shared<XmlEnv::WordSet>(XmlEnv::WordSet{QStringLiteral("^~"), QString(QLatin1String(""))}));
    e.setPrinterPowerOffTimer(15);
    e.setRipNotifySleep(250);
}

} // namespace

// The first document takes the singleton role together with its path and install folder. Documents
// made later, by construction or by cloning, must not replace it.
TEST_F(XmlEnvTest, FirstConstructionBecomesTheSingletonLaterOnesStayBare)
{
    auto first = newEnv();
    ASSERT_TRUE(first);
    EXPECT_EQ(XmlEnv::getInstance(), first.get());
    EXPECT_EQ(first->getXmlPath(), envPath());
    EXPECT_EQ(first->queryInstallDir(), i_root);

    auto second = newEnv();
    ASSERT_TRUE(second);
    EXPECT_EQ(XmlEnv::getInstance(), first.get());
    EXPECT_TRUE(second->getXmlPath().isEmpty());
    EXPECT_TRUE(second->queryInstallDir().isEmpty());
    // Two documents were made but the folder was asked for once, so the second construction did
    // not consult the source.
    EXPECT_EQ(i_nRegistryReads, 1);

    auto clone = first->clone();
    EXPECT_EQ(XmlEnv::getInstance(), first.get());
    // The test still holds first at this point; disposing clears the singleton even though the
    // document itself lives on.
    XmlEnv::disposeInstance();
    EXPECT_EQ(XmlEnv::getInstance(), nullptr);
}

TEST_F(XmlEnvTest, MissingInstallDirIsAnInternalError)
{
    // The installed source reads i_root when called, so from here on it reports no install folder.
    i_root = QString();
    try {
        // Constructed directly so that the test sees the exception itself. FAIL is reached only if
        // the constructor does not throw.
        XmlEnv e;
        FAIL() << "constructed without an install folder";
    } catch (const cmn::InternalError& e) {
        EXPECT_EQ(e.text(), QString::fromLatin1(XmlEnv::NO_INSTALL_DIR));
    }
    cmn::StderrExceptionHandler& h = cmn::StderrExceptionHandler::getInstance();
    // initialize meets the same missing folder but answers false instead of throwing, and leaves
    // no singleton behind.
    EXPECT_FALSE(XmlEnv::initialize(h));
    EXPECT_EQ(XmlEnv::getInstance(), nullptr);
}

TEST_F(XmlEnvTest, FolderLayoutOfATemporaryInstallation)
{
    auto e = newEnv();
    ASSERT_TRUE(e);
    // Code and sub-code are joined into the model folder name used in the rows: "0102" and "01"
    // give "010201".
    e->setModelCode(QStringLiteral("0102"));
    e->setModelSubCode(QStringLiteral("01"));
    // The job root is moved away from the default, so the rows can tell folders below it from the
    // fixed "Jobs" in the prefixes.
    e->setJobRootDirectory(i_root + QStringLiteral("/Work"));
    const QString r = i_root;
    const QString w = i_root + QStringLiteral("/Work");
    struct Row {
        const char* what;
        QString got;
        QString expected;
    };
    // The rows show a few naming rules. Methods ending in "_" add a closing slash, and prefixes
    // are relative paths without the root. Printer numbers are padded to two digits, so 3 gives
    // "03" and 12 stays "12". The job kinds 0 to 3 give the folders Cl, Ap, Rp and Vx. Job
    // prefixes keep "Jobs" even though the real folders lie in Work, and the condition prefix uses
    // the model codes where the folder itself uses the printer number.
    const Row rows[] = {
        {"bin", e->queryBinDir(), r + "/Bin"},
        {"bin_", e->queryBinDir_(), r + "/Bin/"},
        {"driver", e->queryDriverDir(), r + "/Driver"},
        {"ppd", e->queryPpdDir_(), r + "/PPD/"},
        {"ppd desc", e->queryPpdDesc(), "PPD"},
        {"condition top", e->queryConditionTopDir(), r + "/Condition"},
        {"condition top prefix", e->queryConditionTopDirPrefix(), "Condition"},
        {"profile", e->queryProfileDir_(), r + "/Profile/"},
        {"profile cache", e->queryProfileCacheDir(), r + "/Profile/Cache"},
        {"input profile prefix", e->queryInputProfileDirPrefix(), "Profile/Input"},
        {"device profile", e->queryDeviceProfileDir(), r + "/Profile/Device"},
        {"adjust", e->queryAdjustRootDir(), r + "/Adjust"},
        {"colour adjust", e->queryColorAdjustDir(), r + "/Adjust/Color/010201"},
        {"colour adjust_", e->queryColorAdjustDir_(), r + "/Adjust/Color/010201/"},
        {"colour adjust prefix", e->queryColorAdjustDirPrefix(), "Adjust/Color/010201"},
        {"separation", e->querySeparationAdjustDir(), r + "/Adjust/Separation/010201"},
        {"separation prefix", e->qeurySeparationAdjustDirPrefix(), "Adjust/Separation/010201"},
        {"device adjust", e->queryDeviceAdjustDir(), r + "/Adjust/Device/010201"},
        {"print area", e->queryPrintAreaDirPrefix(), "Adjust/Area/010201"},
        {"replace", e->queryColorReplaceDir(), r + "/Adjust/Replace/010201"},
        {"special colour", e->querySpecialColorAdjustDir(), r + "/Adjust/SpecialColor/010201"},
        {"cut", e->queryCutDir_(), r + "/Adjust/Cut/010201/"},
        {"env", e->queryEnvDir(), r + "/Env"},
        {"env prefix", e->queryEnvDirPrefix(), "Env"},
        {"log_", e->queryAppLogDir_(), r + "/Log/"},
        {"localize_", e->queryLocalizeDir_(), r + "/Localize/"},
        {"sound", e->querySoundDir(), r + "/Wav"},
        {"image_", e->queryImageDir_(), r + "/Image/"},
        {"hot", e->queryHotRootDir(), r + "/Hot"},
        {"kiv_", e->queryKivRootDir_(), r + "/Kiv/"},
        {"backup", e->queryBackupDir(), r + "/Backup"},
        {"tmp_", e->queryTmpDir_(), r + "/Tmp/"},
        {"printer root", e->queryPrinterRootDir(), r + "/Printer"},
        {"collection", e->queryCollectionDir(), r + "/Collection"},
        {"vxl hot", e->getVxlHotDir(), r + "/Hot/VXL"},
        {"printer 3", e->queryPrinterDir(3), r + "/Printer/03"},
        {"printer 12", e->queryPrinterDir(12), r + "/Printer/12"},
        {"printer 3 env", e->queryPrinterEnvDir_(3), r + "/Printer/03/Env/"},
        {"condition root 3", e->queryConditionRootDir(3), r + "/Printer/03/Condition"},
        {"condition 3 Ap", e->queryConditionDir(3, 1), r + "/Printer/03/Condition/Ap"},
        {"condition root prefix", e->queryConditionRootDirPrefix(3), "Condition/010201"},
        {"condition prefix", e->queryConditionPrefix(3, 2), "Condition/010201/Rp"},
        {"default job root", e->getDefaultJobRootDir(), r + "/Jobs"},
        {"job root_", e->getJobRootDirectory_(), w + "/"},
        {"org_ Cl", e->getOrgDir_(0), w + "/Org/Cl/"},
        {"org prefix Cl", e->getOrgDirPrefix(0), "Jobs/Org/Cl"},
        {"org prefix", e->getOrgDirPrefix(), "Org"},
        {"layout Vx", e->getLayoutDir(3), w + "/Layout/Vx"},
        {"layout prefix", e->getLayoutDirPrefix(), "Layout"},
        {"layout prefix Rp", e->getLayoutDirPrefix(2), "Jobs/Layout/Rp"},
        {"history", e->getHistoryRootDir(), w + "/History"},
        {"history prefix", e->getHistoryRootDirPrefix(), "Jobs/History"},
        {"err Ap", e->getErrDir_(1), w + "/Err/Ap/"},
        {"err prefix Ap", e->getErrDirPrefix(1), "Jobs/Err/Ap"},
        {"env sub path", XmlEnv::getXmlSubPath(), "Env/AppEnv.xml"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.got, row.expected) << row.what;
    // The drive is the first character of the path in upper case. The job root lies below i_root,
    // so both paths begin with the same one.
    EXPECT_EQ(e->getJobDrive(), i_root.left(1).toUpper());
}

// The values a new document has before anything is loaded. They also fill the gaps when a stored
// document lacks a property, as the upgrade test shows.
TEST_F(XmlEnvTest, NewDocumentHasTheDocumentedDefaults)
{
    auto e = newEnv();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->get_VERSION(), QStringLiteral("2.01"));
    // Empty but not null: the code counts as present with no text, a difference the codec keeps in
    // the file.
    EXPECT_TRUE(e->getModelCode().isEmpty() && !e->getModelCode().isNull());
    EXPECT_EQ(e->getModelInnerCode(), QStringLiteral("00"));
    EXPECT_EQ(e->getOutputPort(), -1);
    EXPECT_TRUE(e->getJobRootDirectory().isEmpty() && !e->getJobRootDirectory().isNull());
    EXPECT_EQ(e->getDiskKeepGb(), 1);
    EXPECT_EQ(e->getLongEdgePreviewSize(), 428);
    EXPECT_EQ(e->getCpsiMemoryUnit(), 20);
    EXPECT_EQ(e->getJobThreading(), 2);
    EXPECT_EQ(e->getJobMaxRipParallel(), 1);
    EXPECT_EQ(e->getCheckPrintOnline(), false);
    EXPECT_EQ(e->getJobDeleteFlags(), 0);
    EXPECT_EQ(e->getLengthUnit(), XmlEnv::IDX_UNIT_LEN_INCH);   // the tests run in US English
    EXPECT_EQ(e->getPrinterStatusInterval(), 10);
    EXPECT_EQ(e->getShowToolTip(), true);
    EXPECT_EQ(e->getPrinterSendErrorRetryInterval(), 300);
    EXPECT_EQ(e->getPrinterPowerOffTimer(), 5);
    EXPECT_EQ(e->getRipNotifySleep(), 0);
    ASSERT_TRUE(e->getIgnoreHotDetectionWords());
    // The words are patterns. "^AI Temp" matches names that begin with that text, "\.tmp$" names
    // that end in ".tmp", and "^\." names that begin with a dot.
    EXPECT_EQ(*e->getIgnoreHotDetectionWords(),
              (XmlEnv::WordSet{QStringLiteral("^AI Temp"), QStringLiteral("\\.tmp$"), QStringLiteral("^\\.")}));

    const QLocale saved;
    // The default length unit depends on the default locale when the document is made: United
    // Kingdom gives millimetres, United States inches.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto uk = newEnv();
    // Restored straight after the construction, since the default locale belongs to the whole
    // process and later tests expect US English.
    QLocale::setDefault(saved);
    EXPECT_EQ(uk->getLengthUnit(), XmlEnv::IDX_UNIT_LEN_MM);
}

TEST_F(XmlEnvTest, EveryPropertyRoundTrips)
{
    auto e = newEnv();
    ASSERT_TRUE(e);
    setEverything(*e);
    // No path is passed, so the document is written to its own path. That is envPath() because
    // this document is the singleton.
    ASSERT_TRUE(e->savePrinterProperty());
    const QByteArray bytes = readFile(envPath());

    QStringList written;
    const QRegularExpression re(QStringLiteral("<property name=\"([^\"]+)\""));
    // Takes the names from the raw file in the order they were written, without help from the
    // decoder.
    for (auto it = re.globalMatch(QString::fromUtf8(bytes)); it.hasNext();) written.append(it.next().captured(1));
    QStringList all = {
        "_VERSION", "modelCode", "modelSubCode", "modelInnerCode", "modelName", "modelInnerName",
        "outputPort", "jobRootDirectory", "diskKeepGb", "longEdgePreviewSize", "cpsiMemoryLevel",
        "cpsiMemoryUnit", "jobThreading", "jobMaxPreRipParallel", "jobMaxRipParallel",
        "jobMaxPrintParallel", "checkPrintOnline", "jobDeleteFlags", "ripPrintCreateCmyk",
        "ripPrintCreateBinary", "calculateInkConsumption", "lengthUnit", "temperatureUnit",
        "printerStatusInterval", "showToolTip", "printerSendErrorRetryCounts",
        "printerSendErrorRetryInterval", "conditionPrintFontSize", "ignoreHotDetectionWords",
        "printerPowerOffTimer", "ripNotifySleep"};
    // QStringList sorts by character code, which puts "_VERSION" before the lower-case names.
    // Comparing with this list checks the order in the file as well as its completeness.
    all.sort();
    EXPECT_EQ(written, all);

    // Frees the singleton role, so the loaded document is constructed as a first one. The test's
    // own pointer keeps e alive for the comparison.
    XmlEnv::disposeInstance();
    auto back = std::dynamic_pointer_cast<XmlEnv>(AccessXml::loadProperty(envPath()));
    ASSERT_TRUE(back);
    EXPECT_TRUE(e->equals(back.get()));
    EXPECT_EQ(back->getOutputPort(), 65800002);
    // The two flags set in setEverything combine to 10, binary 1010; both bits must come back.
    EXPECT_EQ(back->getJobDeleteFlags(), 10);
    EXPECT_EQ(back->getShowToolTip(), false);
    EXPECT_EQ(back->getIgnoreHotDetectionWords()->count(QString(QLatin1String(""))), 1u);
    EXPECT_EQ(back->getModelInnerName(), QStringLiteral("Inner X"));
}

TEST_F(XmlEnvTest, CloneCopyAndEquals)
{
    // This document becomes the singleton, so it has an install folder that the later ones lack.
    auto e = newEnv();
    setEverything(*e);
    auto c = std::dynamic_pointer_cast<XmlEnv>(e->clone());
    ASSERT_TRUE(c);
    EXPECT_TRUE(e->equals(c.get()));
    // A clone gets its own word set. The insert below therefore changes the clone alone and makes
    // the two documents differ.
    EXPECT_NE(c->getIgnoreHotDetectionWords().get(), e->getIgnoreHotDetectionWords().get());
    c->getIgnoreHotDetectionWords()->insert(QStringLiteral("new"));
    EXPECT_FALSE(e->equals(c.get()));

    auto bare = newEnv();
    // Unlike clone, copy shares the word set with its source, so a word added through one document
    // would show in both. It also carries over the install folder, which bare did not have before.
    e->copy(bare.get());
    EXPECT_TRUE(e->equals(bare.get()));
    EXPECT_EQ(bare->getIgnoreHotDetectionWords().get(), e->getIgnoreHotDetectionWords().get());
    EXPECT_EQ(bare->queryInstallDir(), i_root);

    auto other = newEnv();
    setEverything(*other);
    EXPECT_TRUE(e->equals(other.get()));   // the install folder is not compared
    // An absent value is not the same as a number, so clearing a single property is enough to make
    // the documents differ.
    other->setRipNotifySleep(std::nullopt);
    EXPECT_FALSE(e->equals(other.get()));
}

TEST_F(XmlEnvTest, OldDocumentGetsPatternIgnoreWords)
{
    // An old document stores plain words. Loading turns "AI Temp" into "^AI Temp" and ".tmp" into
    // "\.tmp$", keeps "thumbs.db" as it is, and adds "^\.", which has no counterpart in the old
    // list.
    const QByteArray old =
        "<tovra-xml version=\"1.0\"><object class=\"zorvik.rip.properties.XmlEnv\">"
        "<property name=\"_VERSION\"><string>1.05</string></property>"
        "<property name=\"ignoreHotDetectionWords\"><list><string>AI Temp</string><string>.tmp</string>"
        "<string>thumbs.db</string></list></property>"
        "<property name=\"diskKeepGb\"><int>4</int></property>"
        "</object></tovra-xml>";
    ASSERT_TRUE(writeFile(envPath(), old));
    auto e = std::dynamic_pointer_cast<XmlEnv>(AccessXml::loadProperty(envPath()));
    ASSERT_TRUE(e);
    EXPECT_EQ(*e->getIgnoreHotDetectionWords(),
              (XmlEnv::WordSet{QStringLiteral("^AI Temp"), QStringLiteral("^\\."), QStringLiteral("\\.tmp$"),
                               QStringLiteral("thumbs.db")}));
    // The document now carries the current version, while getPreVersion still tells which version
    // the file had.
    EXPECT_EQ(e->get_VERSION(), QStringLiteral("2.01"));
    EXPECT_EQ(e->getPreVersion(), QStringLiteral("1.05"));
    // The stored 4 must survive the upgrade, whereas the printer status interval, missing from the
    // file, gets its default of 10.
    EXPECT_EQ(e->getDiskKeepGb(), 4);
    EXPECT_EQ(e->getPrinterStatusInterval(), 10);
    EXPECT_NE(readFile(envPath()), old);   // saved again

    // Without a set there is nothing to convert; the document is completed with the defaults.
    const QByteArray noSet =
        "<tovra-xml version=\"1.0\"><object class=\"zorvik.rip.properties.XmlEnv\">"
        "<property name=\"_VERSION\"><string>1.05</string></property></object></tovra-xml>";
    const QString p2 = i_root + QStringLiteral("/Other.xml");
    ASSERT_TRUE(writeFile(p2, noSet));
    auto f = std::dynamic_pointer_cast<XmlEnv>(AccessXml::loadProperty(p2));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->get_VERSION(), QStringLiteral("2.01"));
    ASSERT_TRUE(f->getIgnoreHotDetectionWords());
    // These are the three default words, filled in because the file had no set.
    EXPECT_EQ(f->getIgnoreHotDetectionWords()->size(), 3u);
    EXPECT_EQ(f->getLengthUnit(), XmlEnv::IDX_UNIT_LEN_INCH);
}

TEST_F(XmlEnvTest, InitializeCreatesLoadsAndRecovers)
{
    cmn::StderrExceptionHandler& h = cmn::StderrExceptionHandler::getInstance();
    // A new installation: a document with defaults is created and saved, Log and Tmp made.
    ASSERT_TRUE(XmlEnv::initialize(h));
    ASSERT_TRUE(XmlEnv::getInstance());
    EXPECT_TRUE(QFileInfo::exists(envPath()));
    EXPECT_TRUE(QFileInfo(i_root + QStringLiteral("/Log")).isDir());
    EXPECT_TRUE(QFileInfo(i_root + QStringLiteral("/Tmp")).isDir());
    // The value 9 marks this document in the steps below. The default is 1, so a later 9 proves
    // that stored data was read and a 1 that a new document was made.
    XmlEnv::getInstance()->setDiskKeepGb(9);
    ASSERT_TRUE(XmlEnv::getInstance()->saveProperty());

    // Start again: the stored document is loaded and is the singleton.
    ASSERT_TRUE(XmlEnv::initialize(h));
    ASSERT_TRUE(XmlEnv::getInstance());
    EXPECT_EQ(XmlEnv::getInstance()->getDiskKeepGb(), 9);
    EXPECT_EQ(XmlEnv::getInstance()->queryInstallDir(), i_root);
    EXPECT_EQ(XmlEnv::getSharedInstance().get(), XmlEnv::getInstance());
    const QByteArray good = readFile(envPath());

    // Both the file and its backup damaged: the copy in Backup is used.
    ASSERT_TRUE(writeFile(i_root + QStringLiteral("/Backup/AppEnv.xml"), good));
    // The backup beside the file has to be damaged as well; a readable one could supply the 9 and
    // hide whether the copy in Backup was used.
    ASSERT_TRUE(writeFile(envPath(), "damaged"));
    ASSERT_TRUE(writeFile(envPath() + QStringLiteral(".bak"), "damaged"));
    ASSERT_TRUE(XmlEnv::initialize(h));
    EXPECT_EQ(XmlEnv::getInstance()->getDiskKeepGb(), 9);

    // Nothing readable anywhere: a fresh document with defaults.
    QFile::remove(i_root + QStringLiteral("/Backup/AppEnv.xml"));
    // The file and its ".bak" are damaged again, because the recovery before may have written good
    // ones.
    ASSERT_TRUE(writeFile(envPath(), "damaged"));
    ASSERT_TRUE(writeFile(envPath() + QStringLiteral(".bak"), "damaged"));
    ASSERT_TRUE(XmlEnv::initialize(h));
    EXPECT_EQ(XmlEnv::getInstance()->getDiskKeepGb(), 1);
    // The new document must also have replaced the damaged file on disk, so that the next start
    // can read it.
    EXPECT_TRUE(AccessXml::decodeFile(envPath()));
}

TEST_F(XmlEnvTest, EngineQueries)
{
    auto e = newEnv();
    // These queries answer with 0 or 1 instead of a bool, and a new document has the options
    // switched off.
    EXPECT_EQ(e->queryCalculateInkConsumption(), 0);
    e->setCalculateInkConsumption(true);
    EXPECT_EQ(e->queryCalculateInkConsumption(), 1);
    EXPECT_EQ(e->queryRipAndPrintCmykFileCreate(), 0);
    e->setRipPrintCreateBinary(true);
    EXPECT_EQ(e->queryRipAndPrintBinaryFileCreate(), 1);
    EXPECT_EQ(e->queryPpdFileName(), QStringLiteral("ZVQN3EN.PPD"));
    EXPECT_EQ(e->queryPortMonitorName(), QStringLiteral("ZVK QNP Port"));
    EXPECT_EQ(e->getPortMonitorFileName(), QStringLiteral("QnpMon.dll"));
    EXPECT_EQ(e->queryPortMonitorUiFileName(), QStringLiteral("QnpMonUi.dll"));
    e->setModelCode(QStringLiteral("0301"));
    e->setModelSubCode(QStringLiteral("02"));
    EXPECT_EQ(e->queryModelCodes(), QStringLiteral("030102"));
    // The default of 1 GB is counted in binary units: 1 << 30 is 1073741824 bytes.
    EXPECT_EQ(e->queryDiskKeepByte(), 1073741824LL);
    // From 2 GB on the result no longer fits a signed 32-bit integer, whose largest value is
    // 2147483647. Here 3 GB gives 3221225472, and 4000 GB below gives 4294967296000.
    e->setDiskKeepGb(3);
    EXPECT_EQ(e->queryDiskKeepByte(), 3LL << 30);
    e->setDiskKeepGb(4000);
    EXPECT_EQ(e->queryDiskKeepByte(), 4000LL << 30);   // widened before the shift
    EXPECT_EQ(e->queryPrinterSendErrorRetryCounts(), 3);
    EXPECT_EQ(e->queryOutputPort(), -1);
    EXPECT_EQ(e->queryInstallDir_(), i_root + QStringLiteral("/"));

    // Model attributes come from printer management; without it the typed defaults.
    EXPECT_FALSE(e->queryBooleanModelAttribute(QStringLiteral("F_Cutting")));
    // No model source is installed yet, so the answer is zero and not an error.
    EXPECT_EQ(e->queryMaxHeadsetCount(), 0);
    class Models final : public XmlEnv::ModelSource {
    public:
        QString seen;
        // Records the codes and the key joined together, which lets the test check what was passed
        // and in which order.
        bool getBoolean(bool plotter, const QString& c, const QString& s, const QString& k) override
        { seen = c + s + k; return !plotter; }
        qint32 getInteger(bool plotter, const QString&, const QString&, const QString&) override { return plotter ? 2 : 1; }
        float getFloat(bool, const QString&, const QString&, const QString&) override { return 1.5f; }
        double getDouble(bool, const QString&, const QString&, const QString&) override { return 2.5; }
        // True for the inner code "00", the default of a new document, so the query succeeds only
        // if that code is passed on.
        bool getHighSpeedImageProcrssing(const QString&, const QString&, const QString& inner) override
        { return inner == QLatin1String("00"); }
        qint32 getMaxHeadsetCount(const QString&, const QString&, const QString&) override { return 8; }
    };
    auto models = std::make_shared<Models>();
    // The document was made before this source was set and still uses it, so the source is looked
    // up when a query is made.
    XmlEnv::setModelSource(models);
    EXPECT_TRUE(e->queryBooleanModelAttribute(QStringLiteral("F_Cutting")));
    EXPECT_EQ(models->seen, QStringLiteral("030102F_Cutting"));
    EXPECT_FALSE(e->queryBooleanPlotterModelAttribute(QStringLiteral("x")));
    EXPECT_EQ(e->queryIntegerPlotterModelAttribute(QStringLiteral("x")), 2);
    EXPECT_EQ(e->queryDoubleModelAttribute(QStringLiteral("x")), 2.5);
    EXPECT_TRUE(e->queryHighSpeedImageProcrssing());
    EXPECT_EQ(e->queryMaxHeadsetCount(), 8);
}

TEST_F(XmlEnvTest, WindowsFoldersComeFromTheNativeBinding)
{
    // Without a Windows folder the queries return null. Appending to the empty answer would give a
    // wrong path such as "/system32".
    XmlEnv::setWindowsDirSource([] { return QString(); });
    auto e = newEnv();
    EXPECT_TRUE(e->getSystem32Directory().isNull());
    EXPECT_TRUE(e->getMediaDirectory_().isNull());

    XmlEnv::setWindowsDirSource([] { return QStringLiteral("/win"); });
    // This document is not the singleton and has no install folder, yet it knows the Windows
    // folders: they come from their own source.
    auto f = newEnv();
    EXPECT_EQ(f->getSystem32Directory(), QStringLiteral("/win/system32"));
    EXPECT_EQ(f->getDriversDirectory_(), QStringLiteral("/win/system32/drivers/"));
    EXPECT_EQ(f->getSpoolDriverDirectory(), QStringLiteral("/win/system32/spool/drivers/w32x86/3"));
    EXPECT_EQ(f->getMediaDirectory(), QStringLiteral("/win/Media"));
}

TEST_F(XmlEnvTest, ChangeModelCopiesThePrintersModel)
{
    // A local class without a base class but with the five getters. changeModel accepts it, so it
    // asks for those methods and not for a certain printer type.
    struct Printer {
        QString getCode() const { return QStringLiteral("0501"); }
        QString getSubCode() const { return QStringLiteral("03"); }
        QString getInnerCode() const { return QStringLiteral("02"); }
        QString getModel() const { return QStringLiteral("Roll 5"); }
        QString getInnerModel() const { return QStringLiteral("Roll 5 W"); }
    };
    auto e = newEnv();
    e->changeModel(Printer());
    EXPECT_EQ(e->queryModelCodes(), QStringLiteral("050103"));
    EXPECT_EQ(e->queryModelInnerCode(), QStringLiteral("02"));
    EXPECT_EQ(e->getModelName(), QStringLiteral("Roll 5"));
    EXPECT_EQ(e->getModelInnerName(), QStringLiteral("Roll 5 W"));
    // Port and saving are also reached through the interface. The reference points to the same
    // document, so the port set through it shows in e, and saving writes the singleton's file.
    IfPrinterProperty& p = *e;
    p.setOutputPort(12840000);
    EXPECT_EQ(e->queryOutputPort(), 12840000);
    EXPECT_TRUE(p.savePrinterProperty());
    EXPECT_TRUE(QFileInfo::exists(envPath()));
}
