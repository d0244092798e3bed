// Profile-database stand-in: answers every question from the SQLite file "Profile.mdb" in the
// profile folder of the environment it is handed (tables: resources/profile/01-schema.sql).
//
// One read-only connection, opened on first use and again whenever the file at that path is
// another file (a restored database), serialised by one lock: the start-up thread, the GUI
// thread and the status timers may ask at the same time. Values always reach SQL as bound
// parameters. Rows are collected under the lock and handed to the caller's list after it is
// released, and so are errors.

#include "platform/include/ZvkPdbAccs3.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <limits>
#include <variant>
#include <vector>

namespace {

using platform::IfNativeCallback;
using platform::IfZvkPdbEnv;
using platform::IfZvkRecordSink;
using platform::ZVK_FAILED;
using platform::ZVK_RETRY_ERROR;
using platform::ZVK_SUCCESS;

// Error numbers of this library.
constexpr int ERR_OPEN = 0x501;      // no database file, or it cannot be opened
constexpr int ERR_LOCKED = 0x502;    // another program holds the database
constexpr int ERR_DAMAGED = 0x503;   // not a database, damaged, or a value of the wrong form
constexpr int ERR_QUERY = 0x504;     // the database lacks a table or column the question needs
constexpr int ERR_NOT_FOUND = 0x505; // no row for the code asked about, or no value recorded

// How long a question waits for another program's write to end.
constexpr int BUSY_TIMEOUT_MS = 500;

// Text such as "2021-03-04 05:06:07" fits this form. The hour runs 0 to 23, and text of another
// shape, such as a date without a time, does not parse and makes its column count as damaged in
// _readRow.
constexpr const char* DATE_FORM = "yyyy-MM-dd HH:mm:ss";

// A date already split into the six numbers that the sink's date form of set takes. Month and day
// count from 1.
struct DateParts
{
    int year, month, day, hour, minute, second;
};
using Value = std::variant<qint32, qint64, double, bool, QString, DateParts>;
// One value together with the column name it is handed over under. A row holds cells only for
// columns that had a value, so a cell's place in its row equals its place in the SELECT list only
// when nothing before it was NULL.
struct Cell
{
    QString column;
    Value value;
};
using Row = std::vector<Cell>;
using Rows = std::vector<Row>;
using Bind = std::variant<qint32, QString>;
using Binds = std::vector<Bind>;

// The outcome of one step, passed back by value so that it can outlive the lock and the connection
// it came from. A default-made Failure means success, which is why the query code ends with
// "return {}".
struct Failure
{
    int status = ZVK_SUCCESS;
    int number = 0;
    // The detail behind number, whose meaning depends on where it was set: errno when stat fails,
    // the full SQLite result code for database errors, or the profile code asked about when
    // nothing was found (0 for a question about the model).
    int code = 0;
    QString text;

    bool failed() const { return status != ZVK_SUCCESS; }
};

Failure failure(int status, int number, int code, const QString& text)
{
    return Failure{status, number, code, text};
}

// ------------------------------------------------------------------ questions

// The model of a per-model question: ?1 code, ?2 sub code, ?3 inner code.
#define MODEL_FILTER "ModelCode = ?1 AND ModelSubCode = ?2 AND (ModelInnerCode IS NULL OR ModelInnerCode = ?3)"

// Because it is a count, this gives one row even when nothing matches, so "none installed" is the
// number 0 and not a failure. Its conditions are the same as those of SQL_ENUM_DEVICE; change both
// together or the count will no longer agree with the list.
const char* const SQL_COUNT_DEVICE =
    "SELECT count(*) FROM DeviceProfile WHERE " MODEL_FILTER " AND ProfileKind = ?4 AND Installed";
const char* const SQL_ENUM_DEVICE =
    "SELECT DeviceProfileCode FROM DeviceProfile WHERE " MODEL_FILTER " AND ProfileKind = ?4 AND Installed "
    "ORDER BY DeviceProfileCode";
// A default may be recorded for one inner model or, with a NULL inner code, for all of them.
// "ModelInnerCode IS NULL" is 0 for the exact match and 1 for the general row, so the exact one
// sorts first and LIMIT 1 takes it; the general one is used when no exact one exists.
const char* const SQL_DEFAULT_DEVICE =
    "SELECT DeviceProfileCode FROM DefaultProfile WHERE " MODEL_FILTER " AND ProfileKind = ?4 "
    "ORDER BY ModelInnerCode IS NULL LIMIT 1";
const char* const SQL_COUNT_INPUT = "SELECT count(*) FROM InputProfile WHERE ColorSpace = ?1 AND Installed";
const char* const SQL_ENUM_INPUT =
    "SELECT InputProfileCode FROM InputProfile WHERE ColorSpace = ?1 AND Installed ORDER BY InputProfileCode";
// If several rows of a colour space are marked as default, the lowest code wins, so the answer
// stays the same from one call to the next.
const char* const SQL_DEFAULT_INPUT =
    "SELECT InputProfileCode FROM InputProfile WHERE ColorSpace = ?1 AND IsDefault ORDER BY InputProfileCode LIMIT 1";
// The inner join supplies the ink's name, so an ink without a row in InkColor does not appear in
// the list. Position, and not the ink code, decides the order.
const char* const SQL_PROFILE_INK =
    "SELECT i.InkColorCode, c.InkColorName, i.InkColorInfo FROM ProfileInk AS i "
    "JOIN InkColor AS c ON c.InkColorCode = i.InkColorCode WHERE i.DeviceProfileCode = ?1 ORDER BY i.Position";
const char* const SQL_ADJUSTABLE_INK =
    "SELECT i.InkColorCode, c.InkColorName, i.InkColorInfo FROM ProfileInk AS i "
    "JOIN InkColor AS c ON c.InkColorCode = i.InkColorCode WHERE i.DeviceProfileCode = ?1 AND i.Adjustable "
    "ORDER BY i.Position";
const char* const SQL_HALFTONE =
    "SELECT HalfToneCode, HalfToneName FROM HalfTone WHERE HalfToneGroupCode = ?1 ORDER BY Position";
const char* const SQL_INKSET =
    "SELECT s.ColorsetCode, s.InkTypeCode, c.ColorsetName, t.InkTypeName FROM Inkset AS s "
    "JOIN Colorset AS c ON c.ColorsetCode = s.ColorsetCode JOIN InkType AS t ON t.InkTypeCode = s.InkTypeCode "
    "WHERE s.ModelCode = ?1 AND s.ModelSubCode = ?2 ORDER BY s.Position";
// The inks belong to the colour set alone. EXISTS merely checks that the model offers this colour
// set with this ink type, so each ColorsetInk row is not repeated by matching Inkset rows, and a
// pair the model does not offer gives an empty list. ?3 is skipped because modelBinds puts the
// inner code there.
const char* const SQL_INKSET_INK =
    "SELECT i.InkColorCode, c.InkColorName FROM ColorsetInk AS i JOIN InkColor AS c ON c.InkColorCode = i.InkColorCode "
    "WHERE i.ColorsetCode = ?4 AND EXISTS (SELECT 1 FROM Inkset AS s WHERE s.ModelCode = ?1 AND "
    "s.ModelSubCode = ?2 AND s.ColorsetCode = ?4 AND s.InkTypeCode = ?5) ORDER BY i.Position";
const char* const SQL_INNER =
    "SELECT ModelInnerCode, ModelInnerName FROM InnerPrinter WHERE ModelCode = ?1 AND ModelSubCode = ?2 "
    "ORDER BY ModelInnerCode";
const char* const SQL_PRINTER =
    "SELECT ModelCode, ModelSubCode, ModelName FROM Printer ORDER BY ModelCode, ModelSubCode";
const char* const SQL_CALIBRATION =
    "SELECT CalibrationCode, CalibrationCategory, CalibrationCreateDate, CalibrationUserComment FROM Calibration "
    "WHERE DeviceProfileCode = ?1 ORDER BY CalibrationCode";
// The profile names a pass template and the answer is that template's rows, so profiles that share
// a template get the same passes.
const char* const SQL_PASS =
    "SELECT t.Pass, t.HighSpeed, t.SelectMaskPattern FROM DeviceProfile AS d "
    "JOIN PassTemplate AS t ON t.PassTemplate = d.PassTemplate WHERE d.DeviceProfileCode = ?1 ORDER BY t.Position";
const char* const SQL_PROFILE_SPECIAL =
    "SELECT p.SpecialSetCode, s.SpecialSetName FROM ProfileSpecialInkset AS p "
    "JOIN SpecialInkset AS s ON s.SpecialSetCode = p.SpecialSetCode WHERE p.DeviceProfileCode = ?1 ORDER BY p.Position";
const char* const SQL_SPECIAL_INK =
    "SELECT i.InkColorCode, c.InkColorName FROM SpecialInksetInk AS i "
    "JOIN InkColor AS c ON c.InkColorCode = i.InkColorCode WHERE i.SpecialSetCode = ?1 ORDER BY i.Position";
const char* const SQL_CURVE =
    "SELECT s.Value FROM ProfileCurve AS p JOIN CurveShape AS s ON s.ShapeCode = p.ShapeCode "
    "WHERE p.DeviceProfileCode = ?1 AND p.CurveKind = ?2 AND p.InkColorCode = ?3 AND p.Segment = ?4 ORDER BY s.Pos";
// The inner code has to match exactly here. Unlike the per-model filter above, a row with a NULL
// inner code does not stand in for it.
const char* const SQL_HEADUNIT =
    "SELECT HeadunitCount FROM InnerPrinter WHERE ModelCode = ?1 AND ModelSubCode = ?2 AND ModelInnerCode = ?3";
// Each recommended value has its own one-column question because _int reads the first column of
// the first row.
const char* const SQL_FEED_CORRECTION = "SELECT FeedCorrection FROM Recommended WHERE DeviceProfileCode = ?1";
const char* const SQL_PRE_HEATER = "SELECT PreHeaterTemperature FROM Recommended WHERE DeviceProfileCode = ?1";
const char* const SQL_PRINT_HEATER = "SELECT PrintHeaterTemperature FROM Recommended WHERE DeviceProfileCode = ?1";
const char* const SQL_AFTER_HEATER = "SELECT AfterHeaterTemperature FROM Recommended WHERE DeviceProfileCode = ?1";
const char* const SQL_MEDIA_FEED_SPEED = "SELECT MediaFeedSpeed FROM Recommended WHERE DeviceProfileCode = ?1";
// The column order is the order in which getRecomendedDotSize fills its array.
const char* const SQL_DOT_SIZE =
    "SELECT DotSize1, DotSize2, DotSize3 FROM Recommended WHERE DeviceProfileCode = ?1";
const char* const SQL_DEVICE_INSTALLED = "SELECT Installed FROM DeviceProfile WHERE DeviceProfileCode = ?1";
const char* const SQL_INPUT_INSTALLED = "SELECT Installed FROM InputProfile WHERE InputProfileCode = ?1";
// The four names come through inner joins, so a profile whose colour set, ink type, media or dot
// type has no row of its own yields no row at all, and selectDeviceProfile then reports it as not
// found. The column names are also the names the caller's record is filled under.
const char* const SQL_DEVICE =
    "SELECT d.DeviceProfileCode, d.DeviceProfileName, d.ModelCode, d.ModelSubCode, d.ProfileNo, "
    "d.ColorsetCode, c.ColorsetName, d.InkTypeCode, t.InkTypeName, d.MediaCode, m.MediaName, "
    "d.ScanResolution, d.FeedResolution, d.DotTypeCode, o.DotTypeName, d.OutputName, d.MajorVersion, "
    "d.MinorVersion, d.HalfToneGroupCode, d.DefaultPass, d.DefaultDirection, d.DefaultHalfToneCode, "
    "d.DefaultHighSpeed, d.DefaultLayerCount, d.LayerCount, d.MaskPattern, d.Density2Layer, d.IsFeedCorrection, "
    "d.IsPreHeaterTemp, d.IsPrintHeaterTemp, d.IsAfterHeaterTemp, d.IsMediaFeedSpeed, d.IsGrayBalance, "
    "d.IsConvertProfile, d.ReplaceIcc, d.ProfileInfo, d.UserComment, d.CreateDate, d.InstallDate "
    "FROM DeviceProfile AS d JOIN Colorset AS c ON c.ColorsetCode = d.ColorsetCode "
    "JOIN InkType AS t ON t.InkTypeCode = d.InkTypeCode JOIN Media AS m ON m.MediaCode = d.MediaCode "
    "JOIN DotType AS o ON o.DotTypeCode = d.DotTypeCode WHERE d.DeviceProfileCode = ?1";
const char* const SQL_INK_SLOT =
    "SELECT InkCountMax, InksetUseHeadSet, InksetMax FROM InkSlot WHERE ModelCode = ?1 AND ModelSubCode = ?2";
// The inkset name is ?4, the first extra value after the three model values; ?3 is bound but not
// used.
const char* const SQL_SELECT_INKSET =
    "SELECT InkTypeCode, ColorsetCode FROM Inkset WHERE ModelCode = ?1 AND ModelSubCode = ?2 AND InksetName = ?4";
const char* const SQL_INPUT =
    "SELECT InputProfileCode, InputProfileName, ProfileInfo, CreateDate, InstallDate FROM InputProfile "
    "WHERE InputProfileCode = ?1";

#undef MODEL_FILTER

// These two are bound as ?4 and compared with ProfileKind, so they must match the stored text.
const char* const KIND_FULL_COLOR = "FullColor";
const char* const KIND_SEPARATION = "Separation";
const char* const SPACE_CMYK = "CMYK";
const char* const SPACE_RGB = "RGB";
// The curve kinds are bound as ?2 of SQL_CURVE and must match the text stored in CurveKind.
const char* const CURVE_GRAY_BALANCE = "GrayBalance";
const char* const CURVE_INK_LIMIT = "InkLimit";
const char* const CURVE_LINEARIZATION = "Linearization";
const char* const CURVE_MULTI_INK_LIMIT = "MultiInkLimit";

QString L(const char* s) { return QString::fromLatin1(s); }

// The model binds of a per-model question, then the extra ones from ?4 on.
Binds modelBinds(const IfZvkPdbEnv& env, Binds extra = {})
{
    // The order fixes the numbering: code is ?1, sub code ?2, inner code ?3, so the first extra
    // value becomes ?4 and the next ?5. Questions that use these binds must keep to that
    // numbering, even where they leave out ?3.
    Binds b{env.queryModelCode(), env.queryModelSubCode(), env.queryModelInnerCode()};
    b.insert(b.end(), extra.begin(), extra.end());
    return b;
}

// ------------------------------------------------------------------ the connection

class Database
{
public:
    ~Database() { close(); }

    // May be called when nothing is open, and more than once. The next query opens the file again.
    // Statements must be finalized beforehand, because sqlite3_close refuses to close a connection
    // that still has one.
    void close()
    {
        if (i_db)
            sqlite3_close(i_db);
        i_db = nullptr;
        i_sPath.clear();
    }

    // Runs one statement from start to end: check or open the file, prepare, bind, step through
    // all rows, finalize. Nothing is kept between calls except the connection, and every path
    // after a prepare finalizes the statement. The class has no lock of its own, so the caller
    // must hold one for the whole call.
    Failure query(const QString& path, const char* sql, const Binds& binds, Rows& rows)
    {
        Failure f = _open(path);
        if (f.failed())
            return f;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(i_db, sql, -1, &stmt, nullptr);
        // A missing table or column already shows up here and becomes ERR_QUERY. SQLite reads the
        // file for the first time at this point too, so a file that is no database is also noticed
        // here and not when it is opened.
        if (rc != SQLITE_OK) {
            // The failure is built before _closeAfter runs, since closing drops both the message
            // and the path that go into its text.
            f = _sqlFailure(rc);
            sqlite3_finalize(stmt);
            _closeAfter(rc);
            return f;
        }
        const int wanted = sqlite3_bind_parameter_count(stmt);
        // Value i goes to parameter i + 1. The loop ends at the shorter of the two, so a question
        // may use fewer values than it is given: SQL_INKSET has ?1 and ?2 and ignores the inner
        // code. For SQL_INKSET_INK the count is 5, the highest number used, so ?4 and ?5 are
        // reached and binding the unused ?3 does no harm.
        for (int i = 0; i < wanted && i < int(binds.size()); ++i) {
            if (const auto* n = std::get_if<qint32>(&binds[i])) {
                rc = sqlite3_bind_int(stmt, i + 1, *n);
            } else {
                const QByteArray text = std::get<QString>(binds[i]).toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes. The array lives only to the end of
                // this block, while the text is read later, when the statement is stepped.
                rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK) {
                f = _sqlFailure(rc);
                sqlite3_finalize(stmt);
                return f;
            }
        }
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            Row row;
            f = _readRow(stmt, row);
            if (f.failed()) {
                sqlite3_finalize(stmt);
                return f;
            }
            rows.push_back(std::move(row));
        }
        // Stepping may fail after some rows have been read, for example on a damaged page. The
        // rows are then dropped so that the caller does not get part of a list, and the statement
        // is finalized before the connection may be closed.
        if (rc != SQLITE_DONE) {
            f = _sqlFailure(rc);
            sqlite3_finalize(stmt);
            rows.clear();
            _closeAfter(rc);
            return f;
        }
        sqlite3_finalize(stmt);
        return {};
    }

private:
    // Opens the file at path, or keeps the connection when it is still the same file.
    Failure _open(const QString& path)
    {
        struct stat st {};
        // The file is looked up on every question, even with a connection open, because that is
        // how a replaced or removed file is noticed. A file that has gone closes the old
        // connection, so no answers come from a deleted database.
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
            // errno is saved first, because closing the connection may change it.
            const int err = errno;
            close();
            return failure(ZVK_FAILED, ERR_OPEN, err, path + QStringLiteral(": no profile database"));
        }
        // Device and inode number together identify a file. A database restored by moving a new
        // file over the old name has another inode and is opened afresh; one rewritten in place
        // keeps its inode and the connection stays. A different path, after the environment names
        // another folder, also forces a new connection.
        if (i_db && (path != i_sPath || st.st_dev != i_dev || st.st_ino != i_ino))
            close();
        if (i_db)
            return {};
        const QByteArray name = QFile::encodeName(path);
        // Opened read-only, a missing file is not created, and no question can alter the database.
        const int rc = sqlite3_open_v2(name.constData(), &i_db, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) {
            // SQLite usually gives back a handle even when opening fails. The message is read from
            // it first, and close() then releases it; without a handle the general text for the
            // code is used.
            const QString why = i_db ? QString::fromUtf8(sqlite3_errmsg(i_db)) : QString::fromUtf8(sqlite3_errstr(rc));
            close();
            return failure(ZVK_FAILED, ERR_OPEN, rc, path + QStringLiteral(": ") + why);
        }
        // From here on results carry the detailed code, for example 266 for a failed read, which
        // is 10 (SQLITE_IOERR) plus 256. That is why the code below masks with 0xFF before
        // comparing.
        sqlite3_extended_result_codes(i_db, 1);
        // SQLite waits and tries again for up to this long before it answers SQLITE_BUSY. The lock
        // in ProfileDb is held meanwhile, so a longer time also keeps the other threads waiting.
        sqlite3_busy_timeout(i_db, BUSY_TIMEOUT_MS);
        // Path, device and inode are recorded once the connection is ready, so they always
        // describe the open file.
        i_sPath = path;
        i_dev = st.st_dev;
        i_ino = st.st_ino;
        return {};
    }

    // Turns a SQLite result into this library's status and number. It must be called while the
    // connection is still open, as the message and the path are read from it. The full code is
    // kept in the failure; the masked one only picks the case.
    Failure _sqlFailure(int rc) const
    {
        const QString text = i_sPath + QStringLiteral(": ") +
                             (i_db ? QString::fromUtf8(sqlite3_errmsg(i_db)) : QString::fromUtf8(sqlite3_errstr(rc)));
        switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            // The one case answered with the retry status: the database itself is in order, but
            // another program still held it when the waiting time ran out.
            return failure(ZVK_RETRY_ERROR, ERR_LOCKED, rc, text);
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            return failure(ZVK_FAILED, ERR_DAMAGED, rc, text);
        default:
            return failure(ZVK_FAILED, ERR_QUERY, rc, text);
        }
    }

    // A damaged file is opened afresh next time (it may have been replaced meanwhile).
    void _closeAfter(int rc)
    {
        // Other errors, such as a busy database or a missing table, say nothing against the
        // connection, so it is kept.
        const int primary = rc & 0xFF;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_IOERR)
            close();
    }

    // Used when SQLite read the value without trouble but it does not fit its declared type. No
    // SQLite call failed, so SQLITE_MISMATCH stands in as the detail code. The connection stays
    // open.
    Failure _damaged(const QString& column, const QString& why) const
    {
        return failure(ZVK_FAILED, ERR_DAMAGED, SQLITE_MISMATCH, i_sPath + QStringLiteral(": column ") + column + why);
    }

    // Converts one row by the columns' declared types; an empty value is left out.
    Failure _readRow(sqlite3_stmt* stmt, Row& row) const
    {
        const int n = sqlite3_column_count(stmt);
        for (int i = 0; i < n; ++i) {
            // The storage type is read before any value is fetched, because SQLite leaves it
            // undefined once a fetch has converted the value. SQLite stores a type per value and
            // not per column, hence the checks against the declared type below.
            const int storage = sqlite3_column_type(stmt, i);
            if (storage == SQLITE_NULL)
                continue;
            const QString column = QString::fromUtf8(sqlite3_column_name(stmt, i));
            // An expression such as count(*) has no declared type and gives null here. The stored
            // form then decides, so a count is treated as INTEGER and arrives as a qint32, which
            // is what _int looks for.
            const char* declared = sqlite3_column_decltype(stmt, i);
            QByteArray type = declared ? QByteArray(declared).toUpper() : QByteArray();
            if (type.isEmpty())
                type = storage == SQLITE_INTEGER ? "INTEGER" : storage == SQLITE_FLOAT ? "REAL" : "TEXT";
            if (type == "INTEGER" || type == "BIGINT" || type == "BOOLEAN") {
                if (storage != SQLITE_INTEGER)
                    return _damaged(column, QStringLiteral(" does not hold a whole number"));
                const qint64 v = sqlite3_column_int64(stmt, i);
                if (type == "BOOLEAN") {
                    // Anything but 0 and 1 is refused and not taken as true, so a 2 in a BOOLEAN
                    // column is reported as damage.
                    if (v != 0 && v != 1)
                        return _damaged(column, QStringLiteral(" does not hold 0 or 1"));
                    row.push_back({column, v == 1});
                } else if (type == "BIGINT") {
                    row.push_back({column, v});
                } else {
                    // A value such as 3000000000 in an INTEGER column is reported and not cut down
                    // to 32 bits. A column declared BIGINT passes it on whole.
                    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
                        return _damaged(column, QStringLiteral(" holds a number out of range"));
                    row.push_back({column, qint32(v)});
                }
            } else if (type == "REAL") {
                // A whole number is accepted in a REAL column and handed over as a double: 5
                // becomes 5.0.
                if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER)
                    return _damaged(column, QStringLiteral(" does not hold a number"));
                row.push_back({column, sqlite3_column_double(stmt, i)});
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                // The byte count is asked for after the text, so that it is the length of the
                // UTF-8 form just fetched.
                const QString s = QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
                if (type == "DATETIME") {
                    const QDateTime d = QDateTime::fromString(s, L(DATE_FORM));
                    // Text that fits the form but names no real day, such as "2021-02-30
                    // 10:00:00", is refused here as well.
                    if (!d.isValid())
                        return _damaged(column, QStringLiteral(" holds no date: ") + s);
                    row.push_back({column, DateParts{d.date().year(), d.date().month(), d.date().day(),
                                                     d.time().hour(), d.time().minute(), d.time().second()}});
                } else {
                    // Text that is present must not reach the sink as a null QString, so that it
                    // stays different from a missing value, whose cell is left out.
                    row.push_back({column, s.isNull() ? QString(QLatin1String("")) : s});
                }
            }
        }
        return {};
    }

    // Null while nothing is open. The path, device and inode below describe this connection and
    // mean something only while it is set.
    sqlite3* i_db = nullptr;
    QString i_sPath;
    dev_t i_dev = 0;
    ino_t i_ino = 0;
};

// ------------------------------------------------------------------ the library

void emitRows(const Rows& rows, IfZvkRecordSink& sink)
{
    for (const Row& row : rows) {
        // The record is added before its values are set, and also for a row whose columns were all
        // NULL, so the number of records equals the number of rows.
        sink.addRecord();
        for (const Cell& cell : row) {
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // Dates are the one kind that needs several arguments. For the others the type
                    // held in the cell picks the matching overload of set, so a new kind in Value
                    // needs an overload there or a branch here.
                    if constexpr (std::is_same_v<V, DateParts>)
                        sink.set(cell.column, v.year, v.month, v.day, v.hour, v.minute, v.second);
                    else
                        sink.set(cell.column, v);
                },
                cell.value);
        }
    }
}

// Each public method pairs a question with its values and leaves the rest to a private helper
// chosen by the shape of the answer: _list for any number of rows, _row for one that must exist,
// _int and _optionalInt for a number, _flag for yes or no, _curve for a table. On success the
// helpers do not touch the callback.
class ProfileDb final : public platform::ZvkPdbAccs3
{
public:
    // Nothing to prepare: the first question opens the database.
    void initialize() override {}

    void cleaning() override
    {
        // Waits for a question that is still running, so the connection is not closed under it. A
        // question asked afterwards simply opens the file again.
        QMutexLocker lock(&i_lock);
        i_db.close();
    }

    int countInstalledCmykProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) override
    {
        return _int(cb, env, SQL_COUNT_INPUT, {L(SPACE_CMYK)}, count, QStringLiteral("CMYK profile count"));
    }
    int countInstalledFullColorProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) override
    {
        return _int(cb, env, SQL_COUNT_DEVICE, modelBinds(env, {L(KIND_FULL_COLOR)}), count,
                    QStringLiteral("full-colour profile count"));
    }
    int countInstalledRgbProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) override
    {
        return _int(cb, env, SQL_COUNT_INPUT, {L(SPACE_RGB)}, count, QStringLiteral("RGB profile count"));
    }
    int countInstalledSeparationProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) override
    {
        return _int(cb, env, SQL_COUNT_DEVICE, modelBinds(env, {L(KIND_SEPARATION)}), count,
                    QStringLiteral("separation profile count"));
    }
    int enumAdjustableProfileInkV3(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_ADJUSTABLE_INK, {profile}, list);
    }
    int enumHalftone(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 group, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_HALFTONE, {group}, list);
    }
    int enumInkset(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_INKSET, modelBinds(env), list);
    }
    int enumInksetInk(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 colorset, qint32 inkType, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_INKSET_INK, modelBinds(env, {colorset, inkType}), list);
    }
    // The model comes from the arguments here, so any printer can be asked about; the environment
    // only supplies the folder.
    int enumInnerPrinter(IfNativeCallback& cb, const IfZvkPdbEnv& env, const QString& code, const QString& subCode, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_INNER, {code, subCode}, list);
    }
    int enumInstalledCmykProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_ENUM_INPUT, {L(SPACE_CMYK)}, list);
    }
    int enumInstalledFullColorProfileID(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_ENUM_DEVICE, modelBinds(env, {L(KIND_FULL_COLOR)}), list);
    }
    int enumInstalledRgbProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_ENUM_INPUT, {L(SPACE_RGB)}, list);
    }
    int enumInstalledSeparationProfileID(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_ENUM_DEVICE, modelBinds(env, {L(KIND_SEPARATION)}), list);
    }
    int enumPrinter(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_PRINTER, {}, list);
    }
    int enumProfileCalibration(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_CALIBRATION, {profile}, list);
    }
    int enumProfileInk(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_PROFILE_INK, {profile}, list);
    }
    int enumProfilePass(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_PASS, {profile}, list);
    }
    int enumProfileSpecialInkset(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_PROFILE_SPECIAL, {profile}, list);
    }
    int enumSpecialInksetInk(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 specialSet, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_SPECIAL_INK, {specialSet}, list);
    }
    int getDefaultCmykProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, std::optional<qint32>& code) override
    {
        return _optionalInt(cb, env, SQL_DEFAULT_INPUT, {L(SPACE_CMYK)}, code);
    }
    int getDefaultFullColorProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, std::optional<qint32>& code) override
    {
        return _optionalInt(cb, env, SQL_DEFAULT_DEVICE, modelBinds(env, {L(KIND_FULL_COLOR)}), code);
    }
    int getDefaultRgbProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, std::optional<qint32>& code) override
    {
        return _optionalInt(cb, env, SQL_DEFAULT_INPUT, {L(SPACE_RGB)}, code);
    }
    int getDefaultSeparationProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, std::optional<qint32>& code) override
    {
        return _optionalInt(cb, env, SQL_DEFAULT_DEVICE, modelBinds(env, {L(KIND_SEPARATION)}), code);
    }
    int getGrayBalanceCurve256(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32 ink, platform::ZvkCurve256& curve) override
    {
        // Segment 0 is used for the kinds of curve that have a single one per ink; only the multi
        // ink limit takes the segment from the caller.
        return _curve(cb, env, {profile, L(CURVE_GRAY_BALANCE), ink, 0}, curve);
    }
    int getHeadunitCount(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32& count) override
    {
        return _int(cb, env, SQL_HEADUNIT, modelBinds(env), count, QStringLiteral("head-unit count"));
    }
    int getInkLimitCurve256(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32 ink, platform::ZvkCurve256& curve) override
    {
        return _curve(cb, env, {profile, L(CURVE_INK_LIMIT), ink, 0}, curve);
    }
    int getLinearizationCurve256(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32 ink, platform::ZvkCurve256& curve) override
    {
        return _curve(cb, env, {profile, L(CURVE_LINEARIZATION), ink, 0}, curve, WIDE_CURVE);
    }
    int getMultitInkLimitCurve256(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32 ink, qint32 segment, platform::ZvkCurve256& curve) override
    {
        return _curve(cb, env, {profile, L(CURVE_MULTI_INK_LIMIT), ink, segment}, curve, WIDE_CURVE);
    }
    int getRecomendedAfterHeaterTemperature(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) override
    {
        return _int(cb, env, SQL_AFTER_HEATER, {profile}, value, QStringLiteral("recommended after-heater temperature"));
    }
    int getRecomendedDotSize(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, std::array<qint32, 3>& sizes) override
    {
        Rows rows;
        Failure f = _query(env, SQL_DOT_SIZE, {profile}, rows);
        // All three sizes are needed. A NULL one is left out of the row, which then has fewer than
        // three cells and would shift the later sizes forward, so any other length counts as not
        // recorded.
        if (!f.failed() && (rows.empty() || rows.front().size() != 3))
            f = _notFound(env, QStringLiteral("recommended dot sizes"), profile);
        if (f.failed())
            return _report(cb, f, __LINE__);
        for (size_t i = 0; i < 3; ++i) {
            const auto* v = std::get_if<qint32>(&rows.front()[i].value);
            if (!v)
                return _report(cb, _notFound(env, QStringLiteral("recommended dot sizes"), profile), __LINE__);
            sizes[i] = *v;
        }
        return ZVK_SUCCESS;
    }
    int getRecomendedFeedCorrection(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) override
    {
        return _int(cb, env, SQL_FEED_CORRECTION, {profile}, value, QStringLiteral("recommended feed correction"));
    }
    int getRecomendedMediaFeedSpeed(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) override
    {
        return _int(cb, env, SQL_MEDIA_FEED_SPEED, {profile}, value, QStringLiteral("recommended media feed speed"));
    }
    int getRecomendedPreHeaterTemperature(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) override
    {
        return _int(cb, env, SQL_PRE_HEATER, {profile}, value, QStringLiteral("recommended pre-heater temperature"));
    }
    int getRecomendedPrintHeaterTemperature(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, qint32& value) override
    {
        return _int(cb, env, SQL_PRINT_HEATER, {profile}, value, QStringLiteral("recommended print-heater temperature"));
    }
    int isDeviceProfileInstalled(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, bool& installed) override
    {
        return _flag(cb, env, SQL_DEVICE_INSTALLED, profile, installed);
    }
    int isInputProfileInstalled(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, bool& installed) override
    {
        return _flag(cb, env, SQL_INPUT_INSTALLED, profile, installed);
    }
    int selectDeviceProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) override
    {
        return _row(cb, env, SQL_DEVICE, profile, list, QStringLiteral("device profile"));
    }
    int selectInkSlot(IfNativeCallback& cb, const IfZvkPdbEnv& env, IfZvkRecordSink& list) override
    {
        // A model without a row gives an empty list and success, unlike selectDeviceProfile, where
        // a missing row is a failure.
        return _list(cb, env, SQL_INK_SLOT, modelBinds(env), list);
    }
    int selectInkset(IfNativeCallback& cb, const IfZvkPdbEnv& env, const QString& inksetName, IfZvkRecordSink& list) override
    {
        return _list(cb, env, SQL_SELECT_INKSET, modelBinds(env, {inksetName}), list);
    }
    int selectInputProfile(IfNativeCallback& cb, const IfZvkPdbEnv& env, qint32 profile, IfZvkRecordSink& list) override
    {
        return _row(cb, env, SQL_INPUT, profile, list, QStringLiteral("input profile"));
    }

private:
    static QString _path(const IfZvkPdbEnv& env)
    {
        // cleanPath makes different spellings of a folder equal: "/data/p/" and "/data/p" both
        // give "/data/p/" plus the file name. Otherwise Database would see another path and reopen
        // the same file.
        return QDir::cleanPath(env.queryProfileDir() + QLatin1Char('/') + L(DB_FILE_NAME));
    }

    // The single way from the public methods to the database. The environment is asked for its
    // folder before the lock is taken, and the lock ends with this method, so the callers go on to
    // call the sink or the callback without it. Calling either under the lock could deadlock if it
    // asked another question.
    Failure _query(const IfZvkPdbEnv& env, const char* sql, const Binds& binds, Rows& rows)
    {
        const QString path = _path(env);
        QMutexLocker lock(&i_lock);
        return i_db.query(path, sql, binds, rows);
    }

    // For questions about one code. The code goes into both the text and the detail field.
    static Failure _notFound(const IfZvkPdbEnv& env, const QString& what, qint32 code)
    {
        return failure(ZVK_FAILED, ERR_NOT_FOUND, code,
                       _path(env) + QStringLiteral(": no ") + what + QStringLiteral(" for ") + QString::number(code));
    }

    // For questions about the model. The three model values are joined without separators in the
    // text, and the detail code is 0.
    static Failure _notFound(const IfZvkPdbEnv& env, const QString& what)
    {
        return failure(ZVK_FAILED, ERR_NOT_FOUND, 0,
                       _path(env) + QStringLiteral(": no ") + what + QStringLiteral(" for the model ") +
                           env.queryModelCode() + env.queryModelSubCode() + env.queryModelInnerCode());
    }

    // Reports a failure to the caller (outside the lock) and gives its status.
    static int _report(IfNativeCallback& cb, const Failure& f, int line)
    {
        cb.notifyError(platform::zvkOwnId(f.number), f.code, f.text, QStringLiteral(__FILE__), line);
        return f.status;
    }

    int _list(IfNativeCallback& cb, const IfZvkPdbEnv& env, const char* sql, const Binds& binds, IfZvkRecordSink& list)
    {
        // The rows are complete before the first one is handed over, so on a failure the caller's
        // list is left as it was.
        Rows rows;
        const Failure f = _query(env, sql, binds, rows);
        if (f.failed())
            return _report(cb, f, __LINE__);
        emitRows(rows, list);
        return ZVK_SUCCESS;
    }

    // The first row of a question about one code; no row is a failure.
    int _row(IfNativeCallback& cb, const IfZvkPdbEnv& env, const char* sql, qint32 code, IfZvkRecordSink& list,
             const QString& what)
    {
        Rows rows;
        Failure f = _query(env, sql, {code}, rows);
        if (!f.failed() && rows.empty())
            f = _notFound(env, what, code);
        if (f.failed())
            return _report(cb, f, __LINE__);
        emitRows(rows, list);
        return ZVK_SUCCESS;
    }

    // The whole number of the first column of the first row; no row or no value is a failure.
    int _int(IfNativeCallback& cb, const IfZvkPdbEnv& env, const char* sql, const Binds& binds, qint32& out,
             const QString& what)
    {
        Rows rows;
        Failure f = _query(env, sql, binds, rows);
        const qint32* v = nullptr;
        // An empty first row means that the value was NULL. A value of another kind, such as a
        // BIGINT, leaves v null too and ends as not found.
        if (!f.failed() && !rows.empty() && !rows.front().empty())
            v = std::get_if<qint32>(&rows.front().front().value);
        // The message is chosen by the binds: a single number is a profile code and is named, as
        // in "for 12". Text, as in the CMYK count, or several values lead to the form that names
        // the model.
        if (!f.failed() && !v)
            f = binds.size() == 1 && std::holds_alternative<qint32>(binds.front())
                    ? _notFound(env, what, std::get<qint32>(binds.front()))
                    : _notFound(env, what);
        if (f.failed())
            return _report(cb, f, __LINE__);
        out = *v;
        return ZVK_SUCCESS;
    }

    // The same, where the database may name nothing: the code stays empty.
    int _optionalInt(IfNativeCallback& cb, const IfZvkPdbEnv& env, const char* sql, const Binds& binds,
                     std::optional<qint32>& out)
    {
        Rows rows;
        const Failure f = _query(env, sql, binds, rows);
        if (f.failed())
            return _report(cb, f, __LINE__);
        // Cleared only after the question succeeded, so a failure leaves the caller's value alone,
        // while success with no row or a NULL code gives an empty one.
        out.reset();
        if (!rows.empty() && !rows.front().empty())
            if (const auto* v = std::get_if<qint32>(&rows.front().front().value))
                out = *v;
        return ZVK_SUCCESS;
    }

    // Whether a code is installed; a code the database does not know is not.
    int _flag(IfNativeCallback& cb, const IfZvkPdbEnv& env, const char* sql, qint32 code, bool& out)
    {
        Rows rows;
        const Failure f = _query(env, sql, {code}, rows);
        if (f.failed())
            return _report(cb, f, __LINE__);
        // No row, a NULL or a value that is not a BOOLEAN all leave v null and give false with
        // success.
        const bool* v = rows.empty() || rows.front().empty() ? nullptr : std::get_if<bool>(&rows.front().front().value);
        out = v && *v;
        return ZVK_SUCCESS;
    }

    // The database keeps every curve shape in 8 bits (0..255). The linearisation and multi ink
    // limit curves are those of the version 3 sets, whose outputs run 0..65535: they are
    // answered in that range (each value times 257).
    static constexpr qint32 WIDE_CURVE = 257;

    // Reads one curve, a row per entry. The first bind must be the profile code as a number,
    // because it is taken from there for the error text.
    int _curve(IfNativeCallback& cb, const IfZvkPdbEnv& env, const Binds& binds, platform::ZvkCurve256& curve,
               qint32 scale = 1)
    {
        Rows rows;
        Failure f = _query(env, SQL_CURVE, binds, rows);
        // The curve has to be complete: with a row missing, all later values would move to the
        // wrong index, and with one too many the loop below would write past the end.
        if (!f.failed() && rows.size() != curve.size())
            f = _notFound(env, QStringLiteral("default curve"), std::get<qint32>(binds.front()));
        if (f.failed())
            return _report(cb, f, __LINE__);
        // Filled aside and copied at the end, so a value missing halfway leaves the caller's curve
        // untouched.
        platform::ZvkCurve256 values{};
        for (size_t i = 0; i < rows.size(); ++i) {
            const qint32* v = rows[i].empty() ? nullptr : std::get_if<qint32>(&rows[i].front().value);
            if (!v)
                return _report(cb, _notFound(env, QStringLiteral("default curve"), std::get<qint32>(binds.front())),
                               __LINE__);
            // With the wide scale 0 stays 0, 128 becomes 32896 and 255 becomes 65535, so both ends
            // of the range are met exactly. With the default scale of 1 the stored value is passed
            // on as it is.
            values[i] = *v * scale;
        }
        curve = values;
        return ZVK_SUCCESS;
    }

    // Guards i_db, connection and statements alike. Every use of i_db has to take it first.
    QMutex i_lock;
    Database i_db;
};

} // namespace

// The one symbol exported with a C name, so it can be looked up by that plain name. All calls
// return the same object, with one connection and one lock between them. It belongs to this
// library and must not be deleted by the caller.
extern "C" Q_DECL_EXPORT platform::ZvkPdbAccs3* ZvkPdbAccs3_create()
{
    // Made on the first call, which C++ keeps to a single thread even if several arrive together.
    // At normal program end it is destroyed, and the Database destructor closes the connection.
    static ProfileDb instance;
    return &instance;
}
