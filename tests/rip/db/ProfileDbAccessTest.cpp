// The profile database binding over the stand-in library and the database the build made from
// the seed.

#include "ProfileDbFixture.h"

#include "cmn/lang/BOOLEAN.h"
#include "rip/db/DbRecords.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/literal/PrinterModels.h"

#include <QSet>
#include <QStringList>

#include <thread>
#include <vector>

using namespace rip;

namespace {

// The model keys of the printer models.
QStringList modelCodes()
{
    // The keys keep the order of the printer table. A caller that compares them with sorted rows
    // has to sort its copy.
    QStringList codes;
    for (const PrinterModels::Row& row : PrinterModels::getRows())
        codes.append(row.getKey());
    return codes;
}

// Runs each test on the fixture's own installation and collects the texts the native layer sends
// to the main window. A test asks through db() with a document from modelEnv(), then looks at the
// returned status, the filled records and, after a failure, shown().
class ProfileDbAccessTest : public dbtest::ProfileDbFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates i_env, which modelEnv() clones, and puts
        // the library wrapper in place.
        dbtest::ProfileDbFixture::SetUp();
        AbRipNativeParent::setMainWindowSink([this](AbRipNativeParent::ShowKind, const QString& text) {
            // Calls may run on several threads in this suite, so the list is appended to under its
            // lock.
            QMutexLocker lock(&i_lockShown);
            i_shown << text;
            return true;
        });
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it is taken out before anything is torn
        // down. Left in place, it would write into a destroyed object during a later test.
        AbRipNativeParent::setMainWindowSink({});
        dbtest::ProfileDbFixture::TearDown();
    }

    // The application document switched to a model, as a printer's copy is.
    std::shared_ptr<XmlEnv> modelEnv(const QString& model, const QString& inner = QStringLiteral("00"))
    {
        // Working on a clone leaves i_env as it was, so one test can hold documents for several
        // models side by side.
        auto env = std::dynamic_pointer_cast<XmlEnv>(i_env->clone());
        // The six-digit key is cut after four digits: "010201" with inner "00" gives model "0102",
        // sub-code "01", inner "00", key "010201" and full key "01020100".
        env->changeModel(model.left(4), model.mid(4), inner, model, model + inner);
        return env;
    }

    QStringList shown()
    {
        // The list is copied while the lock is held, so the caller can read its copy without
        // locking.
        QMutexLocker lock(&i_lockShown);
        return i_shown;
    }

    ProfileDbAccess& db() { return ProfileDbAccess::getInstance(); }

    // Guards i_shown between the sink and shown().
    QMutex i_lockShown;
    QStringList i_shown;
};

QString text(const DbRecord& r, const char* column) { return r.getString(QString::fromLatin1(column)); }
qint32 number(const DbRecord& r, const char* column) { return r.getInteger(QString::fromLatin1(column)); }

// Every model of the table is in the database with what the printer side and the profile
// controllers rely on: its inner models, an ink slot, ink sets, installed full-colour profiles
// and a default among them.
TEST_F(ProfileDbAccessTest, DatabaseBuiltFromTheSeedHoldsEveryModelOfTheModelTable)
{
    DbRecords printers;
    ASSERT_EQ(db().enumPrinter(*i_env, printers), 0);
    QStringList listed;
    for (int i = 0; i < printers.size(); ++i) {
        const DbRecord& row = printers.getRecord(i);
        // The two code columns are joined to the same six-digit form the printer table uses as its
        // key, so "0102" and "01" become "010201".
        listed << text(row, DbRecord::MODEL_CODE) + text(row, DbRecord::MODEL_SUB_CODE);
        EXPECT_FALSE(text(row, DbRecord::MODEL_NAME).isEmpty());
    }
    QStringList expected = modelCodes();
    // Only the expected list is sorted. The database rows are compared as they arrive, so a wrong
    // order fails here just as a missing, extra or repeated model does.
    expected.sort();
    EXPECT_EQ(listed, expected) << "rows come in model-code order";

    for (const QString& model : modelCodes()) {
        SCOPED_TRACE(model.toStdString());
        DbRecords inners;
        ASSERT_EQ(db().enumInnerPrinter(*i_env, model.left(4), model.mid(4), inners), 0);
        // Stops the test here for a model without inner models, because the next step takes the
        // last row by index and would otherwise ask for row -1.
        ASSERT_GE(inners.size(), 1);
        // The last inner model is used, which differs from the first where a model has several:
        // 070101 has two rows, so index 1 with code "02" is taken.
        const QString inner = text(inners.getRecord(inners.size() - 1), DbRecord::MODEL_INNER_CODE);
        const std::shared_ptr<XmlEnv> env = modelEnv(model, inner);

        DbRecords slot, sets, ids;
        ASSERT_EQ(db().selectInkSlot(*env, slot), 0);
        EXPECT_EQ(slot.size(), 1);
        ASSERT_EQ(db().enumInkset(*env, sets), 0);
        EXPECT_GE(sets.size(), 1);
        cmn::INTEGER count, dflt;
        ASSERT_EQ(db().countInstalledFullColorProfile(*env, count), 0);
        ASSERT_EQ(db().enumInstalledFullColorProfileID(*env, ids), 0);
        EXPECT_GE(count.intValue(), 1);
        // The count and the list are two separate questions to the library. They have to agree, or
        // a controller that trusts one would misread the other.
        EXPECT_EQ(ids.size(), count.intValue());
        ASSERT_EQ(db().getDefaultFullColorProfile(*env, dflt), 0);
        // The library hands the default back as an optional, so status 0 alone does not prove that
        // there is one. The value is checked before intValue() reads it.
        ASSERT_TRUE(dflt.getInteger());
        // The default must be one of the installed profiles. A default code that points at a
        // profile outside the list leaves this false.
        bool listedDefault = false;
        for (int i = 0; i < ids.size(); ++i)
            listedDefault |= number(ids.getRecord(i), DbRecord::DEVICE_PROFILE_CODE) == dflt.intValue();
        EXPECT_TRUE(listedDefault);
    }
    // The loop only asks for at least one inner model, so the model with two is pinned down here
    // with its exact count and second code.
    DbRecords inners;
    ASSERT_EQ(db().enumInnerPrinter(*i_env, QStringLiteral("0701"), QStringLiteral("01"), inners), 0);
    ASSERT_EQ(inners.size(), 2);
    EXPECT_EQ(text(inners.getRecord(1), DbRecord::MODEL_INNER_CODE), QStringLiteral("02"));
}

// Each model of the database has the media shape and the print-head units of its printer model:
// the head units through the library, as the print-mode panel asks for them (only a model with
// a head-unit choice has a count), the shape from the seed's printer table.
TEST_F(ProfileDbAccessTest, DatabaseModelsHaveTheShapeAndHeadUnitsOfTheirPrinterModel)
{
    QMap<QString, bool> flatbed;
    {
        // The table is read directly with SQLite and not through ProfileDbAccess. Read-only mode
        // also means that a missing file is an error and is not created as an empty database.
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(dbPath()).constData(), &file, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* rows = nullptr;
        // Joining the two columns in SQL gives the same key as row.getKey(), so the map can be
        // looked up without further conversion.
        ASSERT_EQ(sqlite3_prepare_v2(file, "SELECT ModelCode || ModelSubCode, Flatbed FROM Printer", -1, &rows, nullptr),
                  SQLITE_OK);
        // The loop ends on the last row and also on a read error. The size check after it is what
        // notices a list that was cut short.
        while (sqlite3_step(rows) == SQLITE_ROW)
            flatbed.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))),
                           sqlite3_column_int(rows, 1) != 0);
        // The statement goes before the connection, since sqlite3_close refuses to close while a
        // statement is still open.
        sqlite3_finalize(rows);
        sqlite3_close(file);
    }
    // Together with the contains() check in the loop below, equal sizes rule out a model that is
    // in the database but not in the printer table.
    EXPECT_EQ(flatbed.size(), qsizetype(PrinterModels::getRows().size()));

    for (const PrinterModels::Row& row : PrinterModels::getRows()) {
        const QString model = row.getKey();
        SCOPED_TRACE(model.toStdString());
        ASSERT_TRUE(flatbed.contains(model));
        EXPECT_EQ(flatbed.value(model), row.shape == PrinterModels::Shape::FLATBED);
        cmn::INTEGER count;
        // The status is kept and not asserted at once, because the right answer depends on the
        // model: 0 for one with a head-unit choice, a failure for one without.
        const int status = db().getHeadunitCount(*modelEnv(model), count);
        if (row.headUnits > 0) {
            ASSERT_EQ(status, 0);
            EXPECT_EQ(count.intValue(), row.headUnits);
        } else {
            EXPECT_NE(status, 0) << "the database counts head units of a model without a head-unit choice";
        }
    }
}

// The columns come with the types the records are read with.
TEST_F(ProfileDbAccessTest, ColumnsComeWithTheirTypes)
{
    const std::shared_ptr<XmlEnv> env = modelEnv(QStringLiteral("010201"));
    DbRecords profile, calibrations, slot, input;
    ASSERT_EQ(db().selectDeviceProfile(*env, 1012, profile), 0);
    ASSERT_EQ(db().enumProfileCalibration(*env, 1012, calibrations), 0);
    ASSERT_EQ(db().selectInkSlot(*env, slot), 0);
    // Input profiles are asked for with the plain application document, while the three questions
    // above use a document switched to model 010201.
    ASSERT_EQ(db().selectInputProfile(*i_env, 1, input), 0);

    // The type a column is expected to be read as. It selects the getter used in the switch below.
    enum class T { Int, Bool, Text, Date };
    // One column to check: the list whose row is read, the column name and the expected type.
    struct Case {
        const DbRecords* list;
        const char* column;
        T type;
    };
    const Case cases[] = {
        {&profile, DbRecord::DEVICE_PROFILE_CODE, T::Int},   {&profile, DbRecord::DEVICE_PROFILE_NAME, T::Text},
        {&profile, DbRecord::COLORSET_CODE, T::Int},         {&profile, DbRecord::INK_TYPE_NAME, T::Text},
        {&profile, DbRecord::SCAN_RESOLUTION, T::Int},       {&profile, DbRecord::DOT_TYPE_NAME, T::Text},
        {&profile, DbRecord::MAJOR_VERSION, T::Int},         {&profile, DbRecord::HALF_TONE_GROUP_CODE, T::Int},
        {&profile, DbRecord::DEFAULT_LAYER_COUNT, T::Int},   {&profile, DbRecord::DENSITY_2_LAYER, T::Int},
        {&profile, DbRecord::IS_FEED_CORRECTION, T::Bool},   {&profile, DbRecord::IS_GRAY_BALANCE, T::Bool},
        {&profile, DbRecord::REPLACE_ICC, T::Bool},          {&profile, DbRecord::CREATE_DATE, T::Date},
        {&profile, DbRecord::INSTALL_DATE, T::Date},         {&calibrations, DbRecord::CALIBRATION_CATEGORY, T::Int},
        {&calibrations, DbRecord::CALIBRATION_CREATE_DATE, T::Date},
        {&calibrations, DbRecord::CALIBRATION_USER_COMMENT, T::Text},
        {&slot, DbRecord::INKSET_USE_HEAD_SET, T::Int},      {&input, DbRecord::INPUT_PROFILE_NAME, T::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // An empty list would leave no row to read, so it ends the test with the column name in
        // the trace.
        ASSERT_GE(c.list->size(), 1);
        const DbRecord& row = c.list->getRecord();
        const QString column = QString::fromLatin1(c.column);
        // A missing column is reported as missing here, before a getter could fail on it for a
        // reason that looks like a wrong type.
        ASSERT_TRUE(row.containsKey(column));
        // Numbers and flags pass when their getter does not throw. Texts must not be null, though
        // they may be empty, and dates must be valid.
        switch (c.type) {
        case T::Int: EXPECT_NO_THROW(row.getInteger(column)); break;
        case T::Bool: EXPECT_NO_THROW(row.getBoolean(column)); break;
        case T::Text: EXPECT_FALSE(row.getString(column).isNull()); break;
        case T::Date: EXPECT_TRUE(row.getDate(column).isValid()); break;
        }
    }
    // An empty output name is an empty text; a name the database does not record is no column.
    EXPECT_EQ(profile.getRecord().getString(QStringLiteral("OutputName")), QStringLiteral(""));
    DbRecords v2;
    // Profile 1011 belongs to the same model as 1012 but comes without the column. The set of
    // columns can differ from profile to profile, so a reader has to ask containsKey() first.
    ASSERT_EQ(db().selectDeviceProfile(*env, 1011, v2), 0);
    EXPECT_FALSE(v2.getRecord().containsKey(QStringLiteral("OutputName")));
    // Dates are local times as stored.
    EXPECT_EQ(profile.getRecord().getDate(QStringLiteral("CreateDate")),
              QDateTime(QDate(2013, 2, 20), QTime(14, 30, 0), Qt::LocalTime));
}

// Per-model questions are answered for the model (and inner model) of the document handed in.
TEST_F(ProfileDbAccessTest, PerModelQuestionsFollowTheDocumentsModel)
{
    // A model and inner model with the answers expected for them: both counts and the full-colour
    // profile codes in the order they are listed.
    struct Case {
        QString model;
        QString inner;
        int fullColor;
        int separation;
        QList<qint32> ids;
    };
    // The two 070101 rows differ only in the inner model and must get different profiles, 1321 and
    // 1322 against 1323 and 1324. Model 999901 has no profiles: that is status 0 with zero counts
    // and an empty list, not a failure.
    const Case cases[] = {
        {QStringLiteral("010201"), QStringLiteral("00"), 2, 1, {1011, 1012}},
        {QStringLiteral("010301"), QStringLiteral("00"), 2, 0, {1021, 1022}},   // 1023 is not installed
        {QStringLiteral("030204"), QStringLiteral("00"), 3, 0, {1191, 1192, 1193}},
        {QStringLiteral("070101"), QStringLiteral("01"), 2, 0, {1321, 1322}},
        {QStringLiteral("070101"), QStringLiteral("02"), 2, 0, {1323, 1324}},
        {QStringLiteral("999901"), QStringLiteral("00"), 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.model + c.inner).toStdString());
        const std::shared_ptr<XmlEnv> env = modelEnv(c.model, c.inner);
        cmn::INTEGER full, sep;
        ASSERT_EQ(db().countInstalledFullColorProfile(*env, full), 0);
        ASSERT_EQ(db().countInstalledSeparationProfile(*env, sep), 0);
        EXPECT_EQ(full.intValue(), c.fullColor);
        EXPECT_EQ(sep.intValue(), c.separation);
        DbRecords ids;
        ASSERT_EQ(db().enumInstalledFullColorProfileID(*env, ids), 0);
        // The codes are compared as a list, so their order counts as well as their values.
        QList<qint32> got;
        for (int i = 0; i < ids.size(); ++i)
            got << number(ids.getRecord(i), DbRecord::DEVICE_PROFILE_CODE);
        EXPECT_EQ(got, c.ids);
    }
}

TEST_F(ProfileDbAccessTest, CurvesHeadUnitsAndRecommendedValues)
{
    const std::shared_ptr<XmlEnv> env = modelEnv(QStringLiteral("020501"));
    QList<qint32> curve;
    ASSERT_EQ(db().getInkLimitCurve256(*env, 1152, 1, curve), 0);
    ASSERT_EQ(curve.size(), ProfileDbAccess::CURVE_SIZE);
    // This curve counts in steps of one, entry i holding i. The assertion stops at the first entry
    // that differs, which keeps one bad curve from printing hundreds of failures.
    for (int i = 0; i < curve.size(); ++i)
        ASSERT_EQ(curve.at(i), i) << "a new set starts without an ink limit: the straight line";
    QList<qint32> segment2;
    // Entry i of this curve should be i * 257: entry 128 is 32896, and the last one, 255 * 257, is
    // exactly 65535.
    ASSERT_EQ(db().getMultitInkLimitCurve256(*env, 1152, 1, 2, segment2), 0);
    ASSERT_EQ(segment2.size(), ProfileDbAccess::CURVE_SIZE);
    EXPECT_EQ(segment2.at(128), 128 * 257) << "a version 3 set's curve counts 0..65535";
    EXPECT_EQ(segment2.last(), 65535);

    // A curve the profile does not have: a failure, and the caller's curve stays as it was.
    QList<qint32> untouched{1, 2, 3};
    EXPECT_NE(db().getLinearizationCurve256(*env, 1151, 1, untouched), 0) << "version 2 has no linearisation";
    EXPECT_NE(db().getGrayBalanceCurve256(*env, 1152, 1, untouched), 0) << "version 3 has no gray balance";
    EXPECT_EQ(untouched, (QList<qint32>{1, 2, 3}));

    // The second number is never given a value by the test, so it shows whether a failed call
    // leaves its result empty.
    cmn::INTEGER units, none;
    ASSERT_EQ(db().getHeadunitCount(*env, units), 0);
    EXPECT_EQ(units.intValue(), 4);
    EXPECT_NE(db().getHeadunitCount(*modelEnv(QStringLiteral("010201")), none), 0);
    EXPECT_FALSE(none.getInteger());

    // The library answers three sizes in a fixed array, so the list is handed in with three
    // entries. The first and the last are checked, which would show a shifted or reversed result.
    QList<cmn::INTEGER> sizes(3);
    ASSERT_EQ(db().getRecomendedDotSize(*env, 1152, sizes), 0);
    EXPECT_EQ(sizes[0].intValue(), 3);
    EXPECT_EQ(sizes[2].intValue(), 12);
    cmn::INTEGER heater;
    EXPECT_EQ(db().getRecomendedAfterHeaterTemperature(*env, 1152, heater), 0);
    EXPECT_EQ(heater.intValue(), 55);
    EXPECT_NE(db().getRecomendedAfterHeaterTemperature(*modelEnv(QStringLiteral("010201")), 1011, heater), 0);

    // Starts as true so that the expected false can only come from the call. The next question
    // then has to turn it back to true.
    cmn::BOOLEAN installed(true);
    ASSERT_EQ(db().isDeviceProfileInstalled(*env, 1023, installed), 0);
    EXPECT_FALSE(installed.booleanValue());
    ASSERT_EQ(db().isInputProfileInstalled(*i_env, 101, installed), 0);
    EXPECT_TRUE(installed.booleanValue());
}

// Bad database files give clear failure statuses and a shown error; nothing crashes, and the
// next call on a good file answers again.
TEST_F(ProfileDbAccessTest, MalformedDatabaseFilesGiveClearStatuses)
{
    // The whole file is kept in memory, because each case spoils the copy on disk and needs it
    // restored afterwards.
    const QByteArray good = testsupport::readFile(dbPath());
    // The "truncated" case keeps the first 8192 bytes. A file no longer than that would not be cut
    // at all, and the case would test a good database.
    ASSERT_GT(good.size(), 8192);
    // One way to spoil the file, with the status both calls must return and the number the shown
    // error must contain.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        int status;
        const char* errorNumber;   // the identifier shown with the error
    };
    // The connection that holds the lock in the "locked" case. It stays null in the other cases,
    // which is how the clean-up in the loop knows whether there is anything to release.
    sqlite3* locker = nullptr;
    // SQLite accepts a zero-byte file as a database without tables, so "empty" is a case of its
    // own with its own number, while the truncated and the overwritten file share one. The locked
    // file is intact, and only that case expects the retry status.
    const Case cases[] = {
        {"missing", [&] { QFile::remove(dbPath()); }, AbRipNativeParent::NATIVE_FAILED, "0x08018501"},
        {"empty", [&] { testsupport::writeFile(dbPath(), QByteArray()); }, AbRipNativeParent::NATIVE_FAILED, "0x08018504"},
        {"truncated", [&] { testsupport::writeFile(dbPath(), good.left(8192)); }, AbRipNativeParent::NATIVE_FAILED,
         "0x08018503"},
        {"not a database", [&] { testsupport::writeFile(dbPath(), QByteArray(good.size(), 'x')); },
         AbRipNativeParent::NATIVE_FAILED, "0x08018503"},
        {"locked",
         [&] {
             ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &locker), SQLITE_OK);
             // The open exclusive transaction keeps the library's own connection out until the
             // loop rolls it back.
             ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         AbRipNativeParent::NATIVE_RETRY_ERROR, "0x08018502"},
    };
    const std::shared_ptr<XmlEnv> env = modelEnv(QStringLiteral("010201"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the first text looked at below belongs to this case and
        // not to an earlier one.
        i_shown.clear();
        // The library is cleaned up before the file is touched, so the next call has to deal with
        // the spoiled file and not with something kept from the good one.
        ProfileDbAccess::cleaning();
        c.spoil();
        DbRecords list;
        cmn::INTEGER count;
        // Both kinds of result are tried on the bad file, a list and a number. Each must come back
        // with the status and without data.
        EXPECT_EQ(db().selectDeviceProfile(*env, 1012, list), c.status);
        EXPECT_EQ(list.size(), 0);
        EXPECT_EQ(db().countInstalledFullColorProfile(*env, count), c.status);
        EXPECT_FALSE(count.getInteger());
        // Asserted, because first() must not be called on an empty list.
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_TRUE(shown().first().contains(QLatin1String(c.errorNumber))) << shown().first().toStdString();

        // The lock has to be gone before the good bytes are written back and the library is asked
        // again, or the recovery check would meet the locked file too.
        if (locker) {
            sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(locker);
            locker = nullptr;
        }
        ASSERT_TRUE(testsupport::writeFile(dbPath(), good));
        // No cleaning() comes between the restored file and this call, so the library must recover
        // from the failure by itself. Model 010201 has its two full-colour profiles again.
        EXPECT_EQ(db().countInstalledFullColorProfile(*env, count), 0);
        EXPECT_EQ(count.intValue(), 2);
    }
}

// Texts reach the database as bound values: quotes and ";" match only themselves.
TEST_F(ProfileDbAccessTest, NamesAreBoundNotPasted)
{
    // The name holds a single quote, a double quote, a semicolon and a comment mark. The SQL below
    // doubles the single quote, so both lines stand for the same text.
    const QString odd = QStringLiteral("SOL 'CMYK\"; DROP TABLE Inkset; --");
    execSql(QStringLiteral("INSERT INTO Inkset VALUES ('0102', '01', 9, 'SOL ''CMYK\"; DROP TABLE Inkset; --', 2, 12)"));
    const std::shared_ptr<XmlEnv> env = modelEnv(QStringLiteral("010201"));

    DbRecords found;
    ASSERT_EQ(db().selectInkset(*env, odd, found), 0);
    ASSERT_EQ(found.size(), 1);
    // The 2 that follows the name in the inserted row comes back, which shows that the odd name
    // found exactly that row.
    EXPECT_EQ(number(found.getRecord(), DbRecord::COLORSET_CODE), 2);

    // Pasted into a quoted SQL text, the first probe would make the condition true for every row
    // and the second would empty the table. As bound values they are merely names no ink set has:
    // status 0 and no rows.
    for (const QString& probe : {QStringLiteral("x' OR '1'='1"), QStringLiteral("SOL CMYK'; DELETE FROM Inkset; --")}) {
        DbRecords none;
        EXPECT_EQ(db().selectInkset(*env, probe, none), 0);
        EXPECT_EQ(none.size(), 0);
    }
    DbRecords inners;
    // The same trick in a model code, which reaches the database by another operation.
    EXPECT_EQ(db().enumInnerPrinter(*i_env, QStringLiteral("0102' OR '1'='1"), QStringLiteral("01"), inners), 0);
    EXPECT_EQ(inners.size(), 0);
    DbRecords sets;
    ASSERT_EQ(db().enumInkset(*env, sets), 0);
    EXPECT_EQ(sets.size(), 2) << "the table is still there";
}

// The GUI thread, the start-up thread and the status timers may ask at the same time.
TEST_F(ProfileDbAccessTest, ConcurrentCallsAllGetTheirAnswers)
{
    // One document is shared by all four threads, and they only read from it.
    const std::shared_ptr<XmlEnv> env = modelEnv(QStringLiteral("013301"));
    // The threads count wrong answers here and leave the judgement to the main thread after the
    // join.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // The records are created anew in each round, so no thread sees another one's result
            // and no round inherits rows from the last.
            for (int i = 0; i < 50; ++i) {
                DbRecords list;
                cmn::INTEGER n;
                // Thread and round number together pick the question: in round 0, threads 0 and 2
                // count profiles while 1 and 3 list inks, and the roles swap each round. Different
                // operations therefore overlap, 25 of each per thread.
                if ((t + i) % 2) {
                    if (db().enumProfileInk(*env, 1082, list) != 0 || list.size() != 6)
                        ++wrong;
                } else if (db().countInstalledFullColorProfile(*env, n) != 0 || n.intValue() != 2) {
                    ++wrong;
                }
            }
        });
    // All threads are joined before the counter is read and before the locals they refer to go out
    // of scope.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

// A library that sets a column before adding a row breaks the list protocol: the call fails.
TEST_F(ProfileDbAccessTest, SetBeforeAddRecordFailsTheCall)
{
    // The fake list sets a value before any row exists, then carries on correctly and reports
    // success. The failure expected below can therefore come only from the check on the receiving
    // side, not from the library's status.
    i_pdb.fakePrinterList = [](platform::IfZvkRecordSink& list) {
        list.set(QStringLiteral("ModelCode"), QStringLiteral("0102"));
        list.addRecord();
        list.set(QStringLiteral("ModelCode"), QStringLiteral("0103"));
        return platform::ZVK_SUCCESS;
    };
    DbRecords list;
    EXPECT_EQ(db().enumPrinter(*i_env, list), AbRipNativeParent::NATIVE_FAILED);
}

} // namespace
