// Builds the profile database "Profile.mdb" from the seed's SQL files and copies the ICC file
// of every profile the seed lists into the profile folder's Device and Input folders.
//
//     tovra_make_profiledb OUT_DIR [--icc-dir DIR]... SQL_FILE...
//
// The SQL files run in the order given, into a new file that replaces Profile.mdb only when
// everything succeeded (foreign keys and integrity checked). An ICC file is taken from the first
// --icc-dir that has it; a missing one fails the build.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Runs as one pass with two phases. The first feeds the SQL files through exec into a temporary
// database beside the target, then uses select for the two checks and for the list of ICC files.
// The second works from that list alone, with the database already closed: it rebuilds the ICC
// folders, copies the files and finally renames the database into place. Errors travel as text,
// through an error parameter in the helpers, and end in fail, whose result becomes the exit code.
const char* const DB_FILE_NAME = "Profile.mdb";
const char* const ICC_FOLDERS[] = {"Device", "Input"};

// Returns 1 so that main can report an error and leave in one statement.
int fail(const QString& text)
{
    std::fprintf(stderr, "tovra_make_profiledb: %s\n", qPrintable(text));
    return 1;
}

bool exec(sqlite3* db, const QByteArray& sql, QString& error)
{
    char* message = nullptr;
    // sqlite3_exec runs all statements in the text and stops at the first that fails. Those before
    // it may already have taken effect, which does no harm because main then deletes the file.
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    // SQLite allocated the message, so it must be released here, after the copy; a null pointer is
    // allowed.
    sqlite3_free(message);
    return false;
}

// The rows of a query with text columns.
bool select(sqlite3* db, const char* sql, QList<QStringList>& rows, QString& error)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QStringList row;
        // The text pointer is valid only until the next step, so it is copied at once. An SQL NULL
        // becomes an empty string.
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        rows << row;
    }
    if (rc != SQLITE_DONE)
        error = QString::fromUtf8(sqlite3_errmsg(db));
    // Finalized on success and on error alike, because sqlite3_close refuses to close a connection
    // that still has open statements.
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// Keeps a name from the database within the folder it is joined to. "scan.icc" passes;
// "sub/scan.icc" and "a..b.icc" do not, since two adjacent dots are refused anywhere.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && !name.contains(QLatin1String(".."));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return fail(QStringLiteral("usage: tovra_make_profiledb OUT_DIR [--icc-dir DIR]... SQL_FILE..."));
    const QDir out(args.takeFirst());
    QStringList iccDirs;
    QStringList sqlFiles;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--icc-dir") && !args.isEmpty())
            iccDirs << args.takeFirst();
        else
            sqlFiles << a;
    }
    if (!QDir().mkpath(out.path()))
        return fail(QStringLiteral("cannot create ") + out.path());

    const QString target = out.filePath(QString::fromLatin1(DB_FILE_NAME));
    const QString fresh = target + QStringLiteral(".new");
    // A file left by an interrupted run would otherwise be opened as it is, and the SQL would run
    // on top of its old tables.
    QFile::remove(fresh);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(fresh).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return fail(fresh + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)));

    QString error;
    bool ok = true;
    for (const QString& file : sqlFiles) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            error = file + QStringLiteral(": ") + f.errorString();
            ok = false;
            break;
        }
        if (!exec(db, f.readAll(), error)) {
            error = file + QStringLiteral(": ") + error;
            ok = false;
            break;
        }
    }
    QList<QStringList> rows;
    if (ok && (!select(db, "PRAGMA foreign_key_check", rows, error) || !rows.isEmpty())) {
        // An empty error means the query itself worked and the rows are the problem; otherwise
        // SQLite's text is kept.
        if (error.isEmpty())
            error = QStringLiteral("foreign key violated in table ") + rows.first().value(0);
        ok = false;
    }
    rows.clear();
    // A sound database gives the single row "ok". value() also copes with an empty result, where
    // first() would not.
    if (ok && (!select(db, "PRAGMA integrity_check", rows, error) || rows.value(0).value(0) != QLatin1String("ok"))) {
        if (error.isEmpty())
            error = QStringLiteral("integrity check: ") + rows.value(0).value(0);
        ok = false;
    }
    QList<QStringList> icc;
    if (ok)
        ok = select(db, "SELECT Folder, FileName, SourceFile FROM IccSource ORDER BY Folder, FileName", icc, error);
    // Closed before the file is removed or renamed, which Windows refuses for an open file.
    sqlite3_close(db);
    if (!ok) {
        QFile::remove(fresh);
        return fail(error);
    }

    // From here on a failure leaves no new database behind.
    const auto failFresh = [&fresh](const QString& text) {
        QFile::remove(fresh);
        return fail(text);
    };
    // QFile::copy never overwrites, so the folders must start empty; this also drops files that
    // the seed no longer lists.
    for (const char* folder : ICC_FOLDERS) {
        QDir d(out.filePath(QString::fromLatin1(folder)));
        if (d.exists() && !d.removeRecursively())
            return failFresh(QStringLiteral("cannot empty ") + d.path());
        if (!QDir().mkpath(d.path()))
            return failFresh(QStringLiteral("cannot create ") + d.path());
    }
    for (const QStringList& row : icc) {
        const QString& folder = row.at(0);
        const QString& name = row.at(1);
        const QString& source = row.at(2);
        if (!isPlainName(name) || !isPlainName(source))
            return failFresh(QStringLiteral("not a plain file name: ") + name + QStringLiteral(" / ") + source);
        QString from;
        for (const QString& dir : iccDirs)
            if (QFileInfo::exists(QDir(dir).filePath(source))) {
                from = QDir(dir).filePath(source);
                break;
            }
        if (from.isEmpty())
            return failFresh(QStringLiteral("no ICC file ") + source + QStringLiteral(" in ") + iccDirs.join(QLatin1Char(' ')));
        const QString to = out.filePath(folder + QLatin1Char('/') + name);
        if (!QFile::copy(from, to))
            return failFresh(QStringLiteral("cannot copy ") + from + QStringLiteral(" to ") + to);
        // The copy takes over the source's permissions, so a read-only source would give a
        // read-only result. This sets the same rights for every file.
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther);
    }

    // QFile::rename does not replace an existing file, so the old database has to go first. Doing
    // this last means that a failure in any earlier step leaves the previous Profile.mdb
    // untouched.
    QFile::remove(target);
    if (!QFile::rename(fresh, target))
        return failFresh(QStringLiteral("cannot rename ") + fresh + QStringLiteral(" to ") + target);
    return 0;
}
