// Scanner stand-in: a simulated colour scanner that "scans" the colour chart of the
// installation's simulation folder.

#include "platform/include/ImageResolution.h"
#include "platform/include/ZvkScnCtrl3.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using platform::IfNativeCallback;

constexpr double MM_PER_INCH = 25.4;
// Last resort of startScan(), for a chart whose resolution neither the file nor the decoded image
// gives.
constexpr int DEFAULT_DPI = 72;
// A scanned image is never delivered larger than this on its longer edge.
constexpr int MAX_IMAGE_EDGE = 20000;

struct Scanner
{
    QString name;
    int resolution = 0; // 0: the chart's own
};

// What one binding object has open.
struct Session
{
    // Empty until getScannerInfo() has succeeded; session() takes an empty folder as a sign that
    // the binding has no session.
    QString simulationDir;
    QList<Scanner> scanners;
    // Operation name to the code that operation has to return, taken from the state file.
    QHash<QString, int> failures;
    // Stored unchecked by setScannerIndex(); session() holds it against the scanner list when an
    // operation needs it.
    int index = -1;
    QImage scan;        // the last scan, RGB
    // Pixels per inch of the scan on each axis, which may differ. Together with the pixel counts
    // they give the sheet's size, so they change whenever the scan is resized.
    double dpiX = DEFAULT_DPI;
    double dpiY = DEFAULT_DPI;
};

// Callers hand in their own line number so that the message points at the place of the error. They
// call this without holding i_lock, because the callback runs foreign code.
void report(IfNativeCallback& cb, int number, const QString& text, int line)
{
    cb.notifyError(platform::zvkOwnId(number), 0, text, QStringLiteral(__FILE__), line);
}

// sRGB (0..1) to CIELAB under D50 (Bradford-adapted sRGB matrix).
void rgbToLab(double r, double g, double b, double& L, double& A, double& B)
{
    // Undoes the sRGB transfer curve, since the matrix below holds for linear light: 0.5 becomes
    // about 0.214.
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double R = lin(r), G = lin(g), Bl = lin(b);
    // The three rows add up to the D50 white 0.96422, 1.0, 0.82521 used as divisors below, so r =
    // g = b = 1 gives L 100 with a and b at 0.
    const double X = 0.4360747 * R + 0.3850649 * G + 0.1430804 * Bl;
    const double Y = 0.2225045 * R + 0.7168786 * G + 0.0606169 * Bl;
    const double Z = 0.0139322 * R + 0.0971045 * G + 0.7141733 * Bl;
    // The straight piece near zero replaces the cube root where that gets too steep. For black it
    // yields 16/116, which makes L exactly 0.
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    const double fx = f(X / 0.96422), fy = f(Y / 1.0), fz = f(Z / 0.82521);
    L = 116.0 * fy - 16.0;
    A = 500.0 * (fx - fy);
    B = 200.0 * (fy - fz);
}

// One object serves every binding; sessions are told apart by the address of the callback object,
// so a binding has to pass the same one in each call. Operations work on a copy of the session,
// which keeps file access, scaling and callbacks outside the lock.
class ScannerLibrary final : public platform::ZvkScnCtrl3
{
public:
    void initialize() override {}
    // Ends the sessions of all bindings at once, not just that of one caller.
    void cleaning() override
    {
        QMutexLocker lock(&i_lock);
        i_session_m.clear();
    }

    void closeScanner(IfNativeCallback& cb) override
    {
        QMutexLocker lock(&i_lock);
        i_session_m.remove(&cb);
    }

    // Opens the binding's session: reads the state file, fills the records and stores the result.
    // On failure the function returns before the insert, so a session opened earlier stays as it
    // was.
    int getScannerInfo(IfNativeCallback& cb, const platform::IfZvkScnEnv& env, platform::IfZvkScnRecords& records) override
    {
        Session s;
        s.simulationDir = env.queryInstallDir() + QLatin1Char('/') + QLatin1String(platform::ZVK_SCN_SIMULATION_DIR);
        QString problem;
        if (!readState(s, problem)) {
            report(cb, platform::ZVK_SCN_ERR_SIMULATED, problem, __LINE__);
            return platform::ZVK_FAILED;
        }
        if (const std::optional<int> f = failure(s, "getScannerInfo")) {
            report(cb, platform::ZVK_SCN_ERR_SIMULATED, QStringLiteral("getScannerInfo"), __LINE__);
            return *f;
        }
        for (const Scanner& sc : s.scanners) {
            records.addRecord();
            records.set(QString::fromLatin1(platform::ZVK_SCN_NAME_KEY), sc.name);
            // The record gets no Resolution entry for a scanner that takes the chart at its own
            // resolution.
            if (sc.resolution > 0)
                records.set(QStringLiteral("Resolution"), qint32(sc.resolution));
        }
        QMutexLocker lock(&i_lock);
        // Replaces an earlier session whole, so the chosen index and the last scan are gone and
        // setScannerIndex() has to be called again.
        i_session_m.insert(&cb, s);
        return platform::ZVK_SUCCESS;
    }

    // Without a session the call has no effect. A wrong index is not refused here but by the next
    // operation that needs a scanner.
    void setScannerIndex(IfNativeCallback& cb, int index) override
    {
        QMutexLocker lock(&i_lock);
        auto it = i_session_m.find(&cb);
        if (it != i_session_m.end()) {
            it->index = index;
            // The old scan came from the scanner chosen before; dropping it makes measuring and
            // image calls fail until startScan() has run again.
            it->scan = QImage();
        }
    }

    // Loads the chart, brings it to the scanner's resolution and keeps it in the session, where
    // the size, image and point calls find it.
    int startScan(IfNativeCallback& cb) override
    {
        Session s;
        if (!session(cb, s, true))
            return platform::ZVK_FAILED;
        if (const std::optional<int> f = failure(s, "startScan")) {
            report(cb, platform::ZVK_SCN_ERR_SIMULATED, QStringLiteral("startScan"), __LINE__);
            return *f;
        }
        const QString chart = s.simulationDir + QLatin1Char('/') + QLatin1String(platform::ZVK_SCN_CHART_FILE);
        QImage image(chart);
        if (image.isNull() || image.width() < 1 || image.height() < 1) {
            report(cb, platform::ZVK_SCN_ERR_CHART, chart, __LINE__);
            return platform::ZVK_FAILED;
        }
        // The sheet measures its pixels at the resolution its file states.
        const std::optional<platform::StatedResolution> stated = platform::readStatedResolution(chart);
        // The file's stated resolution goes first, then the value the image carries in dots per
        // metre, then the default. 2835 dots per metre times 0.0254 is about 72 dpi.
        double dpiX = stated ? stated->dpiX : image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : DEFAULT_DPI;
        double dpiY = stated ? stated->dpiY : image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : DEFAULT_DPI;
        // getScannerImage() reads the scan lines as QRgb values, which needs this four-byte pixel
        // format.
        image = image.convertToFormat(QImage::Format_RGB32);
        // A scanner of a resolution of its own takes the sheet at that resolution.
        const int res = s.scanners.at(s.index).resolution;
        if (res > 0) {
            // A chart 600 pixels wide at 300 dpi, taken at 150 dpi, becomes 600 * 150 / 300 = 300
            // pixels. The lower bound keeps a tiny chart from shrinking to nothing.
            const int w = std::clamp(int(std::lround(image.width() * res / dpiX)), 1, MAX_IMAGE_EDGE);
            const int h = std::clamp(int(std::lround(image.height() * res / dpiY)), 1, MAX_IMAGE_EDGE);
            // The resolution follows from the pixels really made, not from res, so rounding and
            // the edge limit leave the size in millimetres unchanged. 1001 pixels at 300 dpi
            // become 501 for 150 dpi, stated as about 150.15 dpi. This must come before the image
            // is replaced, as it needs the old width.
            dpiX = dpiX * w / image.width();
            dpiY = dpiY * h / image.height();
            image = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QMutexLocker lock(&i_lock);
        // Looked up again because the binding may have been closed while the image was worked on
        // without the lock; the scan is then dropped.
        auto it = i_session_m.find(&cb);
        if (it == i_session_m.end())
            return platform::ZVK_FAILED;
        it->scan = image;
        it->dpiX = dpiX;
        it->dpiY = dpiY;
        return platform::ZVK_SUCCESS;
    }

    // Works from pixels and resolution: 2480 pixels at 300 dpi are 2480 * 25.4 / 300, about 210
    // mm.
    int getManuscriptSize(IfNativeCallback& cb, double& widthMm, double& heightMm) override
    {
        Session s;
        // scanned() has already reported the error. It fills s even when it fails, so a code set
        // in the state file can still be returned.
        if (!scanned(cb, s, "getManuscriptSize"))
            return s.failures.value(QStringLiteral("getManuscriptSize"), platform::ZVK_FAILED);
        widthMm = s.scan.width() * MM_PER_INCH / s.dpiX;
        heightMm = s.scan.height() * MM_PER_INCH / s.dpiY;
        return platform::ZVK_SUCCESS;
    }

    // Cuts the asked area out of the scan, scales it and delivers it line by line. A width or
    // height of 0 or less takes the whole sheet, and a longEdge of 0 or less keeps the scan's own
    // pixels.
    int getScannerImage(IfNativeCallback& cb, int longEdge, double xMm, double yMm, double widthMm, double heightMm,
                        platform::IfZvkScnImage& out) override
    {
        Session s;
        if (!scanned(cb, s, "getScannerImage"))
            return s.failures.value(QStringLiteral("getScannerImage"), platform::ZVK_FAILED);
        QRect area(0, 0, s.scan.width(), s.scan.height());
        if (widthMm > 0 && heightMm > 0) {
            // At 300 dpi an area starting at 10 mm and 50 mm wide starts at pixel 118 (118.11
            // rounded down) and is 591 pixels wide (590.55 rounded). Even a sliver gets one pixel.
            const QRect asked(int(std::floor(xMm / MM_PER_INCH * s.dpiX)), int(std::floor(yMm / MM_PER_INCH * s.dpiY)),
                              std::max(1, int(std::lround(widthMm / MM_PER_INCH * s.dpiX))),
                              std::max(1, int(std::lround(heightMm / MM_PER_INCH * s.dpiY))));
            // An area that overhangs the sheet is cut to it; one wholly beside the sheet comes out
            // empty and is an error.
            area = asked.intersected(area);
            if (area.isEmpty()) {
                report(cb, platform::ZVK_SCN_ERR_AREA, QStringLiteral("trim area off the sheet"), __LINE__);
                return platform::ZVK_FAILED;
            }
        }
        QImage part = s.scan.copy(area);
        double scale = 1.0;
        if (longEdge > 0) {
            // The longer edge gets the asked length, also when that enlarges: 591 by 300 pixels
            // with longEdge 1182 gives scale 2 and 1182 by 600. The resolution notified below
            // grows by the same factor, so the size in millimetres holds.
            scale = double(std::min(longEdge, MAX_IMAGE_EDGE)) / std::max(part.width(), part.height());
            const int w = std::max(1, int(std::lround(part.width() * scale)));
            const int h = std::max(1, int(std::lround(part.height() * scale)));
            part = part.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        out.notifyImegeSize(int(std::lround(s.dpiX * scale)), int(std::lround(s.dpiY * scale)), part.width(), part.height());
        // One buffer serves all lines: three bytes per pixel in the order blue, green, red,
        // without padding at the end.
        QByteArray line(part.width() * 3, '\0');
        for (int y = 0; y < part.height(); ++y) {
            const QRgb* px = reinterpret_cast<const QRgb*>(part.constScanLine(y));
            for (int x = 0; x < part.width(); ++x) {
                line[3 * x] = char(qBlue(px[x]));
                line[3 * x + 1] = char(qGreen(px[x]));
                line[3 * x + 2] = char(qRed(px[x]));
            }
            out.notifyImegeData(0, y, part.width(), line);
        }
        return platform::ZVK_SUCCESS;
    }

    int getScannerPointMeasure(IfNativeCallback& cb, double xMm, double yMm, platform::ZvkScnMeasure& m) override
    {
        Session s;
        if (!scanned(cb, s, "getScannerPointMeasure"))
            return s.failures.value(QStringLiteral("getScannerPointMeasure"), platform::ZVK_FAILED);
        // Rounding down, not toward zero, sends a point just left of or above the sheet to pixel
        // -1, which the check below refuses.
        const int px = int(std::floor(xMm / MM_PER_INCH * s.dpiX));
        const int py = int(std::floor(yMm / MM_PER_INCH * s.dpiY));
        if (!std::isfinite(xMm) || !std::isfinite(yMm) || px < 0 || py < 0 || px >= s.scan.width() || py >= s.scan.height()) {
            report(cb, platform::ZVK_SCN_ERR_AREA, QStringLiteral("point %1, %2 mm off the sheet").arg(xMm).arg(yMm), __LINE__);
            return platform::ZVK_FAILED;
        }
        // The measuring spot: the pixels around the point that lie on the sheet.
        double r = 0, g = 0, b = 0;
        int n = 0;
        // Up to three by three pixels; at a corner of the sheet four remain, which is why n is
        // counted.
        for (int y = std::max(0, py - 1); y <= std::min(s.scan.height() - 1, py + 1); ++y) {
            for (int x = std::max(0, px - 1); x <= std::min(s.scan.width() - 1, px + 1); ++x) {
                const QRgb c = s.scan.pixel(x, y);
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
                ++n;
            }
        }
        r /= 255.0 * n;
        g /= 255.0 * n;
        b /= 255.0 * n;
        rgbToLab(r, g, b, m.L, m.a, m.b);
        // Black is what the brightest channel lacks, and the other inks are measured against the
        // rest. Red 0.5, green 0.25, blue 0 give k 50, c 0, m 50, y 100.
        const double k = 1.0 - std::max({r, g, b});
        const double rest = 1.0 - k;
        auto pct = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 100.0)); };
        m.k = pct(k);
        // Pure black leaves no rest to divide by, so the three colours are set to 0.
        m.c = rest > 0 ? pct((1.0 - r - k) / rest) : 0;
        m.m = rest > 0 ? pct((1.0 - g - k) / rest) : 0;
        m.y = rest > 0 ? pct((1.0 - b - k) / rest) : 0;
        return platform::ZVK_SUCCESS;
    }

private:
    // Fills the scanner list and the forced failures. A missing state file is a normal case and
    // gives the default scanner; an unreadable or malformed one returns false with the reason in
    // problem.
    static bool readState(Session& s, QString& problem)
    {
        QFile f(s.simulationDir + QLatin1Char('/') + QLatin1String(platform::ZVK_SCN_STATE_FILE));
        if (!f.exists()) {
            s.scanners.append(Scanner{QString::fromLatin1(platform::ZVK_SCN_DEFAULT_NAME), 0});
            return true;
        }
        if (!f.open(QIODevice::ReadOnly)) {
            problem = f.fileName();
            return false;
        }
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
        if (!doc.isObject()) {
            problem = QStringLiteral("%1: %2").arg(f.fileName(), err.errorString());
            return false;
        }
        const QJsonObject root = doc.object();
        // The default scanner stands in for a missing key, not for an empty list: with an empty
        // array there is no scanner, and no index is accepted later.
        if (!root.contains(QStringLiteral("scanners")))
            s.scanners.append(Scanner{QString::fromLatin1(platform::ZVK_SCN_DEFAULT_NAME), 0});
        for (const QJsonValue v : root.value(QStringLiteral("scanners")).toArray()) {
            const QJsonObject o = v.toObject();
            const QString name = o.value(QLatin1String(platform::ZVK_SCN_NAME_KEY)).toString();
            // Entries without a name are skipped, so indexes count the named ones. A resolution of
            // 9600 is cut to 4800, and a negative one becomes 0, the chart's own.
            if (!name.isEmpty())
                s.scanners.append(Scanner{name, std::clamp(o.value(QStringLiteral("Resolution")).toInt(0), 0, 4800)});
        }
        const QJsonObject fail = root.value(QStringLiteral("fail")).toObject();
        // An entry whose value is no integer still forces the failure, with ZVK_FAILED as its
        // code.
        for (auto it = fail.begin(); it != fail.end(); ++it)
            s.failures.insert(it.key(), it.value().toInt(platform::ZVK_FAILED));
        return true;
    }

    static std::optional<int> failure(const Session& s, const char* operation)
    {
        const auto it = s.failures.constFind(QString::fromLatin1(operation));
        if (it == s.failures.constEnd())
            return std::nullopt;
        return *it;
    }

    // A copy of the binding's session; with needScanner only when a listed scanner is chosen.
    bool session(IfNativeCallback& cb, Session& out, bool needScanner)
    {
        {
            // The lock ends with this block, before report() runs: the mutex is not recursive, and
            // a callback that called back into the library would otherwise block itself.
            QMutexLocker lock(&i_lock);
            const auto it = i_session_m.constFind(&cb);
            if (it != i_session_m.constEnd())
                out = *it;
            else
                out = Session();
        }
        if (out.simulationDir.isEmpty() || (needScanner && (out.index < 0 || out.index >= out.scanners.size()))) {
            report(cb, platform::ZVK_SCN_ERR_NO_SCANNER, QStringLiteral("no scanner chosen"), __LINE__);
            return false;
        }
        return true;
    }

    // The order of the checks decides which error is seen: a missing scanner first, then a forced
    // failure, then a missing scan.
    bool scanned(IfNativeCallback& cb, Session& s, const char* operation)
    {
        if (!session(cb, s, true))
            return false;
        // Tests whether an entry exists, not its value, so an entry of 0 stops the operation as
        // well.
        if (failure(s, operation)) {
            report(cb, platform::ZVK_SCN_ERR_SIMULATED, QString::fromLatin1(operation), __LINE__);
            return false;
        }
        if (s.scan.isNull()) {
            report(cb, platform::ZVK_SCN_ERR_NOT_SCANNED, QStringLiteral("nothing scanned"), __LINE__);
            return false;
        }
        return true;
    }

    QMutex i_lock;
    // Copying a session out is cheap, since the Qt containers and the image share their data until
    // one side changes it.
    QHash<const IfNativeCallback*, Session> i_session_m;
};

} // namespace

// The object belongs to the library and is made on the first call; callers share it and must not
// delete it.
extern "C" Q_DECL_EXPORT platform::ZvkScnCtrl3* ZvkScnCtrl3_create()
{
    static ScannerLibrary instance;
    return &instance;
}
