// RIP-engine control stand-in: every operation becomes a ticket for the engine program. What
// the engine reports is stored through the documents' notify operations once it has finished
// without a fault.

#include "platform/include/KivEngineCall.h"
#include "platform/include/KivSteps.h"
#include "platform/include/ZvkKivCtrl3.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPoint>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

using namespace platform;

// A page of the preview or the RIP that a page-size hint may describe: the spool document
// holds the size of the first page only.
constexpr int FIRST_PAGE = 1;

const char* const KEY_SCAN_RESOLUTION = "ScanResolution";
const char* const KEY_FEED_RESOLUTION = "FeedResolution";

// A file of a folder by a name a document gave: refused (null) when the name could leave it.
QString childPath(const QString& dir, const QString& name)
{
    // Both kinds of separator are refused whatever the platform, so "a\b" gives null even where a
    // backslash is an ordinary character in a file name. An empty name gives null too; color()
    // skips empty names before it calls, so there a null means a name that was refused.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)) || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return QDir(dir).filePath(name);
}

// Gives the "AxB" form used for Resolution and Scale.Size. KeptTiles also writes its Size entry
// with it and splits it at the "x" when loading, so the separator has to stay the same in both
// places.
QString pair(qint64 a, qint64 b)
{
    return QStringLiteral("%1x%2").arg(a).arg(b);
}

// The results of one engine run, kept until the run has succeeded.
class Results
{
public:
    // The stored function runs after the engine has finished, not while its line is being handled.
    // It must hold copies of the values taken from the line, and whatever it holds by reference
    // must still exist when apply() runs.
    void add(std::function<void()> store) { i_store.append(std::move(store)); }
    void apply()
    {
        // The functions run in the order in which the engine reported the results. The list is not
        // emptied afterwards, so a second call would store everything again.
        for (const auto& s : i_store)
            s();
    }

private:
    QList<std::function<void()>> i_store;
};

// What one RIP run is told about its pages and where their results go.
struct PageTarget
{
    // Called while the engine is still running, for plates and for progress. For a generated layer
    // it is replaced by a function that answers with the layer number whatever page comes in,
    // because the engine renders page 1 and the results belong to another page of the location.
    std::function<int(int)> pageOf;        // input page (or plate) -> page of the location
    // Called once after a successful run, before the collected results are stored. The three
    // numbers are sums over what the engine reported for the whole run.
    std::function<void(qint64, qint64, qint64)> sizes;   // binary, cmyk, cut bytes in all
    std::function<void(int, int, int, int)> edited;      // scan, feed size; expand offset x, y
    std::function<void(int, int, bool)> plate;           // page, ink, printed
    std::function<void(int, qint64)> ink;                // ink, mm2
};

// What the RIP of one tile leaves for the tile's documents.
struct TileResult
{
    // The byte counts stay as the engine reported them, even when the printer data will be removed
    // after printing. filesThere() compares them with the files; store() alone decides whether the
    // document is told 0 instead.
    qint64 binary = 0;   // bytes of its files
    qint64 cmyk = 0;
    qint64 cut = 0;
    int width = 0;       // its raster, dots
    int height = 0;
    QList<QPair<int, bool>> plates;   // ink, printed
    QList<QPair<int, qint64>> inks;   // ink, mm2

    // Column and row are passed on as they come, counted from 1. With binaryStays false the
    // document gets a binary size of 0, because the file is removed once it has been printed.
    void store(IfZvkKivTiles& tiles, int c, int r, bool binaryStays) const
    {
        tiles.notifyTileBinaryFileSize(c, r, binaryStays ? binary : 0);
        tiles.notifyTileCmykFileSize(c, r, cmyk);
        tiles.notifyTileCutFileSize(c, r, cut);
        tiles.notifyTileEditedScanSize(c, r, width);
        tiles.notifyTileEditedFeedSize(c, r, height);
        tiles.notifyTileExpandOffsetScanSize(c, r, 0);
        tiles.notifyTileExpandOffsetFeedSize(c, r, 0);
        for (const auto& [ink, printed] : plates)
            tiles.notifyTilePrintPlate(c, r, ink, printed);
        // The document takes an int while the engine's area is 64 bits wide: 3000000000 is stored
        // as 2147483647 rather than wrapping to a negative number, and a negative area becomes 0.
        for (const auto& [ink, mm2] : inks)
            tiles.notifyTileInkUsed(c, r, ink, int(std::clamp<qint64>(mm2, 0, std::numeric_limits<int>::max())));
    }

    // Whether the files the tile's ticket names are there, as large as the RIP made them.
    bool filesThere(const KivTicket& t) const
    {
        const struct {
            const char* key;
            qint64 bytes;
        } files[] = {{"Tile.1.Output.Binary", binary}, {"Tile.1.Output.Cmyk", cmyk}, {"Tile.1.Output.Cut", cut}};
        for (const auto& f : files) {
            const QString path = t.value(QString::fromLatin1(f.key));
            // An output the ticket does not name is not checked. If the engine reported 5000 bytes
            // for the binary file and the file now has 4000, the kept result is refused and the
            // tile has to be ripped again.
            if (!path.isEmpty() && QFileInfo(path).size() != f.bytes)
                return false;
        }
        return true;
    }
};

// The tiles a RIP of several tiles made besides the one it was asked for, until their own RIP
// takes them: each by the ticket it would have been ripped with alone and what it left, in a
// file of the job's work folder. A tile is taken only for the very same ticket and with its
// files as they were made.
class KeptTiles
{
public:
    // Nothing is read here. Both take() and keep() load the file afresh and write it back, so an
    // object holds no copy of the list that could grow old between calls.
    explicit KeptTiles(const QString& workDir) : i_sPath(QDir(workDir).filePath(QStringLiteral("kivrip-tiles.kept"))) {}

    // The results kept for that ticket, taken out of the file; none when there are none or
    // its files changed.
    std::optional<TileResult> take(const KivTicket& ticket)
    {
        // The lookup goes by the full text of the ticket, so a change of any setting in it, such
        // as a profile, a rotation or an output path, makes the kept result unfindable.
        QList<Entry> entries = load();
        const QByteArray text = ticket.toText();
        std::optional<TileResult> found;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries.at(i).ticket != text)
                continue;
            if (entries.at(i).result.filesThere(ticket))
                found = entries.at(i).result;
            // The entry goes whether or not its files still match. A result handed out must not be
            // handed out twice, and one whose files have changed is of no further use. Stopping at
            // the first match is enough because keep() leaves a single entry for each ticket.
            entries.removeAt(i);
            save(entries);
            break;
        }
        return found;
    }

    // Keeps the results of these tiles, in place of what was kept for the same tickets.
    void keep(const QList<QPair<KivTicket, TileResult>>& tiles)
    {
        // Entries for other tickets are loaded first and written back with the new ones, so tiles
        // kept by an earlier RIP stay available.
        QList<Entry> entries = load();
        for (const auto& [ticket, result] : tiles) {
            const QByteArray text = ticket.toText();
            // Removing before appending keeps each ticket unique in the list, which take() relies
            // on. If the same ticket came twice in one call, the later result would win.
            entries.removeIf([&](const Entry& e) { return e.ticket == text; });
            entries.append(Entry{text, result});
        }
        save(entries);
    }

private:
    struct Entry
    {
        QByteArray ticket;
        TileResult result;
    };

    // A file that is missing or cannot be loaded gives an empty list, the same as nothing kept.
    // The cost is a new rendering of the tile, not an error for the job.
    QList<Entry> load() const
    {
        KivTicket f;
        QList<Entry> out;
        if (!QFileInfo::exists(i_sPath) || !f.load(i_sPath))
            return out;
        // A missing or unreadable count becomes 0 through toInt(), so the loop does not run and
        // the list stays empty.
        const int n = f.value(QStringLiteral("Kept")).toInt();
        for (int i = 1; i <= n; ++i) {
            const QString k = QStringLiteral("Kept.%1.").arg(i);
            Entry e;
            e.ticket = f.value(k + QStringLiteral("Ticket")).toUtf8();
            const QStringList bytes = f.value(k + QStringLiteral("Bytes")).split(QLatin1Char(','));
            const QStringList size = f.value(k + QStringLiteral("Size")).split(QLatin1Char('x'));
            // A damaged entry is skipped and the remaining ones are still read. A missing Bytes
            // value, for instance, splits into one empty part instead of three. "5000,0,120" is
            // read as 5000 binary bytes, no CMYK bytes and 120 cut bytes.
            if (e.ticket.isEmpty() || bytes.size() != 3 || size.size() != 2)
                continue;
            e.result.binary = bytes.at(0).toLongLong();
            e.result.cmyk = bytes.at(1).toLongLong();
            e.result.cut = bytes.at(2).toLongLong();
            e.result.width = size.at(0).toInt();
            e.result.height = size.at(1).toInt();
            // "1:1,4:0" becomes ink 1 printed and ink 4 not printed. Empty parts have to be
            // skipped: a tile without plates is saved as an empty text, which would otherwise come
            // back as one plate of ink 0.
            for (const QString& p : f.value(k + QStringLiteral("Plates")).split(QLatin1Char(','), Qt::SkipEmptyParts))
                e.result.plates.append({p.section(QLatin1Char(':'), 0, 0).toInt(), p.section(QLatin1Char(':'), 1) == QLatin1String("1")});
            for (const QString& p : f.value(k + QStringLiteral("Inks")).split(QLatin1Char(','), Qt::SkipEmptyParts))
                e.result.inks.append({p.section(QLatin1Char(':'), 0, 0).toInt(), p.section(QLatin1Char(':'), 1).toLongLong()});
            out.append(e);
        }
        return out;
    }

    // Writes the whole list anew. The key names, the numbering from 1 and the separators must
    // match what load() expects, or entries are dropped when they are read back.
    void save(const QList<Entry>& entries) const
    {
        // No entries are represented by no file, which load() reads as an empty list.
        if (entries.isEmpty()) {
            QFile::remove(i_sPath);
            return;
        }
        KivTicket f;
        f.set(QStringLiteral("Kept"), int(entries.size()));
        for (int i = 0; i < entries.size(); ++i) {
            const QString k = QStringLiteral("Kept.%1.").arg(i + 1);
            const TileResult& r = entries.at(i).result;
            // The text of one ticket is stored as a value inside another. Because take() compares
            // it byte for byte, it has to come through toText() and load() unchanged for the tile
            // to be found again.
            f.set(k + QStringLiteral("Ticket"), QString::fromUtf8(entries.at(i).ticket));
            f.set(k + QStringLiteral("Bytes"), QStringLiteral("%1,%2,%3").arg(r.binary).arg(r.cmyk).arg(r.cut));
            f.set(k + QStringLiteral("Size"), pair(r.width, r.height));
            QStringList plates, inks;
            for (const auto& [ink, printed] : r.plates)
                plates.append(QStringLiteral("%1:%2").arg(ink).arg(printed ? 1 : 0));
            for (const auto& [ink, mm2] : r.inks)
                inks.append(QStringLiteral("%1:%2").arg(ink).arg(mm2));
            f.set(k + QStringLiteral("Plates"), plates.join(QLatin1Char(',')));
            f.set(k + QStringLiteral("Inks"), inks.join(QLatin1Char(',')));
        }
        // Written without waiting for the disk: a cache that a torn write only empties (a
        // tile is taken for the very same ticket and files only).
        const QString part = i_sPath + QStringLiteral(".part");
        QFile out(part);
        // When the new list cannot be written, the old file is removed as well. It could still
        // hold an entry that take() has just handed out, and losing the whole list merely costs
        // new renderings.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(f.toText("tiles ripped for their own RIP")) < 0) {
            out.remove();
            QFile::remove(i_sPath);
            return;
        }
        out.close();
        // QFile::rename() does not replace an existing file, so the old one has to go first.
        // Between the two steps there is no kept file, and a load at that moment finds nothing
        // kept.
        QFile::remove(i_sPath);
        if (!QFile::rename(part, i_sPath))
            QFile::remove(part);
    }

    QString i_sPath;
};

// Builds the parts of a ticket that several operations share and runs it. It holds references to
// the callback and the environment, so it must not outlive the operation that created it; each
// operation makes its own. The methods that return false have already reported the error, so a
// caller just passes the failure on.
class Rip
{
public:
    Rip(IfZvkKivCallback& cb, const IfZvkKivEnv& env) : i_cb(cb), i_env(env), i_call(cb.callback(), env.queryKivRootDir()) {}

    // Resolution of the device profile; false after an error.
    bool resolution(const IfZvkKivPrint& print, int& scan, int& feed)
    {
        // Both values are written even when the method fails, so they must not be used after a
        // false result. A value of 0 or below counts as not given; a resolution is needed for each
        // direction.
        scan = print.queryIntegerDeviceProfileAttribute(QString::fromLatin1(KEY_SCAN_RESOLUTION));
        feed = print.queryIntegerDeviceProfileAttribute(QString::fromLatin1(KEY_FEED_RESOLUTION));
        if (scan > 0 && feed > 0)
            return true;
        i_call.error(KIV_ERR_TICKET, QStringLiteral("The device profile %1 names no resolution").arg(print.queryDeviceProfile()),
                     __LINE__);
        return false;
    }

    // Colour conversion: the device profile and the input profiles of the job.
    bool color(KivTicket& t, const IfZvkKivPrint& print, const IfZvkKivEdit& edit)
    {
        // Fills in colour matching, the profile paths, the intents and the save-colour settings.
        // On a refused profile name the ticket is left half filled, so the caller has to give it
        // up.
        t.set(QStringLiteral("Color.Matching"), edit.queryColorMaching() != 0);
        const struct {
            const char* key;
            QString dir;
            QString name;
        } files[] = {{"Color.DeviceProfile", i_env.queryDeviceProfileDir(), print.queryDeviceProfile()},
                     {"Color.RgbProfile", i_env.queryInputProfileDir(), edit.queryRgbProfile()},
                     {"Color.CmykProfile", i_env.queryInputProfileDir(), edit.queryCmykProfile()}};
        for (const auto& f : files) {
            // A profile the documents do not name is left out of the ticket and is not an error.
            if (f.name.isEmpty())
                continue;
            const QString path = childPath(f.dir, f.name);
            // Empty names were skipped above, so a null path here means a name that could lead out
            // of the profile folder. Unlike a missing adjustment set, which is logged and passed
            // over, this ends the operation.
            if (path.isNull()) {
                i_call.error(KIV_ERR_TICKET, QStringLiteral("The profile name %1 is not a file name").arg(f.name), __LINE__);
                return false;
            }
            t.set(QString::fromLatin1(f.key), path);
        }
        t.set(QStringLiteral("Color.IllustIntent"), edit.queryIllustIntent());
        t.set(QStringLiteral("Color.ImageIntent"), edit.queryImageIntent());
        t.set(QStringLiteral("Color.IllustSaveColor"), edit.queryIllustSaveColor());
        t.set(QStringLiteral("Color.ImageSaveColor"), edit.queryImageSaveColor());
        return true;
    }

    // An adjustment set the job names: given to the engine when its file is there.
    void adjust(KivTicket& t, const char* key, const QString& path)
    {
        if (path.isEmpty())
            return;
        // A folder of that name does not count as an adjustment set either; it is logged like a
        // missing one.
        if (QFileInfo(path).isFile()) {
            t.set(QString::fromLatin1(key), path);
            return;
        }
        i_cb.callback().notifyLog(1, QStringLiteral("The adjustment set %1 is missing; the job is ripped without it").arg(path),
                       QString::fromLatin1(__FILE__), __LINE__);
    }

    // The special inks of the print and what the edit document generates with them; spot colours
    // named like a special ink print on that ink.
    void special(KivTicket& t, const IfZvkKivPrint& print, const IfZvkKivEdit& edit, bool withComposition)
    {
        // With withComposition false the white, composition and clear keys are left for the
        // caller. ripPages() uses this for generated layers, where each layer switches on
        // different ones, and sets the keys itself after this call. The ink list, white ink,
        // densities and spot names are given in both cases.
        const QList<qint32> inks = print.querySpecialColorsetInkCode();
        if (!inks.isEmpty())
            t.setList(QStringLiteral("Special.Inks"), inks);
        t.set(QStringLiteral("Special.WhiteInk"), ZVK_KIV_WHITE_INK);
        if (withComposition) {
            t.set(QStringLiteral("Special.White"), edit.queryAutoWhiteComposition());
            t.set(QStringLiteral("Special.Composition"), edit.querySpecialColorComposition() != 0);
            t.set(QStringLiteral("Special.CompositionArea"), edit.querySpecialColorCompositionArea());
            t.set(QStringLiteral("Special.Clear"), edit.queryClearComposition() != 0);
            t.set(QStringLiteral("Special.ClearArea"), edit.queryClearCompositionArea());
        }
        const QList<qint32> density = edit.querySpecialColorCompositionDensity();
        if (!density.isEmpty())
            t.setList(QStringLiteral("Special.CompositionDensity"), density);
        // Names and ink codes belong together by position. If one list is shorter, the entries
        // beyond its end have no partner and are left out.
        const QStringList names = print.querySpecialColorsetInkName();
        int rule = 0;
        for (int i = 0; i < std::min(names.size(), inks.size()); ++i) {
            if (names.at(i).isEmpty())
                continue;
            // Rules are counted apart from the list position so that their numbers have no gaps.
            // Names "", "A", "B" with inks 5, 6, 7 give Spot.1 as A on ink 6 and Spot.2 as B on
            // ink 7.
            ++rule;
            t.set(QStringLiteral("Spot.%1.Name").arg(rule), names.at(i));
            t.set(QStringLiteral("Spot.%1.Ink").arg(rule), inks.at(i));
        }
    }

    // The mode also decides which output files the callers name: 0 gives no cut file, 2 gives a
    // cut file without printer data, and other values give both. Contour names are of use to the
    // engine when there is something to cut, so mode 0 stops after the mode itself.
    void cut(KivTicket& t, const IfZvkKivCut& cut)
    {
        t.set(QStringLiteral("Cut.Mode"), cut.queryCut());
        if (cut.queryCut() == 0)
            return;
        // The names are numbered from 1 in list order. In contrast to the spot rules in special(),
        // empty names keep their number here.
        const QStringList names = cut.queryJobCutSpotName();
        for (int i = 0; i < names.size(); ++i)
            t.set(QStringLiteral("Cut.%1.Name").arg(i + 1), names.at(i));
    }

    // The sizes of the pages asked as the analysis found them, so the engine need not survey
    // the file: every page's from what the analysis kept in the work folder (when the input is
    // still the one it looked at), else the first page's from the spool document for a job of
    // one page.
    void pageSizeHint(KivTicket& t, const IfZvkKivSpool& spool, const QList<int>& pages)
    {
        // The ticket's Input must already be set, because the kept sizes are looked up by it. They
        // are used when they cover all the pages asked for: with three sizes kept, pages 1 and 3
        // get their hints, while a request for pages 1 and 4 falls through to the spool document.
        const QStringList kept = kivLoadPageSizes(i_cb.callback().queryJobWorkDir(), t.value(QStringLiteral("Input")));
        if (!kept.isEmpty() && std::all_of(pages.begin(), pages.end(), [&](int p) { return p >= 1 && p <= kept.size(); })) {
            for (const int p : pages)
                t.set(QStringLiteral("Input.PageSize.%1").arg(p), kept.at(p - 1));
            return;
        }
        const double sx = spool.queryScanResolution();
        const double sy = spool.queryFeedResolution();
        // The positive resolutions are checked before they are used as divisors below, and a paper
        // size of 1 or less is taken as not set. When a condition fails, the ticket simply carries
        // no size hint.
        if (spool.queryPages() != 1 || pages != QList<int>{FIRST_PAGE} || sx <= 0 || sy <= 0 ||
            spool.queryPaperScan() <= 1 || spool.queryPaperFeed() <= 1)
            return;
        // Turns dots into points of 1/72 inch: 2480 by 3508 dots at 300 dots per inch become
        // "595.2x841.92". Ten significant digits keep the rounding far below one dot.
        t.set(QStringLiteral("Input.PageSize.%1").arg(FIRST_PAGE),
              QStringLiteral("%1x%2").arg(spool.queryPaperScan() / sx * 72.0, 0, 'g', 10).arg(spool.queryPaperFeed() / sy * 72.0, 0, 'g', 10));
    }

    // Runs a RIP ticket; results reach the target only after the run succeeded. binaryStays:
    // the printer data are kept after the run (a RIP and print may take them away).
    int run(KivTicket& t, const PageTarget& target, bool binaryStays = true)
    {
        // The limits are written into the caller's ticket, so they are set here, right before the
        // run, and not by the methods that build the ticket.
        kivSetStepLimits(t, i_env.queryKivRootDir(), i_env.queryDiskKeepByte());
        Results results;
        qint64 sizes[3] = {0, 0, 0};
        bool editedDone = false;
        // The first handler gathers what the engine reports, the second passes progress on.
        // Neither touches the documents, so a failed or cancelled run leaves them as they were.
        const int status = i_call.run(
            t,
            [&](const KivLine& l) {
                const QString name = l.field(0);
                if (name == QLatin1String("BinaryFileSize"))
                    sizes[0] += l.longField(2);
                else if (name == QLatin1String("CmykFileSize"))
                    sizes[1] += l.longField(2);
                else if (name == QLatin1String("CutFileSize"))
                    sizes[2] += l.longField(2);
                else if (name == QLatin1String("EditedSize") && !editedDone) {
                    // The location has one edited size for all its pages, so the first one
                    // reported is used and later ones are ignored. The expand offsets are given as
                    // 0. The closure may hold the target by reference because it runs before this
                    // method returns.
                    editedDone = true;
                    const int w = l.intField(2), h = l.intField(3);
                    results.add([&target, w, h] { target.edited(w, h, 0, 0); });
                } else if (name == QLatin1String("PrintPlate")) {
                    // The engine counts input pages or plates; pageOf turns that into the page of
                    // the location that the plate is stored for.
                    const int page = target.pageOf(l.intField(1)), ink = l.intField(2);
                    const bool printed = l.intField(3) != 0;
                    results.add([&target, page, ink, printed] { target.plate(page, ink, printed); });
                } else if (name == QLatin1String("InkUsed")) {
                    const int ink = l.intField(1);
                    const qint64 mm2 = l.longField(2);
                    results.add([&target, ink, mm2] { target.ink(ink, mm2); });
                }
                return true;
            },
            [&](const KivLine& l) {
                // The answer of the callback goes back to the engine call, which lets the user's
                // wish to stop reach the run. The page shown is that of the location, not the
                // engine's own.
                return i_cb.notifyRipProgress(l.intField(0), l.intField(1), l.intField(2), l.intField(3),
                                              target.pageOf(l.intField(4)));
            });
        if (status != ZVK_SUCCESS)
            return status;
        // The sizes are sums: two pages with 1000 and 2500 bytes of printer data give 3500. They
        // are stored before the other results. The binary sum becomes 0 when the files will be
        // removed after printing.
        target.sizes(binaryStays ? sizes[0] : 0, sizes[1], sizes[2]);
        results.apply();
        return status;
    }

    // Runs a ticket of tiles ("Tiles"); the results of tile i (1-based) land in results[i - 1]
    // once the run has succeeded.
    int runTiles(KivTicket& t, QList<TileResult>& results)
    {
        kivSetStepLimits(t, i_env.queryKivRootDir(), i_env.queryDiskKeepByte());
        // The ticket's Tiles value must be set beforehand, as it fixes how many results there are.
        // With 3 tiles, got has the indexes 0 to 2 for the engine's tiles 1 to 3.
        QList<TileResult> got(t.value(QStringLiteral("Tiles")).toInt());
        QList<bool> sized(got.size(), false);
        const int status = i_call.run(
            t,
            [&](const KivLine& l) {
                const QString name = l.field(0);
                const int i = l.intField(1) - 1;
                // A line whose number fits none of the tiles is passed over instead of ending the
                // run. The check also protects the list access that follows.
                if (i < 0 || i >= got.size())
                    return true;
                // In these lines the tile number is field 1 and the values start at field 2. Sizes
                // are added up, since a tile may be reported in several parts; plates and inks are
                // appended in the order they arrive.
                TileResult& r = got[i];
                if (name == QLatin1String("BinaryFileSize"))
                    r.binary += l.longField(2);
                else if (name == QLatin1String("CmykFileSize"))
                    r.cmyk += l.longField(2);
                else if (name == QLatin1String("CutFileSize"))
                    r.cut += l.longField(2);
                else if (name == QLatin1String("EditedSize") && !sized.at(i)) {
                    // The first size reported for a tile counts. The flag is kept for each tile,
                    // unlike in run(), where one flag serves the whole run.
                    sized[i] = true;
                    r.width = l.intField(2);
                    r.height = l.intField(3);
                } else if (name == QLatin1String("PrintPlate"))
                    r.plates.append({l.intField(2), l.intField(3) != 0});
                else if (name == QLatin1String("TileInkUsed"))
                    r.inks.append({l.intField(2), l.longField(3)});
                return true;
            },
            [&](const KivLine& l) {
                // Tiles are cut from the first page, so progress is shown for that page whichever
                // tile the engine is working on.
                return i_cb.notifyRipProgress(l.intField(0), l.intField(1), l.intField(2), l.intField(3), FIRST_PAGE);
            });
        if (status == ZVK_SUCCESS)
            results = got;
        return status;
    }

    // Lets the operations report an error in the same way as the methods here, and lets the colour
    // conversions run a ticket with line handlers of their own.
    KivEngineCall& call() { return i_call; }

private:
    // The two references are used by the handlers during a run, so the objects behind them must
    // live at least as long as this one.
    IfZvkKivCallback& i_cb;
    const IfZvkKivEnv& i_env;
    KivEngineCall i_call;
};

// The printer-data files a RIP ticket names.
QStringList binaryOutputs(const KivTicket& t)
{
    // Finds the files by the form of their keys, so page and tile tickets both work:
    // "Output.1.Binary" and "Tile.1.Output.Binary" match, "Output.1.Cut" does not. A ticket in cut
    // mode 2 names no printer data and gives an empty list.
    QStringList out;
    for (const QString& key : t.keys()) {
        if ((key.startsWith(QLatin1String("Output.")) || key.startsWith(QLatin1String("Tile."))) &&
            key.endsWith(QLatin1String(".Binary")))
            out.append(t.value(key));
    }
    return out;
}

// RIP and print: what the RIP wrote goes to the printer; the printer data go afterwards unless
// the environment keeps them.
int printRipped(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const ZvkKivPrinter& printer, const char* operation,
                const QStringList& binaries)
{
    // The files are removed after the print call has returned, and also when it failed. The
    // environment setting tested here is the same one from which the callers derive binaryStays,
    // so a size of 0 in the documents goes together with removed files. The status is that of the
    // printing.
    const int status = printer.library.print(cb.callback(), QString::fromLatin1(operation), printer.source, printer.port);
    if (env.queryRipAndPrintBinaryFileCreate() == 0) {
        for (const QString& f : binaries)
            QFile::remove(f);
    }
    return status;
}

// A plain conversion of 3000000000 to int would give a wrong, negative number; this gives
// 2147483647.
int clampInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Where the results of a page location go.
PageTarget pagesTarget(IfZvkKivPages& pages)
{
    // The functions hold the page location by reference, so it must outlive the target. pageOf
    // passes the page through unchanged; ripPages() replaces it for generated layers.
    PageTarget t;
    t.pageOf = [](int p) { return p; };
    t.sizes = [&pages](qint64 bin, qint64 cmyk, qint64 cut) {
        pages.notifyPageBinaryFileSize(bin);
        pages.notifyPageCmykFileSize(cmyk);
        pages.notifyPageCutFileSize(cut);
    };
    t.edited = [&pages](int w, int h, int x, int y) {
        pages.notifyPageEditedScanSize(w);
        pages.notifyPageEditedFeedSize(h);
        pages.notifyPageExpandOffsetScanSize(x);
        pages.notifyPageExpandOffsetFeedSize(y);
    };
    t.plate = [&pages](int page, int ink, bool printed) { pages.notifyPagePrintPlate(page, ink, printed); };
    t.ink = [&pages](int ink, qint64 mm2) { pages.notifyInkUsed(ink, clampInt(mm2)); };
    return t;
}

// Has no data members: each operation builds its own ticket and results, and the documents passed
// in carry everything from one call to the next. The kept tiles are the exception, and they live
// in a file of the job's work folder.
class KivControl final : public ZvkKivCtrl3
{
public:
    void initialize() override {}
    void cleaning() override {}

    // Looks at the input and makes the previews. What the engine finds out is collected first and
    // reaches the spool document after a successful run, so that later RIPs can use its page count
    // and resolutions.
    int preRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, IfZvkKivSpool& spool) override
    {
        KivTicket t;
        t.set(QStringLiteral("Operation"), kivop::PRE_RIP);
        t.set(QStringLiteral("Input"), cb.callback().querySourcePath());
        t.set(QStringLiteral("Limits.CheckResolution"), KIV_CHECK_DPI);
        kivSetStepLimits(t, env.queryKivRootDir(), env.queryDiskKeepByte());
        // With a size of 0 or less the key is left out, and the ticket sets no limit for the
        // preview.
        if (env.queryLongEdgePreviewSize() > 0)
            t.set(QStringLiteral("Preview.MaxSide"), env.queryLongEdgePreviewSize());
        const QString base = spool.queryBmfFileBase();
        if (!base.isEmpty())
            t.set(QStringLiteral("Preview.BaseName"), base);
        Results results;
        KivEngineCall call(cb.callback(), env.queryKivRootDir());
        const int status = call.run(
            t,
            [&](const KivLine& l) {
                const QString name = l.field(0);
                if (name == QLatin1String("Pages")) {
                    const int n = l.intField(1);
                    results.add([&spool, n] { spool.notifyPages(n); });
                } else if (name == QLatin1String("PreviewSize")) {
                    const int w = l.intField(1), h = l.intField(2);
                    results.add([&spool, w, h] { spool.notifyPreviewSizes(w, h); });
                } else if (name == QLatin1String("PreviewResolution")) {
                    const double x = l.field(1).toDouble(), y = l.field(2).toDouble();
                    if (x > 0 && y > 0)
                        results.add([&spool, x, y] { spool.notifyResolutions(x, y); });
                }
                return true;
            },
            [&](const KivLine& l) {
                return cb.notifyRipProgress(l.intField(0), l.intField(1), l.intField(2), l.intField(3), l.intField(4));
            });
        if (status != ZVK_SUCCESS)
            return status;
        // The base name is added last, so the document learns of the preview files after their
        // count and sizes. An empty name was not put in the ticket and is not stored either.
        if (!base.isEmpty())
            results.add([&spool, base] { spool.notifyBmfFileBase(base); });
        results.apply();
        return status;
    }

    int appRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
               const IfZvkKivEdit& edit, IfZvkKivPages& pages) override
    {
        // Without a cut document the ticket gets no cut keys and no cut file.
        return ripPages(cb, env, spool, print, edit, pages, nullptr, Kind::Application);
    }

    int colorRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                 const IfZvkKivEdit& edit, IfZvkKivPages& pages, const IfZvkKivCut& cut) override
    {
        return ripPages(cb, env, spool, print, edit, pages, &cut, Kind::Color);
    }

    int colorRipPrint(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                      const IfZvkKivEdit& edit, IfZvkKivPages& pages, const IfZvkKivCut& cut, const ZvkKivPrinter& printer) override
    {
        // The layer arguments are placeholders for a colour RIP. Since printNow keeps its default
        // of true, ripPages() prints as soon as the run has succeeded.
        return ripPages(cb, env, spool, print, edit, pages, &cut, Kind::Color, 0, Layer::Color, &printer);
    }

    int ripRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
               const IfZvkKivEdit& edit, IfZvkKivPages& pages) override
    {
        // Here the pages of the location stand for separation plates of the job's first page, not
        // for pages of the input.
        return ripPages(cb, env, spool, print, edit, pages, nullptr, Kind::Separation);
    }

    int whiteGenerateRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                         const IfZvkKivEdit& edit, IfZvkKivPages& pages, const IfZvkKivCut& cut) override
    {
        return generateLayers(cb, env, spool, print, edit, pages, cut, nullptr);
    }

    int whiteGenerateRipPrint(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool,
                              const IfZvkKivPrint& print, const IfZvkKivEdit& edit, IfZvkKivPages& pages,
                              const IfZvkKivCut& cut, const ZvkKivPrinter& printer) override
    {
        return generateLayers(cb, env, spool, print, edit, pages, cut, &printer);
    }

    // Makes each layer with an engine run of its own and prints once, when all layers are there.
    // Without a printer it ends after the last RIP.
    int generateLayers(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                       const IfZvkKivEdit& edit, IfZvkKivPages& pages, const IfZvkKivCut& cut, const ZvkKivPrinter* printer)
    {
        // The location's pages are layers of the job's first page: a generated white plate
        // below or above the colour, or the colour, the special colours printed over it and a
        // clear layer (repeated for every clear pass).
        QList<int> layers;
        // A layer is ripped once even if the location lists it twice, and the order of first
        // appearance is kept: 2, 1, 2 becomes 2, 1.
        for (const int p : pages.queryPages()) {
            if (!layers.contains(p))
                layers.append(p);
        }
        if (layers.isEmpty()) {
            // The Rip object exists just for this message; no ticket is built for it.
            Rip(cb, env).call().error(KIV_ERR_TICKET, QStringLiteral("The location has no layers to generate"), __LINE__);
            return ZVK_FAILED;
        }
        const bool white = edit.queryAutoWhiteComposition() > 0;
        const bool overPrint = pages.queryOverPrint() != 0;
        for (const int layer : layers) {
            Layer what = Layer::Color;
            // With order 0, layer 1 is the white plate and the others are colour, so white lies
            // below. With another order, layer 1 is colour and the others are white. Without
            // white, layer 1 is colour, layer 2 is the special colours if overprint is on, and all
            // further ones are clear.
            if (white)
                what = (layer == 1) == (edit.queryAutoWhiteCompositionOrder() == 0) ? Layer::White : Layer::Color;
            else if (layer == 2 && overPrint)
                what = Layer::Special;
            else if (layer >= 2)
                what = Layer::Clear;
            // The cut document goes with layer 1 alone, so the contours are not made again for
            // every layer. The printer is passed so that the CMYK file and the stored binary size
            // follow the rules of a print job, but printNow is false because printing has to wait
            // for all layers.
            const int status = ripPages(cb, env, spool, print, edit, pages, layer == 1 ? &cut : nullptr, Kind::Layer, layer, what,
                                        printer, false);
            if (status != ZVK_SUCCESS) {
                // The layers already made go with the failed run.
                for (const int done : layers) {
                    // Stops at the layer that failed: with layers 1, 2, 3 and a failure in 2, the
                    // files of layer 1 are removed and the others are not touched.
                    if (done == layer)
                        break;
                    QFile::remove(pages.queryPageBinaryFilePath(done));
                    QFile::remove(pages.queryPageCmykFilePath(done));
                    QFile::remove(pages.queryPageCutFilePath(done));
                }
                return status;
            }
        }
        if (!printer)
            return ZVK_SUCCESS;
        // The paths are taken from the location again because each layer was ripped with a ticket
        // of its own, which is gone by now.
        QStringList binaries;
        for (const int layer : layers)
            binaries.append(pages.queryPageBinaryFilePath(layer));
        return printRipped(cb, env, *printer, "whiteGenerateRipPrint", binaries);
    }

    int tileRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                const IfZvkKivEdit& edit, IfZvkKivTiles& tiles, const IfZvkKivCut& cut, qint32 c, qint32 r) override
    {
        return ripTile(cb, env, spool, print, edit, tiles, cut, c, r, nullptr);
    }

    int tileRipPrint(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                     const IfZvkKivEdit& edit, IfZvkKivTiles& tiles, const IfZvkKivCut& cut, qint32 c, qint32 r,
                     const ZvkKivPrinter& printer) override
    {
        return ripTile(cb, env, spool, print, edit, tiles, cut, c, r, &printer);
    }

    // A tile's RIP. The page is rendered once for this tile and every other tile of the job that
    // is ripped alike and has no files yet; those are kept until their own RIP takes them.
    int ripTile(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                const IfZvkKivEdit& edit, IfZvkKivTiles& tiles, const IfZvkKivCut& cut, qint32 c, qint32 r,
                const ZvkKivPrinter* printer)
    {
        Rip rip(cb, env);
        int sd = 0, fd = 0;
        if (!rip.resolution(print, sd, fd))
            return ZVK_FAILED;
        // The full ticket is built even if the tile turns out to be made already, because its text
        // is the key under which a kept result is found.
        const std::optional<KivTicket> mine = tileTicket(rip, cb, env, spool, print, edit, tiles, cut, c, r, sd, fd, printer);
        if (!mine)
            return ZVK_FAILED;
        const bool binaryStays = !printer || env.queryRipAndPrintBinaryFileCreate() != 0;
        KeptTiles kept(cb.callback().queryJobWorkDir());
        // take() removes the entry, so ripping the same tile a second time renders it anew. The
        // ticket names the output files, and their sizes have been checked by the time a result
        // comes back.
        if (const std::optional<TileResult> made = kept.take(*mine)) {
            // Made by the RIP of another tile of the job: done at once.
            if (cb.notifyRipProgress(KIV_PHASE_OUTPUT, 100, 100, 0, FIRST_PAGE))
                return ZVK_CANCEL;
            // A kept result ends up in the documents by the same call as a fresh one, so both ways
            // leave the same values behind. binaryStays is that of this call, not of the RIP that
            // made the tile.
            made->store(tiles, c, r, binaryStays);
        } else {
            // This tile first, then the others of the job that take the same render.
            QList<QPair<QPoint, KivTicket>> run{{QPoint(c, r), *mine}};
            // The two lists belong together by position: entry i of each names one tile. The asked
            // tile may be among them and is passed over below.
            const QList<qint32> columns = tiles.queryTileScans(), rows = tiles.queryTileFeeds();
            // The settings that decide how the page is rendered. Other tiles may join the run if
            // theirs come out the same.
            const KivTicket render = renderTicket(*mine);
            for (int i = 0; i < std::min(columns.size(), rows.size()); ++i) {
                const QPoint other(columns.at(i), rows.at(i));
                if (std::any_of(run.begin(), run.end(), [&](const auto& t) { return t.first == other; }))
                    continue;
                // The other tile's rotation and scaled size replace those of the asked one. If the
                // text then differs, for instance because that tile is turned by 90 and this one
                // is not, one rendering cannot serve both and the tile is left to its own RIP.
                KivTicket t = render;
                turnedImage(t, edit, tiles, other.x(), other.y(), sd, fd);
                if (renderTicket(t).toText() != render.toText())
                    continue;
                // The keys are written under number 1, as tileTicket() writes them, so that the
                // kept ticket can equal the one this tile gets when its own turn comes.
                tileKeys(t, env, tiles, cut, other.x(), other.y(), sd, fd, printer);
                // A tile with a file in place is left out, so an earlier result is not overwritten
                // by this run. The asked tile is not tested this way: it is ripped whatever is
                // there.
                if (!anyFile(t))
                    run.append({other, t});
            }
            KivTicket all = render;
            // runTiles() takes the number of results from this value, so it has to match the tiles
            // numbered below.
            all.set(QStringLiteral("Tiles"), int(run.size()));
            for (int i = 0; i < run.size(); ++i) {
                for (const QString& key : run.at(i).second.keys()) {
                    // The leading "Tile.1." is 7 characters long and is replaced by the place in
                    // this run: for the third tile "Tile.1.Region" becomes "Tile.3.Region". The
                    // common settings come from the render ticket once.
                    if (key.startsWith(QLatin1String("Tile.1.")))
                        all.set(QStringLiteral("Tile.%1.").arg(i + 1) + key.mid(7), run.at(i).second.value(key));
                }
            }
            QList<TileResult> results;
            const int status = rip.runTiles(all, results);
            if (status != ZVK_SUCCESS)
                return status;
            // The asked tile was put into the run first, so its result is the first one. The
            // documents are told about this tile alone; the others follow when their own RIP is
            // asked for.
            results.first().store(tiles, c, r, binaryStays);
            QList<QPair<KivTicket, TileResult>> others;
            // Each result is kept with the ticket for that tile alone, not with the renumbered one
            // that was run, since take() will be asked with the former.
            for (int i = 1; i < run.size(); ++i)
                others.append({run.at(i).second, results.at(i)});
            if (!others.isEmpty())
                kept.keep(others);
        }
        if (!printer)
            return ZVK_SUCCESS;
        // Names the files of this tile only, so the printer data of the other tiles made in the
        // same run stay on disk until they are wanted.
        return printRipped(cb, env, *printer, "tileRipPrint", binaryOutputs(*mine));
    }

    // The ticket of one tile on its own: the whole output image turned as the tile is, the
    // tile's part of it with its overlaps (the edit document measures it from the right and the
    // bottom), the room for its corner marks and the marks, where it goes and its files.
    std::optional<KivTicket> tileTicket(Rip& rip, IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool,
                                        const IfZvkKivPrint& print, const IfZvkKivEdit& edit, IfZvkKivTiles& tiles,
                                        const IfZvkKivCut& cut, qint32 c, qint32 r, int sd, int fd, const ZvkKivPrinter* printer)
    {
        // The steps depend on each other: the input set here is needed by the page size hint, and
        // the rotation set here is replaced by the tile's own in turnedImage().
        KivTicket t = ripTicket(cb, sd, fd, edit);
        const QList<int> pages{FIRST_PAGE};
        t.setList(QStringLiteral("Pages"), pages);
        turnedImage(t, edit, tiles, c, r, sd, fd);
        rip.pageSizeHint(t, spool, pages);
        if (!rip.color(t, print, edit))
            return std::nullopt;
        colorAdjustments(rip, t, print, edit);
        rip.special(t, print, edit, true);
        rip.cut(t, cut);
        tileKeys(t, env, tiles, cut, c, r, sd, fd, printer);
        return t;
    }

    // The whole output image turned as the tile is.
    static void turnedImage(KivTicket& t, const IfZvkKivEdit& edit, IfZvkKivTiles& tiles, qint32 c, qint32 r, int sd, int fd)
    {
        // These queries count tiles from 0, while the tile number handed in starts at 1. The two
        // keys set here are the ones in which the tiles of a job may differ in their rendering.
        t.set(QStringLiteral("Rotate"), edit.queryTileFinalRotate(c - 1, r - 1));
        t.set(QStringLiteral("Scale.Size"),
              pair(tiles.queryTileRotatedScaleScan(c - 1, r - 1, sd), tiles.queryTileRotatedScaleFeed(c - 1, r - 1, fd)));
    }

    // The tile's own keys of its ticket.
    static void tileKeys(KivTicket& t, const IfZvkKivEnv& env, IfZvkKivTiles& tiles, const IfZvkKivCut& cut, qint32 c, qint32 r,
                         int sd, int fd, const ZvkKivPrinter* printer)
    {
        // Both countings are needed below: sizes, positions and marks are asked for from 0, bounds
        // and file paths from 1.
        const int c0 = c - 1, r0 = r - 1;
        const int w = tiles.queryTileRotatedScaleScan(c0, r0, sd), h = tiles.queryTileRotatedScaleFeed(c0, r0, fd);
        t.set(QStringLiteral("Tiles"), 1);
        const int tw = tiles.queryTileImageScanSize(c0, r0, sd), th = tiles.queryTileImageFeedSize(c0, r0, fd);
        // Left, top, width and height in the turned image. The document measures from the right
        // and bottom, so the left edge is the full width less position less tile width: with 1000
        // dots, position 0 and width 300 the region starts at 700.
        t.setList(QStringLiteral("Tile.1.Region"), {w - tiles.queryTileImageScanPosition(c0, r0, sd) - tw,
                                                    h - tiles.queryTileImageFeedPosition(c0, r0, fd) - th, tw, th});
        const QList<int> room{tiles.queryTileAllowanceLeft(c0, r0, sd), tiles.queryTileAllowanceTop(c0, r0, fd),
                              tiles.queryTileAllowanceRight(c0, r0, sd), tiles.queryTileAllowanceBottom(c0, r0, fd)};
        // Corner marks are drawn in the room around the tile. If none of the four sides has any,
        // both keys are left out and the ticket asks for no marks.
        if (std::any_of(room.begin(), room.end(), [](int v) { return v > 0; })) {
            t.setList(QStringLiteral("Tile.1.Room"), room);
            t.setList(QStringLiteral("Tile.1.Marks"),
                      {tiles.queryTileCornerFeedOut(c0, r0, fd), tiles.queryTileCornerScanOut(c0, r0, sd),
                       tiles.queryTileCornerFeedIn(c0, r0, fd), tiles.queryTileCornerScanIn(c0, r0, sd),
                       tiles.queryTileCornerMarkScanWidth(sd), tiles.queryTileCornerMarkFeedWidth(fd)});
        }
        t.setList(QStringLiteral("Tile.1.Placement"), {tiles.queryTileBoundX(sd, fd, c, r), tiles.queryTileBoundY(sd, fd, c, r)});
        // These conditions decide which keys exist, and binaryOutputs(), anyFile() and
        // filesThere() all go by them: no binary file in cut mode 2, a CMYK file just for RIP and
        // print when the environment asks for it, and a cut file in every mode but 0.
        if (cut.queryCut() != 2)
            t.set(QStringLiteral("Tile.1.Output.Binary"), tiles.queryTileBinaryFilePath(c, r));
        if (printer && env.queryRipAndPrintCmykFileCreate() != 0)
            t.set(QStringLiteral("Tile.1.Output.Cmyk"), tiles.queryTileCmykFilePath(c, r));
        if (cut.queryCut() != 0)
            t.set(QStringLiteral("Tile.1.Output.Cut"), tiles.queryTileCutFilePath(c, r));
    }

    // A tile's ticket without its tile: what renders the page.
    static KivTicket renderTicket(const KivTicket& tile)
    {
        KivTicket t;
        for (const QString& key : tile.keys()) {
            // "Tiles" needs a test of its own because it does not begin with "Tile." including the
            // dot. Everything else is taken over, so a new setting of the page counts as part of
            // the rendering without a change here.
            if (key != QLatin1String("Tiles") && !key.startsWith(QLatin1String("Tile.")))
                t.set(key, tile.value(key));
        }
        return t;
    }
    // Whether a file the tile's ticket names is there already: such a tile is left as it is.
    static bool anyFile(const KivTicket& tile)
    {
        // An output that the ticket does not name gives an empty path and is passed over. One
        // existing file is enough for a yes.
        for (const char* key : {"Tile.1.Output.Binary", "Tile.1.Output.Cmyk", "Tile.1.Output.Cut"}) {
            const QString path = tile.value(QString::fromLatin1(key));
            if (!path.isEmpty() && QFileInfo::exists(path))
                return true;
        }
        return false;
    }

    int convLabToCmyk(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivPrint& print, const IfZvkKivEdit& edit,
                      bool replaceIcc, const ZvkKivLab& lab, ZvkKivLabResult& result) override
    {
        QList<ZvkKivLabResult> out;
        // A conversion of one colour is a list of one. On failure the caller's result is left as
        // it was; value(0) gives a default result should the list be empty.
        const int status = convLab(cb, env, print, edit, replaceIcc, {lab}, out, kivop::LAB_TO_CMYK);
        if (status == ZVK_SUCCESS)
            result = out.value(0);
        return status;
    }

    int convLabsToCmyks(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivPrint& print, const IfZvkKivEdit& edit,
                        bool replaceIcc, const QList<ZvkKivLab>& labs, QList<ZvkKivLabResult>& results) override
    {
        return convLab(cb, env, print, edit, replaceIcc, labs, results, kivop::LABS_TO_CMYKS);
    }

    int convProfileCmyks(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivPrint& print, const IfZvkKivEdit& edit,
                         const QList<ZvkKivCmyk>& in, QList<ZvkKivCmyk>& out) override
    {
        Rip rip(cb, env);
        KivTicket t;
        t.set(QStringLiteral("Operation"), kivop::PROFILE_CMYKS);
        if (!rip.color(t, print, edit))
            return ZVK_FAILED;
        // An adjustment set that is missing is logged and the conversion goes on without it.
        rip.adjust(t, "Adjust.Color", edit.queryColorAdjustFilePath(print.queryDeviceProfile()));
        t.set(QStringLiteral("Conv.Count"), int(in.size()));
        for (int i = 0; i < in.size(); ++i)
            t.setList(QStringLiteral("Conv.%1.Cmyk").arg(i + 1), {in.at(i).c, in.at(i).m, in.at(i).y, in.at(i).k});
        // One place for each input colour, so results keep the order and number of the inputs. A
        // colour the engine does not answer for stays as the list was created.
        QList<ZvkKivCmyk> got(in.size());
        const int status = rip.call().run(
            t,
            [&](const KivLine& l) {
                // The colours are numbered from 1 in the ticket and in the engine's lines. A
                // number outside the list is ignored.
                const int i = l.intField(1) - 1;
                if (l.field(0) == QLatin1String("Cmyk") && i >= 0 && i < got.size())
                    got[i] = ZvkKivCmyk{l.intField(2), l.intField(3), l.intField(4), l.intField(5)};
                return true;
            },
            [&](const KivLine& l) {
                return cb.notifyRipProgress(l.intField(0), l.intField(1), l.intField(2), l.intField(3), l.intField(4));
            });
        // The caller's list is replaced as a whole after success, never filled in part.
        if (status == ZVK_SUCCESS)
            out = got;
        return status;
    }

private:
    // Chooses the branch in ripPages(): which inks and adjustments the ticket names, and whether
    // the pages of the location are input pages, separation plates or generated layers.
    enum class Kind { Color, Application, Separation, Layer };
    // What a generated layer holds. It has a meaning for Kind::Layer; the other kinds run with
    // Color, which also lets a print job ask for the CMYK file.
    enum class Layer { Color, White, Special, Clear };

    // The start of each RIP ticket, for pages and tiles alike. Input has to be set before
    // pageSizeHint() is called. A tile later replaces the rotation by its own.
    static KivTicket ripTicket(IfZvkKivCallback& cb, int sd, int fd, const IfZvkKivEdit& edit)
    {
        KivTicket t;
        t.set(QStringLiteral("Operation"), kivop::RIP);
        t.set(QStringLiteral("Input"), cb.callback().querySourcePath());
        t.set(QStringLiteral("Resolution"), pair(sd, fd));
        t.set(QStringLiteral("Rotate"), edit.queryRotate());
        t.set(QStringLiteral("Mirror"), edit.queryMirror() != 0);
        return t;
    }

    // Left, top, right and bottom amounts cut away (none below 0).
    static void trim(KivTicket& t, int left, int top, int right, int bottom)
    {
        // Amounts of -5, 0, 12, 0 become 0, 0, 12, 0. When nothing is left to cut away the key is
        // not set at all.
        const QList<int> cut{std::max(0, left), std::max(0, top), std::max(0, right), std::max(0, bottom)};
        if (cut != QList<int>{0, 0, 0, 0})
            t.setList(QStringLiteral("Trim"), cut);
    }

    // Used by colour pages, layers and tiles. The replacement set depends on both the device
    // profile and the special colour set, the other two on one of them each.
    static void colorAdjustments(Rip& rip, KivTicket& t, const IfZvkKivPrint& print, const IfZvkKivEdit& edit)
    {
        const QString profile = print.queryDeviceProfile();
        rip.adjust(t, "Adjust.Color", edit.queryColorAdjustFilePath(profile));
        rip.adjust(t, "Adjust.Replace", edit.queryColorReplaceFilePath(profile, print.querySpecialColorset()));
        rip.adjust(t, "Adjust.SpecialColor", edit.querySpecialColorAdjustFilePath(print.querySpecialColorset()));
    }

    // The common way of all page operations: the ticket is built step by step, run, and printed if
    // asked. Errors while building return before the engine is started, so they leave neither
    // files nor results.
    int ripPages(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                 const IfZvkKivEdit& edit, IfZvkKivPages& pages, const IfZvkKivCut* cut, Kind kind, int layer = 0,
                 Layer what = Layer::Color, const ZvkKivPrinter* printer = nullptr, bool printNow = true)
    {
        Rip rip(cb, env);
        int sd = 0, fd = 0;
        if (!rip.resolution(print, sd, fd))
            return ZVK_FAILED;
        KivTicket t = ripTicket(cb, sd, fd, edit);
        // The pages rendered and the location's page each one's files and results belong to.
        QList<int> input = kind == Kind::Layer || kind == Kind::Separation ? QList<int>{FIRST_PAGE} : pages.queryPages();
        // Layers and separations use the first page and cannot get here with an empty list; for
        // the other kinds the pages come from the location, which may name none.
        if (input.isEmpty()) {
            rip.call().error(KIV_ERR_TICKET, QStringLiteral("The location names no pages to RIP"), __LINE__);
            return ZVK_FAILED;
        }
        t.setList(QStringLiteral("Pages"), input);
        // When both sizes are known the page is scaled to exactly that many dots. Otherwise the
        // ratios are given and the engine works out the size.
        const int ws = pages.queryPageRippedScanSize(sd), hs = pages.queryPageRippedFeedSize(fd);
        if (ws > 0 && hs > 0)
            t.set(QStringLiteral("Scale.Size"), pair(ws, hs));
        else
            t.set(QStringLiteral("Scale.Ratio"), QStringLiteral("%1x%2").arg(pages.queryScaleScanRatio()).arg(pages.queryScaleFeedRatio()));
        // Left and top are given by the edit document as a distance from the far side, so a width
        // of 1000 with a left value of 980 cuts 20 dots. Right and bottom are amounts already.
        // Without an exact size there is nothing to subtract from, so no trim is set.
        if (ws > 0 && hs > 0)
            trim(t, ws - edit.queryTrimLeft(sd), hs - edit.queryTrimTop(fd), edit.queryTrimRight(sd), edit.queryTrimBottom(fd));
        t.setList(QStringLiteral("Placement"), {pages.queryBoundX(sd, fd), pages.queryBoundY(sd, fd)});
        rip.pageSizeHint(t, spool, input);
        if (!rip.color(t, print, edit))
            return ZVK_FAILED;
        const int cutMode = cut ? cut->queryCut() : 0;
        PageTarget target = pagesTarget(pages);
        switch (kind) {
        case Kind::Application:
            t.set(QStringLiteral("Separation"), QStringLiteral("application"));
            t.set(QStringLiteral("Separation.Ink"), print.queryAppSepInkCode());
            rip.adjust(t, "Adjust.Separation", edit.querySeparationAdjustFilePath(print.queryDeviceProfile()));
            break;
        case Kind::Separation: {
            // Each page number of the location is a plate with a printer file of its own, all made
            // from input page 1. The outputs are therefore named by plate here, and the loop over
            // input pages further down leaves this kind out.
            QList<int> plates = pages.queryPages();
            t.set(QStringLiteral("Separation"), QStringLiteral("rip"));
            t.set(QStringLiteral("Separation.Ink"), print.queryRipSepInkCode());
            t.setList(QStringLiteral("Separation.Plates"), plates);
            rip.adjust(t, "Adjust.Separation", edit.querySeparationAdjustFilePath(print.queryDeviceProfile()));
            for (const int plate : plates)
                t.set(QStringLiteral("Output.%1.Binary").arg(plate), pages.queryPageBinaryFilePath(plate));
            break;
        }
        case Kind::Color:
            colorAdjustments(rip, t, print, edit);
            rip.special(t, print, edit, true);
            break;
        case Kind::Layer:
            colorAdjustments(rip, t, print, edit);
            // Passing false keeps special() from setting the white, composition and clear keys
            // from the edit document, because the lines below set them according to the layer.
            rip.special(t, print, edit, false);
            // A layer gets at most one of white, composition and clear, so a white plate does not
            // bring along the clear ink. For a colour layer all three are off.
            t.set(QStringLiteral("Special.White"), what == Layer::White ? std::max(1, edit.queryAutoWhiteComposition()) : 0);
            t.set(QStringLiteral("Special.Composition"), what == Layer::Special);
            t.set(QStringLiteral("Special.CompositionArea"), edit.querySpecialColorCompositionArea());
            t.set(QStringLiteral("Special.Clear"), what == Layer::Clear);
            t.set(QStringLiteral("Special.ClearArea"), edit.queryClearCompositionArea());
            if (what != Layer::Color)
                t.set(QStringLiteral("Content"), QStringLiteral("plates"));
            // For layer 3 the engine still reports page 1, and its plates and progress must go to
            // page 3. This has to be in place before the output paths are chosen below, as they
            // use it too.
            target.pageOf = [layer](int) { return layer; };
            break;
        }
        if (cut)
            rip.cut(t, *cut);
        if (kind != Kind::Separation) {
            for (const int p : input) {
                // The key carries the input page, the path comes from the location's page. For
                // layer 3 "Output.1.Binary" thus names the file of page 3.
                const int at = target.pageOf(p);
                if (cutMode != 2)
                    t.set(QStringLiteral("Output.%1.Binary").arg(p), pages.queryPageBinaryFilePath(at));
                if (cutMode != 0)
                    t.set(QStringLiteral("Output.%1.Cut").arg(p), pages.queryPageCutFilePath(at));
                // White, special and clear layers carry no process colours of their own, so the
                // CMYK file is asked for with the colour layer.
                if (printer && env.queryRipAndPrintCmykFileCreate() != 0 && what == Layer::Color)
                    t.set(QStringLiteral("Output.%1.Cmyk").arg(p), pages.queryPageCmykFilePath(at));
            }
        }
        const bool binaryStays = !printer || env.queryRipAndPrintBinaryFileCreate() != 0;
        const int status = rip.run(t, target, binaryStays);
        // generateLayers() passes a printer with printNow false: the ticket is then that of a
        // print job, but the printing is left to the caller.
        if (status != ZVK_SUCCESS || !printer || !printNow)
            return status;
        // Reached for colorRipPrint() alone, as the layers have returned above and the other
        // operations pass no printer; hence the fixed operation name.
        return printRipped(cb, env, *printer, "colorRipPrint", binaryOutputs(t));
    }

    // Serves both Lab operations; they differ in the operation name and in how the results are
    // handed back.
    int convLab(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivPrint& print, const IfZvkKivEdit& edit,
                bool replaceIcc, const QList<ZvkKivLab>& labs, QList<ZvkKivLabResult>& results, const char* op)
    {
        Rip rip(cb, env);
        KivTicket t;
        t.set(QStringLiteral("Operation"), op);
        if (!rip.color(t, print, edit))
            return ZVK_FAILED;
        t.set(QStringLiteral("Conv.ReplaceIcc"), replaceIcc);
        t.set(QStringLiteral("Conv.Count"), int(labs.size()));
        // Numbered from 1, with ten significant digits for each value so that the rounding does
        // not show in the conversion.
        for (int i = 0; i < labs.size(); ++i) {
            t.set(QStringLiteral("Conv.%1.Lab").arg(i + 1),
                  QStringLiteral("%1,%2,%3").arg(labs.at(i).L, 0, 'g', 10).arg(labs.at(i).a, 0, 'g', 10).arg(labs.at(i).b, 0, 'g', 10));
        }
        QList<ZvkKivLabResult> got(labs.size());
        const int status = rip.call().run(
            t,
            [&](const KivLine& l) {
                // A colour's result arrives in up to three lines, each filling its own part, so
                // their order does not matter. The index check covers all three.
                const int i = l.intField(1) - 1;
                if (i < 0 || i >= got.size())
                    return true;
                const QString name = l.field(0);
                if (name == QLatin1String("Cmyk"))
                    got[i].cmyk = ZvkKivCmyk{l.intField(2), l.intField(3), l.intField(4), l.intField(5)};
                else if (name == QLatin1String("Difference"))
                    got[i].difference = l.doubleField(2);
                else if (name == QLatin1String("InGamut"))
                    got[i].inGamut = l.intField(2) != 0;
                return true;
            },
            [&](const KivLine& l) {
                return cb.notifyRipProgress(l.intField(0), l.intField(1), l.intField(2), l.intField(3), l.intField(4));
            });
        // The caller's list changes after success only, and then has as many entries as there were
        // colours.
        if (status == ZVK_SUCCESS)
            results = got;
        return status;
    }
};

} // namespace

// C linkage keeps the exported name plain, so that it can be looked up by that name in the loaded
// library.
extern "C" Q_DECL_EXPORT platform::ZvkKivCtrl3* ZvkKivCtrl3_create()
{
    // Created at the first call and shared by all later ones. The library keeps ownership, so a
    // caller must not delete the pointer.
    static KivControl instance;
    return &instance;
}
