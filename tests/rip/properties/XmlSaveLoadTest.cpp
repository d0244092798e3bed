#include "XmlTestDocuments.h"

#include "cmn/lang/BOOLEAN.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlExceptionHandler.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace rip;
using namespace xmltest;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

class XmlSaveLoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerTestClasses(); }

    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        i_presenter = std::make_shared<ScriptedMsgPresenter>(1);
        i_old = MsgIssue::setPresenter(i_presenter);
    }
    void TearDown() override { MsgIssue::setPresenter(i_old); }

    QString path(const QString& name) const { return i_dir.filePath(name); }
    static QString bak(const QString& p) { return p + QStringLiteral(".bak"); }

    static XmlSample sample()
    {
        XmlSample d;
        d.setDefaults();
        d.i_sTitle = QStringLiteral("first");
        d.i_ptOrigin = cmn::PtDouble(1, 2);
        d.i_lsNames = {QStringLiteral("a"), QStringLiteral("b")};
        d.i_dRatio = std::numeric_limits<double>::quiet_NaN();
        return d;
    }

    static std::shared_ptr<XmlSample> load(const QString& p)
    {
        return std::dynamic_pointer_cast<XmlSample>(AccessXml::loadProperty(p));
    }

    // Texts of the messages (not questions) of a kind shown so far.
    QStringList shown(MsgKind kind) const
    {
        QStringList l;
        for (const auto& e : i_presenter->messages())
            if (e.kind == kind) l.append(e.text);
        return l;
    }
    static bool anyContains(const QStringList& l, const char* key)
    {
        for (const QString& s : l)
            if (s.contains(QLatin1String(key))) return true;
        return false;
    }

    QByteArray fileWithVersion(const char* version, const QByteArray& cls = "XmlSample")
    {
        QByteArray v = version ? QByteArray("<property name=\"_VERSION\"><string>") + version + "</string></property>"
                               : QByteArray();
        return "<?xml version=\"1.0\"?><tovra-xml version=\"1.0\"><object class=\"zorvik.rip.properties." + cls +
               "\">" + v + "<property name=\"title\"><string>kept</string></property></object></tovra-xml>";
    }

    QTemporaryDir i_dir;
    std::shared_ptr<ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<IfMsgPresenter> i_old;
};

} // namespace

TEST_F(XmlSaveLoadTest, SaveCreatesTheFolderAndLeavesABackupEqualToTheFile)
{
    const QString p = path(QStringLiteral("a/b/doc.xml"));
    XmlSample d = sample();
    ASSERT_TRUE(d.saveProperty(p));
    EXPECT_EQ(readFile(p), readFile(bak(p)));

    d.i_sTitle = QStringLiteral("second");
    ASSERT_TRUE(d.saveProperty(p));
    EXPECT_EQ(readFile(p), readFile(bak(p)));
    auto back = load(p);
    ASSERT_TRUE(back);
    EXPECT_TRUE(d.equals(back.get()));
    EXPECT_TRUE(i_presenter->entries().isEmpty());
}

// The backup is written only when it would differ from the file: a save of an unchanged
// document over a backup that holds it leaves the backup file alone; a changed document, or a
// backup someone changed, is written anew. Either way the backup ends equal to the file.
TEST_F(XmlSaveLoadTest, SaveWritesTheBackupOnlyWhenItWouldDiffer)
{
    const auto inode = [](const QString& p) {
        struct stat st {};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? qint64(st.st_ino) : qint64(-1);
    };
    struct Case {
        const char* name;
        bool changeDocument;
        bool spoilBackup;
        bool backupWritten;
    };
    const Case cases[] = {
        {"unchanged document", false, false, false},
        {"changed document", true, false, true},
        {"unchanged document, backup changed by hand", false, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = path(QStringLiteral("doc%1.xml").arg(++n));
        XmlSample d = sample();
        ASSERT_TRUE(d.saveProperty(p));
        if (c.spoilBackup) { ASSERT_TRUE(writeFile(bak(p), "stale")); }
        const qint64 before = inode(bak(p));
        if (c.changeDocument) d.i_sTitle = QStringLiteral("changed");
        ASSERT_TRUE(d.saveProperty(p));
        EXPECT_EQ(readFile(bak(p)), readFile(p));
        EXPECT_EQ(inode(bak(p)) != before, c.backupWritten);
        auto back = load(p);
        ASSERT_TRUE(back);
        EXPECT_TRUE(d.equals(back.get()));
    }
}

TEST_F(XmlSaveLoadTest, SaveToNullPathFailsWithTheSaveWarning)
{
    XmlSample d = sample();
    EXPECT_FALSE(d.saveProperty(QString()));
    EXPECT_TRUE(anyContains(shown(MsgKind::Warning), AbXmlProperty::MSG_SAVE));
}

// A backup that cannot be written fails the save before the file is touched.
TEST_F(XmlSaveLoadTest, FailedBackupFailsTheSaveAndKeepsTheFile)
{
    const QString p = path(QStringLiteral("doc.xml"));
    XmlSample d = sample();
    ASSERT_TRUE(d.saveProperty(p));
    const QByteArray before = readFile(p);
    QFile::remove(bak(p));
    ASSERT_TRUE(QDir().mkpath(bak(p)));   // the backup cannot be written over a folder

    d.i_sTitle = QStringLiteral("changed");
    EXPECT_FALSE(d.saveProperty(p));
    EXPECT_EQ(readFile(p), before);
    EXPECT_TRUE(anyContains(shown(MsgKind::Warning), AbXmlProperty::MSG_SAVE));
}

// What a save answers is what is on disk: once the new document is in place and reads back
// equal, a backup refresh that no longer fits leaves the save successful (the backup holds the
// previous document until the next load refreshes it); a backup that fails before the write
// fails the save with the old file kept.
TEST_F(XmlSaveLoadTest, SaveAnswersWhatIsOnDiskWhenTheBackupNoLongerFits)
{
    const QString p = path(QStringLiteral("full.xml"));
    XmlBackupLimited d;
    d.setDefaults();
    d.i_nCount = 1;
    ASSERT_TRUE(d.saveProperty(p));
    const QByteArray first = readFile(p);

    struct Case { int backupsLeft; bool saved; };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        i_presenter->clear();
        d.i_nCount = *d.i_nCount + 1;
        XmlBackupLimited::backupsLeft = c.backupsLeft;
        const bool saved = d.saveProperty(p);
        XmlBackupLimited::backupsLeft = -1;
        EXPECT_EQ(saved, c.saved) << c.backupsLeft;
        auto onDisk = std::dynamic_pointer_cast<XmlBackupLimited>(AccessXml::decodeFile(p));
        ASSERT_TRUE(onDisk);
        EXPECT_EQ(onDisk->equals(&d), c.saved) << c.backupsLeft;
        EXPECT_EQ(anyContains(shown(MsgKind::Warning), AbXmlProperty::MSG_SAVE), !c.saved) << c.backupsLeft;
        EXPECT_EQ(readFile(bak(p)), first) << c.backupsLeft;   // the previous document either way
    }
    // The next load brings the backup up to date.
    ASSERT_TRUE(AccessXml::loadProperty(p));
    EXPECT_EQ(readFile(bak(p)), readFile(p));
}

// Only a regular file of a document's size is read: a named pipe nobody writes to (which would
// block the loader, holding the XML lock and with it every other load and save) or a huge file
// fails at once like a damaged file, and the backup is used.
TEST_F(XmlSaveLoadTest, PipeOrHugeFileInPlaceOfADocumentFailsAtOnce)
{
    const XmlSample good = sample();
    struct Case {
        const char* what;
        std::function<bool(const QString&)> put;
    };
    const Case cases[] = {
        {"named pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"huge file",   // the document itself, with blanks after it beyond the limit
         [&good](const QString& p) {
             QByteArray bytes = XmlCodec::encode(good, XmlExceptionHandler::getInstance());
             bytes.append(QByteArray(AccessXml::MAX_FILE_SIZE + 1 - bytes.size(), ' '));
             return writeFile(p, bytes);
         }},
    };
    for (const Case& c : cases) {
        const QString p = path(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('_')) + ".xml");
        XmlSample d = good;
        ASSERT_TRUE(d.saveProperty(p));
        ASSERT_TRUE(QFile::remove(p));
        ASSERT_TRUE(c.put(p)) << c.what;
        i_presenter->clear();

        auto loading = std::async(std::launch::async, [p] { return load(p); });
        const bool returned = loading.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        EXPECT_TRUE(returned) << c.what;
        if (!returned) {
            // Let the blocked open of the pipe go on, with a document in its place.
            const int w = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_NONBLOCK);
            QFile::remove(p);
            QFile::copy(bak(p), p);
            if (w >= 0) ::close(w);
        }
        auto loaded = loading.get();
        ASSERT_TRUE(loaded) << c.what;
        EXPECT_TRUE(loaded->equals(&good)) << c.what;
        EXPECT_TRUE(anyContains(shown(MsgKind::Info), AbXmlProperty::MSG_RECOVER)) << c.what;
    }
}

TEST_F(XmlSaveLoadTest, TenFailedEncodesAskTheOperatorUntilNo)
{
    const QString p = path(QStringLiteral("faulty.xml"));
    XmlFaulty d;
    d.setDefaults();
    XmlFaulty::failuresLeft = 1000000;
    i_presenter->addAnswers({0, -1, 1});   // yes, closed (counts as yes), no
    EXPECT_FALSE(d.saveProperty(p));
    XmlFaulty::failuresLeft = 0;
    const auto q = i_presenter->questions();
    ASSERT_EQ(q.size(), 3);
    EXPECT_TRUE(q[0].text.contains(QLatin1String(AbXmlProperty::MSG_SAVE)));
    EXPECT_TRUE(q[0].text.contains(QLatin1String(AbXmlProperty::MSG_RETRY)));
    EXPECT_TRUE(anyContains(shown(MsgKind::Warning), AbXmlProperty::MSG_SAVE));
    EXPECT_FALSE(QFileInfo::exists(p));   // nothing half-written is left
}

TEST_F(XmlSaveLoadTest, EncodeThatRecoversAfterTheQuestionSaves)
{
    const QString p = path(QStringLiteral("faulty.xml"));
    XmlFaulty d;
    d.setDefaults();
    XmlFaulty::failuresLeft = 11;   // ten failed attempts, then the eleventh read fails too
    i_presenter->addAnswers({0});
    EXPECT_TRUE(d.saveProperty(p));
    XmlFaulty::failuresLeft = 0;
    EXPECT_EQ(i_presenter->questions().size(), 1);
    EXPECT_EQ(readFile(p), readFile(bak(p)));
}

// The operator is asked once ten encodes in a row have failed, not before.
TEST_F(XmlSaveLoadTest, TheOperatorIsAskedAtTheTenthFailedEncode)
{
    const std::pair<int, int> cases[] = {{9, 0}, {10, 1}};   // failed encodes, questions
    for (const auto& [failures, questions] : cases) {
        SCOPED_TRACE(failures);
        const QString p = path(QStringLiteral("faulty%1.xml").arg(failures));
        XmlFaulty d;
        d.setDefaults();
        i_presenter->clear();
        i_presenter->addAnswers({0});
        XmlFaulty::failuresLeft = failures;
        EXPECT_TRUE(d.saveProperty(p));
        XmlFaulty::failuresLeft = 0;
        EXPECT_EQ(i_presenter->questions().size(), questions);
    }
}

TEST_F(XmlSaveLoadTest, ReadBackThatDiffersRestoresTheBackup)
{
    const QString p = path(QStringLiteral("drift.xml"));
    XmlDrifting d;
    d.setDefaults();
    // No previous file: the unverified file is removed.
    d.i_nValue = 1;
    EXPECT_FALSE(d.saveProperty(p));
    EXPECT_FALSE(QFileInfo::exists(p));

    // A previous good file comes back from its backup.
    const QByteArray good =
        "<tovra-xml version=\"1.0\"><object class=\"zorvik.rip.properties.XmlDrifting\"/></tovra-xml>";
    ASSERT_TRUE(writeFile(p, good));
    d.i_nValue = 9;
    EXPECT_FALSE(d.saveProperty(p));
    EXPECT_EQ(readFile(p), good);
    EXPECT_EQ(readFile(bak(p)), good);
}

TEST_F(XmlSaveLoadTest, MissingFileIsRestoredSilentlyFromItsBackup)
{
    const QString p = path(QStringLiteral("doc.xml"));
    XmlSample d = sample();
    ASSERT_TRUE(d.saveProperty(p));
    QFile::remove(p);
    cmn::BOOLEAN exists;
    auto back = load(p);
    ASSERT_TRUE(back);
    EXPECT_TRUE(d.equals(back.get()));
    EXPECT_TRUE(QFileInfo::exists(p));
    EXPECT_TRUE(i_presenter->entries().isEmpty());
}

TEST_F(XmlSaveLoadTest, UnreadableFileIsReplacedByItsBackupAndReported)
{
    const QString p = path(QStringLiteral("doc.xml"));
    XmlSample d = sample();
    ASSERT_TRUE(d.saveProperty(p));
    ASSERT_TRUE(writeFile(p, readFile(p).left(40)));
    auto back = load(p);
    ASSERT_TRUE(back);
    EXPECT_TRUE(d.equals(back.get()));
    EXPECT_EQ(readFile(p), readFile(bak(p)));
    EXPECT_TRUE(anyContains(shown(MsgKind::Info), AbXmlProperty::MSG_RECOVER));
    EXPECT_TRUE(i_presenter->questions().isEmpty());
}

TEST_F(XmlSaveLoadTest, UnreadableFileAndBackupFailTheLoad)
{
    const QString p = path(QStringLiteral("doc.xml"));
    ASSERT_TRUE(writeFile(p, "<tovra-xml"));
    ASSERT_TRUE(writeFile(bak(p), "garbage"));
    EXPECT_FALSE(load(p));
    EXPECT_TRUE(anyContains(shown(MsgKind::Warning), AbXmlProperty::MSG_READ));
    EXPECT_FALSE(anyContains(shown(MsgKind::Info), AbXmlProperty::MSG_RECOVER));
}

TEST_F(XmlSaveLoadTest, UnreadableFileWithoutBackupAsksTheOperator)
{
    const QString p = path(QStringLiteral("doc.xml"));
    ASSERT_TRUE(writeFile(p, "<tovra-xml"));
    i_presenter->addAnswers({0, 1});   // try again, then give up
    EXPECT_FALSE(load(p));
    const auto q = i_presenter->questions();
    ASSERT_EQ(q.size(), 2);
    EXPECT_TRUE(q[0].text.contains(QLatin1String(AbXmlProperty::MSG_READ)));
    EXPECT_TRUE(q[0].text.contains(QLatin1String(AbXmlProperty::MSG_RETRY)));
    EXPECT_TRUE(anyContains(shown(MsgKind::Warning), AbXmlProperty::MSG_READ));
}

TEST_F(XmlSaveLoadTest, OperatorRetryFindsTheRepairedFile)
{
    const QString p = path(QStringLiteral("doc.xml"));
    ASSERT_TRUE(writeFile(p, "<tovra-xml"));
    // A presenter that repairs the file while the question is open, then answers yes.
    class Repairing final : public IfMsgPresenter {
    public:
        QString file;
        QByteArray good;
        int asked = 0;
        void showMessage(QWidget*, const QString&, MsgKind, const QString&) override {}
        int showConfirm(QWidget*, const QString&, MsgKind, const QString&) override
        {
            ++asked;
            writeFile(file, good);
            return 0;
        }
    };
    auto r = std::make_shared<Repairing>();
    r->file = p;
    r->good = fileWithVersion("2.00");
    MsgIssue::setPresenter(r);
    auto back = load(p);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->i_sTitle, QStringLiteral("kept"));
    EXPECT_EQ(r->asked, 1);
}

// The decoder's outcome for bad files, as the loader reports it.
TEST_F(XmlSaveLoadTest, MalformedFilesTable)
{
    const QByteArray head = "<tovra-xml version=\"1.0\"><object class=\"zorvik.rip.properties.XmlSample\">"
                            "<property name=\"_VERSION\"><string>2.00</string></property>";
    const QByteArray end = "</object></tovra-xml>";
    struct Row {
        const char* what;
        QByteArray bytes;
        bool loads;
    };
    const Row rows[] = {
        {"truncated", head.left(50), false},
        {"wrong value type", head + "<property name=\"pages\"><double>2.5</double></property>" + end, true},
        {"unknown class", "<tovra-xml version=\"1.0\"><object class=\"zorvik.rip.properties.Nope\"/></tovra-xml>", false},
        {"unknown property", head + "<property name=\"gone\"><int>1</int></property>" + end, true},
        {"huge number", head + "<property name=\"size\"><long>99999999999999999999</long></property>" + end, false},
        {"empty string", head + "<property name=\"title\"><string/></property>" + end, true},
        {"not a document", "<tovra-xml version=\"1.0\"><object class=\"zorvik.cmn.math.RectDouble\"/></tovra-xml>", false},
    };
    for (const Row& r : rows) {
        i_presenter->clear();
        const QString p = path(QString::fromLatin1(r.what).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".xml"));
        ASSERT_TRUE(writeFile(p, r.bytes));
        auto d = load(p);
        EXPECT_EQ(d != nullptr, r.loads) << r.what;
        EXPECT_EQ(anyContains(shown(MsgKind::Warning), AbXmlProperty::MSG_READ), !r.loads) << r.what;
        if (d) {
            EXPECT_TRUE(d->i_nPages == std::nullopt) << r.what;
            EXPECT_EQ(readFile(bak(p)), readFile(p)) << r.what;   // the backup is refreshed
        }
    }
}

TEST_F(XmlSaveLoadTest, UpgradeStepsCompareVersionsAsFloats)
{
    struct Row {
        const char* stored;     // null: no "_VERSION" in the file
        QStringList steps;
        bool resaved;
        const char* versionAfter;
    };
    const Row rows[] = {
        {"1.01", {QStringLiteral("1.02"), QStringLiteral("1.07"), QStringLiteral("1.10")}, true, "2.00"},
        {"1.019", {QStringLiteral("1.02"), QStringLiteral("1.07"), QStringLiteral("1.10")}, true, "2.00"},
        {"1.02", {QStringLiteral("1.07"), QStringLiteral("1.10")}, true, "2.00"},   // 1.02f is not below 1.02f
        {"1.09", {QStringLiteral("1.10")}, true, "2.00"},
        {"2.00", {}, false, "2.00"},
        {"abc", {}, false, "abc"},       // not a number: the first step's comparison fails
        {nullptr, {}, false, nullptr},   // absent: left as it is
        {"9.50", {}, false, "2.00"},     // newer: defaults in memory, never written back
    };
    for (const Row& r : rows) {
        const QString p = path(QStringLiteral("up_%1.xml").arg(QString::fromLatin1(r.stored ? r.stored : "none")));
        const QByteArray bytes = fileWithVersion(r.stored);
        ASSERT_TRUE(writeFile(p, bytes));
        auto d = load(p);
        ASSERT_TRUE(d) << r.stored;
        EXPECT_EQ(d->i_lsStepsRun, r.steps) << r.stored;
        EXPECT_EQ(d->get_VERSION(), r.versionAfter ? QString::fromLatin1(r.versionAfter) : QString()) << r.stored;
        EXPECT_EQ(d->i_sTitle, QStringLiteral("kept"));
        EXPECT_EQ(readFile(p) != bytes, r.resaved) << r.stored;
        const bool defaulted = r.resaved || (r.stored && QByteArray(r.stored) == "9.50");
        EXPECT_EQ(d->i_nPages.has_value(), defaulted) << r.stored;
        if (!r.resaved) {
            EXPECT_EQ(readFile(bak(p)), bytes) << r.stored;
        }
    }
}

// A class without steps stamps any other stored version; an absent one is left as it is.
TEST_F(XmlSaveLoadTest, ClassWithoutStepsStampsAnyOtherVersion)
{
    struct Row {
        const char* stored;   // null: no "_VERSION" in the file
        bool stamped;
    };
    const Row rows[] = {{nullptr, false}, {"abc", true}, {"1.00", true}};
    for (const Row& r : rows) {
        const char* v = r.stored;
        const QString p = path(QStringLiteral("plain_%1.xml").arg(QString::fromLatin1(v ? v : "none")));
        const QByteArray bytes = fileWithVersion(v, "XmlPlain");
        ASSERT_TRUE(writeFile(p, bytes));
        auto d = std::dynamic_pointer_cast<XmlPlain>(AccessXml::loadProperty(p));
        ASSERT_TRUE(d) << v;
        EXPECT_EQ(d->get_VERSION(), r.stamped ? QStringLiteral("2.00") : QString()) << v;
        EXPECT_EQ(d->i_nCount.has_value(), r.stamped) << v;
        EXPECT_EQ(d->getPreVersion(), r.stamped ? QString::fromLatin1(v) : QString()) << v;
        EXPECT_EQ(readFile(p) != bytes, r.stamped) << v;   // re-saved only when stamped
        auto again = std::dynamic_pointer_cast<XmlPlain>(AccessXml::decodeFile(p));
        ASSERT_TRUE(again) << v;
        EXPECT_EQ(again->get_VERSION(), d->get_VERSION()) << v;
    }
}

TEST_F(XmlSaveLoadTest, LoadRefreshesOnlyABackupThatDiffers)
{
    const QString p = path(QStringLiteral("doc.xml"));
    XmlSample d = sample();
    ASSERT_TRUE(d.saveProperty(p));
    ASSERT_TRUE(writeFile(bak(p), "stale"));
    ASSERT_TRUE(load(p));
    EXPECT_EQ(readFile(bak(p)), readFile(p));

    const QDateTime before = QFileInfo(bak(p)).lastModified();
    QThread::msleep(20);
    ASSERT_TRUE(load(p));
    EXPECT_EQ(QFileInfo(bak(p)).lastModified(), before);
}

TEST_F(XmlSaveLoadTest, TurkishDefaultLocaleIsLeftInPlace)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString p = path(QStringLiteral("tr.xml"));
    XmlSample d = sample();
    d.i_sTitle = QStringLiteral("TITLE istanbul");
    d.i_fScale = 1.5f;
    const bool saveOk = d.saveProperty(p);
    auto back = load(p);
    const QLocale after;
    QLocale::setDefault(saved);
    EXPECT_TRUE(saveOk);
    ASSERT_TRUE(back);
    EXPECT_TRUE(d.equals(back.get()));
    EXPECT_EQ(after.language(), QLocale::Turkish);
}

TEST_F(XmlSaveLoadTest, NewPropertyCreatesOnlyRegisteredDocuments)
{
    auto d = std::dynamic_pointer_cast<XmlSample>(AccessXml::newProperty(QStringLiteral("XmlSample")));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->i_sTitle, QStringLiteral("untitled"));
    EXPECT_EQ(d->get_VERSION(), QStringLiteral("2.00"));
    EXPECT_FALSE(AccessXml::newProperty(QStringLiteral("XmlUnknown")));
    EXPECT_FALSE(AccessXml::newProperty(QStringLiteral("PtDouble")));
    EXPECT_FALSE(AccessXml::newProperty(QStringLiteral("../XmlSample")));
}

TEST_F(XmlSaveLoadTest, XmlLockIsReentrantAndSerialisesSaves)
{
    const QString p = path(QStringLiteral("doc.xml"));
    XmlSample d = sample();
    std::atomic<bool> otherDone{false};
    {
        QMutexLocker<QRecursiveMutex> lock(&XmlExceptionHandler::getLock());
        EXPECT_TRUE(d.saveProperty(p));   // the same thread takes it again
        std::thread other([&] {
            XmlSample o = sample();
            o.saveProperty(path(QStringLiteral("other.xml")));
            otherDone = true;
        });
        QThread::msleep(150);
        EXPECT_FALSE(otherDone.load());   // waits for the lock
        lock.unlock();
        other.join();
    }
    EXPECT_TRUE(otherDone.load());
}

// Questions are asked with the XML lock released, so a GUI thread that loads a document while the
// question waits for it cannot deadlock.
TEST_F(XmlSaveLoadTest, QuestionsAreAskedWithoutTheXmlLock)
{
    class Probe final : public IfMsgPresenter {
    public:
        bool lockFree = false;
        void showMessage(QWidget*, const QString&, MsgKind, const QString&) override {}
        int showConfirm(QWidget*, const QString&, MsgKind, const QString&) override
        {
            std::thread t([this] {
                QRecursiveMutex& m = XmlExceptionHandler::getLock();
                lockFree = m.tryLock(1000);
                if (lockFree) m.unlock();
            });
            t.join();
            return 1;
        }
    };
    auto probe = std::make_shared<Probe>();
    MsgIssue::setPresenter(probe);
    const QString p = path(QStringLiteral("doc.xml"));
    ASSERT_TRUE(writeFile(p, "broken"));
    EXPECT_FALSE(load(p));
    EXPECT_TRUE(probe->lockFree);
}

TEST_F(XmlSaveLoadTest, LoadBindsThePrinterConvertsAndSavesAgain)
{
    QList<int> bound;
    static int fakeModel;
    AbPrnDependXmlProperty::setPrinterBinder([&bound](int n) {
        bound.append(n);
        AbPrnDependXmlProperty::Binding b;
        b.model = reinterpret_cast<const rip::IfXmlModel*>(&fakeModel);
        return b;
    });
    const QString p = path(QStringLiteral("bound.xml"));
    XmlBound d;
    d.setDefaults();
    d.i_sProfileName = QStringLiteral("Glossy");
    d.i_nProfileCode = 1;   // out of line with the name
    ASSERT_TRUE(d.saveProperty(p));
    const QByteArray before = readFile(p);

    auto loaded = std::dynamic_pointer_cast<XmlBound>(AccessXml::loadProperty(p, 3));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getPrinterNo(), 3);
    EXPECT_EQ(loaded->model(), reinterpret_cast<const rip::IfXmlModel*>(&fakeModel));
    EXPECT_EQ(loaded->i_nProfileCode, 6);
    EXPECT_NE(readFile(p), before);   // converted, so saved again
    EXPECT_EQ(readFile(p), readFile(bak(p)));

    auto clone = std::dynamic_pointer_cast<XmlBound>(loaded->clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->getPrinterNo(), 3);
    EXPECT_EQ(bound, (QList<int>{3, 3}));   // the clone looked its printer up anew

    auto unbound = std::dynamic_pointer_cast<XmlBound>(AccessXml::newProperty(QStringLiteral("XmlBound")));
    ASSERT_TRUE(unbound);
    EXPECT_EQ(unbound->getPrinterNo(), 0);
    AbPrnDependXmlProperty::setPrinterBinder({});
}

// A file written by a newer version is completed and converted in memory, but the file keeps the
// newer version's content.
TEST_F(XmlSaveLoadTest, NewerFileIsNotWrittenBackEvenWhenConverted)
{
    const QByteArray newer =
        "<tovra-xml version=\"1.0\"><object class=\"zorvik.rip.properties.XmlBound\">"
        "<property name=\"_VERSION\"><string>3.00</string></property>"
        "<property name=\"futureSetting\"><int>1</int></property>"
        "<property name=\"profileName\"><string>Matte</string></property></object></tovra-xml>";
    const QString p = path(QStringLiteral("newer.xml"));
    ASSERT_TRUE(writeFile(p, newer));
    auto d = std::dynamic_pointer_cast<XmlBound>(AccessXml::loadProperty(p));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->i_nProfileCode, 5);   // converted in memory
    EXPECT_EQ(readFile(p), newer);
    EXPECT_EQ(readFile(bak(p)), newer);
}
