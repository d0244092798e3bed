/*
 * Gives database tests a private installation and control over each call to the profile library.
 * SetUp copies the profile data to a temporary folder, points the program's global objects at it
 * and puts CountingPdb in front of the loaded library; TearDown takes these out again before the
 * fixture they point into is destroyed. A test's call goes through ProfileDbAccess to CountingPdb,
 * which counts it, looks for a planned failure and otherwise passes it on. Printers come from
 * TestModelControler, and printer() registers the model before the printer that needs it.
 */
#pragma once

// A temporary installation whose Profile folder is a copy of the one the build made from the
// seed, its environment document, a model controller with the printers a test registers, the
// operator's messages and the program's end recorded, and the profile database library behind a
// wrapper that counts every call and fails the ones a test names.

#include "cmn/lang/INTEGER.h"
#include "platform/include/ZvkPdbAccs3.h"
#include "rip/db/ClProfileControlers.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/db/SpProfileControlers.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/instance/Controlers.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEnv.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>

// Readable failure output for texts (one definition for the test headers that want it).
#ifndef TOVRA_TEST_QSTRING_PRINTTO
#define TOVRA_TEST_QSTRING_PRINTTO
// GoogleTest finds this by the type of its argument, so it sits in the global namespace beside
// QString. A null text prints as (null) and an empty one as a pair of quotes, which tells the two
// apart in a failure.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << (text.isNull() ? std::string("(null)") : '"' + text.toStdString() + '"');
}
#endif

namespace dbtest {

// A model capability set with the keys the profile records read.
class TestPropModel final : public rip::AbPropModel {
public:
    // The item key is both codes joined, so "0102" and "01" give "010201", the form addModel()
    // takes.
    TestPropModel(const QString& code, const QString& subCode) : AbPropModel(rip::ModelItem(code, subCode, code + subCode)) {}
};

// Fills the base class's own maps directly, so a test decides which models and printers exist
// without any printer set-up. The maps are changed under the base class's lock, as other code may
// be reading them.
class TestModelControler final : public rip::AbModelControler {
public:
    // A model by its six-digit code, with or without dot sizes and with its default input
    // profile names.
    std::shared_ptr<TestPropModel> addModel(const QString& model, bool dotSize,
                                            const QString& cmyk = QStringLiteral("ZorvikCMYK.icm"),
                                            const QString& rgb = QStringLiteral("sRGB.icm"))
    {
        // The six-digit code is cut after four digits: "010201" becomes model "0102" and sub-code
        // "01".
        auto set = std::make_shared<TestPropModel>(model.left(4), model.mid(4));
        set->set(QString::fromLatin1(rip::AbPropModel::O_DOT_SIZE), dotSize);
        set->set(QString::fromLatin1(rip::AbPropModel::C_DEFAULT_CMYK_PROFILE), cmyk);
        set->set(QString::fromLatin1(rip::AbPropModel::C_DEFAULT_RGB_PROFILE), rgb);
        // The set is complete before the lock is taken, so no reader can find a half-filled one.
        QMutexLocker lock(&i_lock);
        i_propModel_m.insert(model, set);
        return set;
    }

    // A printer of a model (registered with addModel unless the test wants it unknown).
    std::shared_ptr<rip::PrinterEnv> addPrinter(int printerNo, const QString& model, const QString& inner = QStringLiteral("00"))
    {
        // Only the printer is entered here. Whether its model is known depends on an earlier
        // addModel(), which lets a test have a printer of an unknown model.
        auto printer = std::make_shared<rip::PrinterEnv>(model.left(4), model.mid(4), inner, model, model + inner);
        printer->setPrinterName(QStringLiteral("Printer %1").arg(printerNo));
        QMutexLocker lock(&i_lock);
        i_envPrn_m.insert(printerNo, printer);
        return printer;
    }
};

// Forwards every operation to the loaded library, counts the calls by name, and answers a
// failure status for the operations named in fail().
class CountingPdb final : public platform::ZvkPdbAccs3 {
public:
    // Forgets the counts and the planned failures, typically between the preparation and the part
    // a test measures. A fakePrinterList stays in place.
    void reset()
    {
        QMutexLocker lock(&i_lock);
        i_calls.clear();
        i_fail.clear();
    }
    // Without onlyFor, each call of the operation fails. With it, only calls for that code do:
    // fail("enumProfileInk", ZVK_FAILED, 1082) lets profile 1081 through. There is one plan per
    // operation, so a second call for the same name replaces the first.
    void fail(const QString& operation, int status = platform::ZVK_FAILED, std::optional<qint32> onlyFor = std::nullopt)
    {
        QMutexLocker lock(&i_lock);
        i_fail.insert(operation, {status, onlyFor});
    }
    // An operation that was not called counts as 0.
    int calls(const QString& operation) const
    {
        QMutexLocker lock(&i_lock);
        return i_calls.value(operation);
    }
    // Adds up the calls of all operations, including those answered with a planned failure.
    // initialize() and cleaning() are not part of it.
    int totalCalls() const
    {
        QMutexLocker lock(&i_lock);
        int n = 0;
        for (int c : i_calls)
            n += c;
        return n;
    }
    // Rows the library "answers" for enumPrinter in place of the database.
    std::function<int(platform::IfZvkRecordSink&)> fakePrinterList;

    // These two go straight to the library. They have no status to fail with and are not counted.
    void initialize() override { real()->initialize(); }
    void cleaning() override { real()->cleaning(); }

// Writes one override per operation. The name becomes the key used in calls() and fail(), so the
// two cannot drift apart, and the bracketed parameter lists pass through the macro as single
// arguments despite their commas. The last argument is the code that onlyFor is compared with. A
// planned failure returns before the library is reached, so the output parameters stay untouched.
#define DBTEST_FORWARD(name, params, args, code)                                                               \
    int name params override                                                                                   \
    {                                                                                                          \
        const std::optional<int> failure = _enter(QStringLiteral(#name), code);                                \
        return failure ? *failure : real()->name args;                                                         \
    }
    using Cb = platform::IfNativeCallback;
    using Env = platform::IfZvkPdbEnv;
    using Sink = platform::IfZvkRecordSink;
    using Curve = platform::ZvkCurve256;
    // Operations about one profile, ink group or special ink set pass that code on; for the curves
    // it is the profile, not the ink. The others pass nullopt, and a failure planned with onlyFor
    // does not match them.
    DBTEST_FORWARD(countInstalledCmykProfile, (Cb& cb, const Env& e, qint32& n), (cb, e, n), std::nullopt)
    DBTEST_FORWARD(countInstalledFullColorProfile, (Cb& cb, const Env& e, qint32& n), (cb, e, n), std::nullopt)
    DBTEST_FORWARD(countInstalledRgbProfile, (Cb& cb, const Env& e, qint32& n), (cb, e, n), std::nullopt)
    DBTEST_FORWARD(countInstalledSeparationProfile, (Cb& cb, const Env& e, qint32& n), (cb, e, n), std::nullopt)
    DBTEST_FORWARD(enumAdjustableProfileInkV3, (Cb& cb, const Env& e, qint32 p, Sink& l), (cb, e, p, l), p)
    DBTEST_FORWARD(enumHalftone, (Cb& cb, const Env& e, qint32 g, Sink& l), (cb, e, g, l), g)
    DBTEST_FORWARD(enumInkset, (Cb& cb, const Env& e, Sink& l), (cb, e, l), std::nullopt)
    DBTEST_FORWARD(enumInksetInk, (Cb& cb, const Env& e, qint32 c, qint32 t, Sink& l), (cb, e, c, t, l), std::nullopt)
    DBTEST_FORWARD(enumInnerPrinter, (Cb& cb, const Env& e, const QString& c, const QString& s, Sink& l), (cb, e, c, s, l), std::nullopt)
    DBTEST_FORWARD(enumInstalledCmykProfile, (Cb& cb, const Env& e, Sink& l), (cb, e, l), std::nullopt)
    DBTEST_FORWARD(enumInstalledFullColorProfileID, (Cb& cb, const Env& e, Sink& l), (cb, e, l), std::nullopt)
    DBTEST_FORWARD(enumInstalledRgbProfile, (Cb& cb, const Env& e, Sink& l), (cb, e, l), std::nullopt)
    DBTEST_FORWARD(enumInstalledSeparationProfileID, (Cb& cb, const Env& e, Sink& l), (cb, e, l), std::nullopt)
    DBTEST_FORWARD(enumProfileCalibration, (Cb& cb, const Env& e, qint32 p, Sink& l), (cb, e, p, l), p)
    DBTEST_FORWARD(enumProfileInk, (Cb& cb, const Env& e, qint32 p, Sink& l), (cb, e, p, l), p)
    DBTEST_FORWARD(enumProfilePass, (Cb& cb, const Env& e, qint32 p, Sink& l), (cb, e, p, l), p)
    DBTEST_FORWARD(enumProfileSpecialInkset, (Cb& cb, const Env& e, qint32 p, Sink& l), (cb, e, p, l), p)
    DBTEST_FORWARD(enumSpecialInksetInk, (Cb& cb, const Env& e, qint32 s, Sink& l), (cb, e, s, l), s)
    DBTEST_FORWARD(getDefaultCmykProfile, (Cb& cb, const Env& e, std::optional<qint32>& c), (cb, e, c), std::nullopt)
    DBTEST_FORWARD(getDefaultFullColorProfile, (Cb& cb, const Env& e, std::optional<qint32>& c), (cb, e, c), std::nullopt)
    DBTEST_FORWARD(getDefaultRgbProfile, (Cb& cb, const Env& e, std::optional<qint32>& c), (cb, e, c), std::nullopt)
    DBTEST_FORWARD(getDefaultSeparationProfile, (Cb& cb, const Env& e, std::optional<qint32>& c), (cb, e, c), std::nullopt)
    DBTEST_FORWARD(getGrayBalanceCurve256, (Cb& cb, const Env& e, qint32 p, qint32 i, Curve& c), (cb, e, p, i, c), p)
    DBTEST_FORWARD(getHeadunitCount, (Cb& cb, const Env& e, qint32& n), (cb, e, n), std::nullopt)
    DBTEST_FORWARD(getInkLimitCurve256, (Cb& cb, const Env& e, qint32 p, qint32 i, Curve& c), (cb, e, p, i, c), p)
    DBTEST_FORWARD(getLinearizationCurve256, (Cb& cb, const Env& e, qint32 p, qint32 i, Curve& c), (cb, e, p, i, c), p)
    DBTEST_FORWARD(getMultitInkLimitCurve256, (Cb& cb, const Env& e, qint32 p, qint32 i, qint32 s, Curve& c), (cb, e, p, i, s, c), p)
    DBTEST_FORWARD(getRecomendedAfterHeaterTemperature, (Cb& cb, const Env& e, qint32 p, qint32& v), (cb, e, p, v), p)
    DBTEST_FORWARD(getRecomendedDotSize, (Cb& cb, const Env& e, qint32 p, std::array<qint32, 3>& v), (cb, e, p, v), p)
    DBTEST_FORWARD(getRecomendedFeedCorrection, (Cb& cb, const Env& e, qint32 p, qint32& v), (cb, e, p, v), p)
    DBTEST_FORWARD(getRecomendedMediaFeedSpeed, (Cb& cb, const Env& e, qint32 p, qint32& v), (cb, e, p, v), p)
    DBTEST_FORWARD(getRecomendedPreHeaterTemperature, (Cb& cb, const Env& e, qint32 p, qint32& v), (cb, e, p, v), p)
    DBTEST_FORWARD(getRecomendedPrintHeaterTemperature, (Cb& cb, const Env& e, qint32 p, qint32& v), (cb, e, p, v), p)
    DBTEST_FORWARD(isDeviceProfileInstalled, (Cb& cb, const Env& e, qint32 p, bool& b), (cb, e, p, b), p)
    DBTEST_FORWARD(isInputProfileInstalled, (Cb& cb, const Env& e, qint32 p, bool& b), (cb, e, p, b), p)
    DBTEST_FORWARD(selectDeviceProfile, (Cb& cb, const Env& e, qint32 p, Sink& l), (cb, e, p, l), p)
    DBTEST_FORWARD(selectInkSlot, (Cb& cb, const Env& e, Sink& l), (cb, e, l), std::nullopt)
    DBTEST_FORWARD(selectInkset, (Cb& cb, const Env& e, const QString& n, Sink& l), (cb, e, n, l), std::nullopt)
    DBTEST_FORWARD(selectInputProfile, (Cb& cb, const Env& e, qint32 p, Sink& l), (cb, e, p, l), p)
#undef DBTEST_FORWARD

    int enumPrinter(Cb& cb, const Env& e, Sink& l) override
    {
        // Written out by hand because of the fake list. A planned failure wins over it, and the
        // call is counted in either case.
        if (const std::optional<int> failure = _enter(QStringLiteral("enumPrinter"), std::nullopt))
            return *failure;
        return fakePrinterList ? fakePrinterList(l) : real()->enumPrinter(cb, e, l);
    }

private:
    // Must give the loaded library and not the one set for the test, or each forwarded call would
    // come straight back to this wrapper.
    static platform::ZvkPdbAccs3* real() { return rip::ProfileDbAccess::getLibrary(); }

    // Counts the call and returns the planned status, or nothing if the call should go on. The
    // lock is released on return, before the library is called, so the wrapper does not hide
    // concurrent calls from the library by running them one after another.
    std::optional<int> _enter(const QString& operation, std::optional<qint32> code)
    {
        QMutexLocker lock(&i_lock);
        ++i_calls[operation];
        const auto it = i_fail.constFind(operation);
        // A plan with a code applies only if the call carries the same one: planned for 1082, a
        // call for 1081 or one without a code goes through. A plan without a code applies to each
        // call.
        if (it == i_fail.constEnd() || (it->second && it->second != code))
            return std::nullopt;
        return it->first;
    }

    // Mutable so that the const counting methods can lock it.
    mutable QMutex i_lock;
    QMap<QString, int> i_calls;
    // For each operation, the status to answer and the code it is limited to, if there is one.
    QMap<QString, std::pair<int, std::optional<qint32>>> i_fail;
};

// The base for tests that need the database. A derived class that overrides SetUp or TearDown has
// to call the ones here as well, since they set and clear objects shared by the whole test
// process.
class ProfileDbFixture : public ::testing::Test {
protected:
    // The assertions leave this function at the first failure. GoogleTest then skips the test body
    // but still runs TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        i_pictureRoot = std::make_unique<testsupport::PictureRoot>(i_dir.path());
        i_root = i_pictureRoot->path();
        // Each test gets its own copy, so it may change, damage or delete the database without
        // touching the built one.
        ASSERT_TRUE(copyTree(testsupport::profileDataDir(), i_root + QStringLiteral("/Profile")))
            << "no profile folder at " << testsupport::profileDataDir().toStdString();
        rip::FoundationEnv::setEnvLoaded(false);
        // The source tree's bundles: the messages and colour names as the program ships them.
        rip::FoundationEnv::setLocalizeDir(testsupport::sourceDir() + QStringLiteral("/resources/localize/"));
        // Both localizers are dropped after the folder is set, so that their next use loads the
        // texts from the source tree and not from an earlier test's state.
        rip::LiteralLocalizer::disposeInstance();
        rip::MsgLocalizer::disposeInstance();
        // The property classes must be registered first, because the document below is created by
        // its class name.
        rip::XmlClassRegistry::registerPropertiesClasses();
        rip::XmlEnv::disposeInstance();
        // The folder has to be known before the document is created. The source keeps its own copy
        // of the path and so does not depend on this fixture.
        rip::XmlEnv::setInstallDirSource([root = i_root] { return root; });
        i_env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        ASSERT_TRUE(i_env);
        i_presenter = std::make_shared<rip::ScriptedMsgPresenter>(1);
        // The presenter and the end hook in force before are kept, and TearDown puts them back.
        i_oldPresenter = rip::MsgIssue::setPresenter(i_presenter);
        // Counts how the program would have ended, so a test can check that an error leads to an
        // end of the right kind.
        i_oldHook = rip::Epilogue::setEndHook([this](bool normal) { normal ? ++i_nNormalEnds : ++i_nAbnormalEnds; });
        rip::Controlers::setModelControler(&i_models);
        // Controllers left from an earlier test would still describe its printers and profiles.
        // They are dropped here and built again on first use.
        disposeControlers();
        rip::ProfileDbAccess::setLibraryForTest(&i_pdb);
    }

    void TearDown() override
    {
        // The controllers go first, while the models and the library they may rely on are still in
        // place.
        disposeControlers();
        // Cleaning has to come before the wrapper is taken out, as the call reaches the library
        // through it. It also lets go of the database before its folder is deleted.
        rip::ProfileDbAccess::cleaning();
        rip::ProfileDbAccess::setLibraryForTest(nullptr);
        // The controller is a member of this fixture, so the global pointer to it must not outlive
        // the test.
        rip::Controlers::setModelControler(nullptr);
        rip::Epilogue::setEndHook(i_oldHook);
        rip::MsgIssue::setPresenter(i_oldPresenter);
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
        rip::LiteralLocalizer::disposeInstance();
        rip::MsgLocalizer::disposeInstance();
        rip::FoundationEnv::resetOverrides();
        // Comes last, after the objects that use files under this root are gone.
        i_pictureRoot.reset();
    }

    static void disposeControlers()
    {
        rip::ClProfileControlers::disposeInstance();
        rip::SpProfileControlers::disposeInstance();
        rip::CmykProfileControler::disposeInstance();
        rip::RgbProfileControler::disposeInstance();
    }

    // Copies the files below a folder with their relative paths and stops with false at the first
    // one that fails. A target that already exists is such a failure, because QFile::copy does not
    // overwrite. Empty folders are not carried over, since only files are walked.
    static bool copyTree(const QString& from, const QString& to)
    {
        if (!QFileInfo(from).isDir())
            return false;
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Cuts the source folder off the front and keeps the rest: from "/a/Profile" to
            // "/t/Profile", the file "/a/Profile/Cache/x" goes to "/t/Profile/Cache/x".
            const QString target = to + file.mid(from.size());
            // QFile::copy does not create folders, so the target's folder is made beforehand.
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!QFile::copy(file, target))
                return false;
        }
        return true;
    }

    QString profileDir() const { return i_root + QStringLiteral("/Profile"); }
    // The file is an SQLite database in spite of its ending, which is why the tests can open it
    // with sqlite3 directly.
    QString dbPath() const { return profileDir() + QStringLiteral("/Profile.mdb"); }
    QString cacheDir() const { return profileDir() + QStringLiteral("/Cache"); }

    // The printer's environment copy as the controllers make it.
    std::shared_ptr<rip::XmlEnv> envOf(const std::shared_ptr<rip::PrinterEnv>& printer) const
    {
        return printer->getAppEnvClone();
    }
    // A printer of a model registered with its model set.
    std::shared_ptr<rip::PrinterEnv> printer(int printerNo, const QString& model, bool dotSize = false,
                                             const QString& inner = QStringLiteral("00"))
    {
        // The model is registered before the printer, so the controller already knows it when the
        // printer appears. For a printer of an unknown model, call i_models.addPrinter() directly.
        i_models.addModel(model, dotSize);
        return i_models.addPrinter(printerNo, model, inner);
    }

    // Runs SQL on the installation's database (a writable copy of the built one).
    void execSql(const QString& sql)
    {
        // Uses a connection of its own beside the library's and closes it again, so the change is
        // committed and no lock remains when the library is asked next.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        // The message is copied before SQLite's buffer is freed. It may be null when all went
        // well, and sqlite3_free accepts that.
        const std::string why = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        // Checked only after the connection is closed, so a faulty statement does not leave the
        // file open for the rest of the test.
        ASSERT_EQ(rc, SQLITE_OK) << why;
    }

    // Lets a test make a file look older or newer. The time can only be set on an open file, and
    // the path should name an existing one, because opening it for writing creates it otherwise.
    static bool setModified(const QString& path, const QDateTime& time)
    {
        QFile f(path);
        return f.open(QIODevice::ReadWrite) && f.setFileTime(time, QFileDevice::FileModificationTime);
    }
    static QDateTime modified(const QString& path) { return QFileInfo(path).lastModified(); }

    // The "EJ0_PRF000_NATIVE" errors shown so far.
    int nativeErrors() const
    {
        // The presenter records the text that was shown, not its identifier, so the identifier is
        // turned into its localized text and compared with that.
        const QString text = rip::MsgLocalizer::getInstance().getString(QStringLiteral("EJ0_PRF000_NATIVE"));
        int n = 0;
        for (const rip::ScriptedMsgPresenter::Entry& e : i_presenter->messages())
            if (e.kind == rip::MsgKind::Error && e.text == text)
                ++n;
        return n;
    }

    // Declared first and so destroyed last: the folder is deleted after the members that refer to
    // paths inside it.
    QTemporaryDir i_dir;
    std::unique_ptr<testsupport::PictureRoot> i_pictureRoot;
    QString i_root;
    // The application document. Tests for one model work on a clone and leave this one unchanged.
    std::shared_ptr<rip::XmlEnv> i_env;
    TestModelControler i_models;
    // The program holds plain pointers to this object and to i_models from SetUp until TearDown
    // clears them.
    CountingPdb i_pdb;
    std::shared_ptr<rip::ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<rip::IfMsgPresenter> i_oldPresenter;
    rip::Epilogue::EndHook i_oldHook;
    // Atomic, so the hook may count from a thread other than the one that runs the test.
    std::atomic<int> i_nNormalEnds{0};
    std::atomic<int> i_nAbnormalEnds{0};
};

} // namespace dbtest
