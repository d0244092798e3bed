#pragma once

// A temporary job for the engine program: job folder, work folder, a folder beside the job
// that nothing may touch and a folder the engine gets as its system temporary folder. Runs the
// engine as a child on a ticket and keeps the lines it wrote.

#include "platform/include/RasterFile.h"
#include "platform/include/KivEngine.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace enginetest {

using Keys = QList<QPair<QString, QString>>;

// Sets an environment variable of the engines the test starts, for the test's scope.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value) : i_name(name) { qputenv(name, value); }
    ~ScopedEnv() { qunsetenv(i_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* i_name;
};

struct EngineResult
{
    int status = -99;
    qint64 ms = 0;
    // The engine wrote its END line (it was not ended by force).
    bool wroteEnd = false;
    QList<platform::KivLine> lines;

    // RESULT lines of that name (and, when given, that first field).
    QList<platform::KivLine> results(const QString& name, const QString& first = QString()) const;
    // The one RESULT line of that name and first field; a failed expectation when missing.
    platform::KivLine result(const QString& name, const QString& first = QString()) const;
    // Number of the first ERROR line, 0 without one.
    int errorNumber() const;
    QString errorText() const;
    QString dump() const;
};

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override;

    QString jobDir() const { return i_dir.filePath(QStringLiteral("job")); }
    QString workDir() const { return i_dir.filePath(QStringLiteral("job/wrk")); }
    QString outsideDir() const { return i_dir.filePath(QStringLiteral("outside")); }
    QString systemTempDir() const { return i_dir.filePath(QStringLiteral("systmp")); }
    QString jobFile(const QString& name) const { return jobDir() + QLatin1Char('/') + name; }

    // Writes an input file into the job folder and answers its path.
    QString writeInput(const QString& name, const QByteArray& bytes);
    QString writeImage(const QString& name, const QImage& image, const char* format);

    // A ticket for an operation on an input of the job.
    platform::KivTicket ticket(const char* operation, const QString& input = QString()) const;
    // A RIP ticket of page 1 at that resolution, binary output to Rip_001.bin.
    platform::KivTicket ripTicket(const QString& input, int dpi, const Keys& keys = {}) const;

    EngineResult run(const platform::KivTicket& t, const std::function<bool(const platform::KivLine&)>& onLine = {},
                     const std::function<bool()>& cancelled = {});

    // Every file below the folder (job folder excluded) with its size and time.
    QMap<QString, QString> snapshot(const QString& root) const;
    QMap<QString, QString> outsideState() const;

    QTemporaryDir i_dir;
    qint64 i_nLastPid = 0;
};

// A PostScript file of one page of w x h points with the given drawing; more pages follow
// when bodies holds more.
QByteArray postScript(double w, double h, const QStringList& bodies, const QString& extraComments = QString());
// A PDF file of one page of w x h points with that content stream; broken spoils its
// cross-reference table.
QByteArray pdfFile(double w, double h, const QByteArray& content, bool broken = false, const QByteArray& resources = QByteArray());

// One sample of a raster file: -1 when the plate or file is missing.
int sample(const QString& rasterPath, const QString& plate, int x, int y);
platform::engine::RasterHeader rasterHeader(const QString& rasterPath);

// Process ids of the children of a process (from /proc).
QList<qint64> childrenOf(qint64 pid);
bool processAlive(qint64 pid);

} // namespace enginetest
