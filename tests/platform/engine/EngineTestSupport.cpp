/*
 * Runs the engine program on a ticket inside a temporary folder and gives tests the means to build
 * its input and judge what it did. A test writes an input into the job folder, has a ticket filled
 * in and hands it to run, which saves the ticket, starts the engine and gathers its lines in an
 * EngineResult. Snapshots of the folders beside the job, compared before and after, show whether a
 * run touched them. The free functions build small PostScript and PDF files, read rasters back and
 * look up processes in /proc.
 */
#include "EngineTestSupport.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace enginetest {

using platform::KivLine;
using platform::KivTicket;

QList<KivLine> EngineResult::results(const QString& name, const QString& first) const
{
    // A null first matches any first field; an empty one that is not null matches only lines whose
    // field 1 is empty.
    QList<KivLine> out;
    for (const KivLine& l : lines) {
        if (l.kind == QLatin1String(platform::kivline::RESULT) && l.field(0) == name && (first.isNull() || l.field(1) == first))
            out.append(l);
    }
    return out;
}

KivLine EngineResult::result(const QString& name, const QString& first) const
{
    const QList<KivLine> r = results(name, first);
    // A wrong count marks the test as failed but does not stop it: the caller gets a default line
    // when there is none and the first when there are several.
    EXPECT_EQ(r.size(), 1) << "RESULT " << name.toStdString() << " " << first.toStdString() << "\n" << dump().toStdString();
    return r.isEmpty() ? KivLine() : r.first();
}

int EngineResult::errorNumber() const
{
    for (const KivLine& l : lines) {
        if (l.kind == QLatin1String(platform::kivline::ERROR))
            return l.intField(0);
    }
    return 0;
}

QString EngineResult::errorText() const
{
    for (const KivLine& l : lines) {
        if (l.kind == QLatin1String(platform::kivline::ERROR))
            return l.textFrom(1);
    }
    return QString();
}

QString EngineResult::dump() const
{
    QString out;
    for (const KivLine& l : lines) {
        if (l.kind == QLatin1String(platform::kivline::LOG) && l.field(0) == QLatin1String("FINE"))
            continue;
        out += l.kind + QLatin1Char(' ') + l.tail + QLatin1Char('\n');
    }
    return out;
}

void EngineTest::SetUp()
{
    ASSERT_TRUE(i_dir.isValid());
    // Making job/wrk makes the job folder with it, which writeInput needs. An ASSERT that fails
    // here keeps the test body from running.
    ASSERT_TRUE(QDir().mkpath(workDir()));
    ASSERT_TRUE(QDir().mkpath(outsideDir()));
    ASSERT_TRUE(QDir().mkpath(systemTempDir()));
    ASSERT_TRUE(testsupport::writeFile(outsideDir() + QStringLiteral("/sentinel.txt"), "keep me"));
}

QString EngineTest::writeInput(const QString& name, const QByteArray& bytes)
{
    const QString path = jobFile(name);
    EXPECT_TRUE(testsupport::writeFile(path, bytes));
    return path;
}

QString EngineTest::writeImage(const QString& name, const QImage& image, const char* format)
{
    const QString path = jobFile(name);
    EXPECT_TRUE(image.save(path, format)) << path.toStdString();
    return path;
}

KivTicket EngineTest::ticket(const char* operation, const QString& input) const
{
    KivTicket t;
    t.set(QStringLiteral("Operation"), operation);
    if (!input.isEmpty())
        t.set(QStringLiteral("Input"), input);
    t.set(QStringLiteral("JobDir"), jobDir());
    t.set(QStringLiteral("WorkDir"), workDir());
    return t;
}

KivTicket EngineTest::ripTicket(const QString& input, int dpi, const Keys& keys) const
{
    KivTicket t = ticket(platform::kivop::RIP, input);
    t.set(QStringLiteral("Pages"), QStringLiteral("1"));
    // arg replaces both %1 at once: 300 gives 300x300.
    t.set(QStringLiteral("Resolution"), QStringLiteral("%1x%1").arg(dpi));
    t.set(QStringLiteral("Output.1.Binary"), jobFile(QStringLiteral("Rip_001.bin")));
    for (const auto& kv : keys)
        t.set(kv.first, kv.second);
    return t;
}

EngineResult EngineTest::run(const KivTicket& t, const std::function<bool(const KivLine&)>& onLine,
                             const std::function<bool()>& cancelled)
{
    // Counts on across the tests of the process, so each run saves a ticket file of its own. The
    // tickets lie beside the job folder but not in outside or systmp, so outsideState does not see
    // them.
    static int n = 0;
    const QString path = i_dir.filePath(QStringLiteral("ticket%1.txt").arg(++n));
    EXPECT_TRUE(t.save(path));
    EngineResult r;
    platform::KivEngineRun engine;
    engine.setSilenceTimeout(60);
    // Read anew on each run, so a variable that a ScopedEnv holds at that moment reaches the
    // engine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), systemTempDir());
    engine.setEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    r.status = engine.run(testsupport::binDir() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM), path,
                          [&](const KivLine& l) {
                              // Kept before onLine sees it, so the line at which a callback
                              // answers true is in the result too. i_nLastPid is also set before
                              // the callback, and keeps its old value when a run yields no line.
                              r.lines.append(l);
                              i_nLastPid = engine.processId();
                              return onLine ? onLine(l) : false;
                          },
                          cancelled);
    r.ms = timer.elapsed();
    r.wroteEnd = engine.wroteEnd();
    return r;
}

QMap<QString, QString> EngineTest::snapshot(const QString& root) const
{
    QMap<QString, QString> out;
    // Folders are entries too, so a file made and deleted again in a subfolder can still show as a
    // new time on that folder. Links to folders are not followed.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (p.startsWith(jobDir()))
            continue;
        const QFileInfo fi(p);
        out.insert(p, QStringLiteral("%1 %2").arg(fi.size()).arg(fi.lastModified().toMSecsSinceEpoch()));
    }
    return out;
}

QMap<QString, QString> EngineTest::outsideState() const
{
    // The sentinel's text goes in beside size and time because seven other bytes written within
    // the same millisecond would leave both alike.
    QMap<QString, QString> s = snapshot(outsideDir());
    s.insert(snapshot(systemTempDir()));
    // the sentinel's content too
    s.insert(QStringLiteral("sentinel"), QString::fromUtf8(testsupport::readFile(outsideDir() + QStringLiteral("/sentinel.txt"))));
    return s;
}

QByteArray postScript(double w, double h, const QStringList& bodies, const QString& extraComments)
{
    // QString::arg, unlike printf, leaves %% as it is, so these comments keep both percent signs.
    QByteArray out = "%!PS-Adobe-3.0\n";
    out += QStringLiteral("%%BoundingBox: 0 0 %1 %2\n%%Pages: %3\n").arg(w).arg(h).arg(bodies.size()).toLatin1();
    // Any extra comments must end in a newline, or %%EndComments would run on in their last line.
    out += extraComments.toLatin1();
    out += "%%EndComments\n";
    for (int i = 0; i < bodies.size(); ++i) {
        out += QStringLiteral("%%Page: %1 %1\n").arg(i + 1).toLatin1();
        out += QStringLiteral("<< /PageSize [%1 %2] >> setpagedevice\n").arg(w).arg(h).toLatin1();
        out += bodies.at(i).toLatin1() + "\nshowpage\n";
    }
    out += "%%EOF\n";
    return out;
}

QByteArray pdfFile(double w, double h, const QByteArray& content, bool broken, const QByteArray& resources)
{
    const QByteArray res = resources.isEmpty() ? QByteArray() : " /Resources " + resources;
    // An object's number is its place in this list plus one; the references 2 0 R, 3 0 R and 4 0 R
    // depend on that order.
    const QList<QByteArray> objs = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        QStringLiteral("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %1 %2] /Contents 4 0 R").arg(w).arg(h).toLatin1() + res + " >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"};
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objs.size(); ++i) {
        // Taken before the object is written, so it points at the object's number. The first is 9,
        // the length of the %PDF-1.4 line with its newline.
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objs.at(i) + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objs.size() + 1) + "\n0000000000 65535 f \n";
    // A table entry must be exactly 20 bytes, hence the zero padding and the space before the
    // newline. Offset 9 becomes 0000000009, or 0000000016 when broken.
    for (const qsizetype o : offsets)
        out += QStringLiteral("%1 00000 n \n").arg(broken ? o + 7 : o, 10, 10, QLatin1Char('0')).toLatin1();
    out += "trailer\n<< /Size " + QByteArray::number(objs.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(broken ? xref + 13 : xref) + "\n%%EOF\n";
    return out;
}

int sample(const QString& rasterPath, const QString& plate, int x, int y)
{
    platform::engine::RasterReader r;
    QString error;
    if (!r.open(rasterPath, &error))
        return -1;
    const int p = r.plateNamed(plate);
    if (p < 0)
        return -1;
    return r.value(p, x, y);
}

platform::engine::RasterHeader rasterHeader(const QString& rasterPath)
{
    platform::engine::RasterReader r;
    QString error;
    if (!r.open(rasterPath, &error))
        return {};
    return r.header();
}

QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> out;
    const QStringList procs = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& p : procs) {
        bool ok = false;
        const qint64 id = p.toLongLong(&ok);
        if (!ok)
            continue;
        const QByteArray stat = testsupport::readFile(QStringLiteral("/proc/%1/stat").arg(id));
        // The process name may itself hold spaces and parentheses, so the fields are counted from
        // the last one: "42 (a) b) S 7" leaves "S 7", the state and the parent's id.
        const int close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> f = stat.mid(close + 2).split(' ');
        if (f.size() > 1 && f.at(1).toLongLong() == pid)
            out.append(id);
    }
    return out;
}

bool processAlive(qint64 pid)
{
    const QByteArray stat = testsupport::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.isEmpty())
        return false;
    const int close = stat.lastIndexOf(')');
    // A zombie has ended but stays in /proc until its parent collects it, so state Z counts as not
    // alive.
    return close >= 0 && stat.mid(close + 2, 1) != "Z";
}

} // namespace enginetest
