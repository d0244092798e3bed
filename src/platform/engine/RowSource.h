#pragma once

// Sources of page rows: the interpreter's CMYK stream, its separation file, the image readers
// and the geometry stage that mirrors, turns and crops another source. Rows come from the
// top, one band at a time, plate-planar: row r of a band holds one run of width bytes per
// plate, in the order of plates(). 0 is no ink, 255 full ink.

#include "platform/engine/ChildProcess.h"
#include "platform/engine/InputFile.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::engine {

class Ghostscript;

// What one band buffer of the engine holds at most, whatever the page: a wide page gets bands
// of fewer rows, so the engine's memory stays the same from a label to the widest media. The
// budget fits a core's second-level cache, so a band's rows go from the interpreter's output
// through the plates into the write while still in the cache: with bands of some megabytes
// every copy of the road went through main memory, and the kernel's copies of the pipe and of
// the raster writes took a third longer.
inline constexpr qint64 BAND_BUDGET_BYTES = qint64(512) << 10;

// Rows of a band of rows of rowBytes each: at most wanted, at least one.
inline int bandRows(qint64 rowBytes, int wanted)
{
    return int(std::clamp<qint64>(BAND_BUDGET_BYTES / std::max<qint64>(rowBytes, 1), 1, std::max(wanted, 1)));
}

struct SourcePlate
{
    enum Kind { Process, Spot, Tags };
    Kind kind = Process;
    int process = 0;   // Process: 0 cyan, 1 magenta, 2 yellow, 3 black
    SpotColor spot;    // Spot: name and the process colour that stands for it
};

// The four process plates of a CMYK source, cyan to black.
QList<SourcePlate> processPlates();

class RowSource
{
public:
    virtual ~RowSource() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual const QList<SourcePlate>& plates() const = 0;
    // True when the values are already those of the output device (colour matched).
    virtual bool deviceValues() const = 0;
    // The next count rows into out (count x plates x width bytes).
    virtual void read(int count, quint8* out) = 0;
    // The same, adding the values of each plate's rows to sums (one entry a plate). A source
    // that splits its rows into plates counts them as it does, in the same pass.
    virtual void readCounting(int count, quint8* out, qint64* sums);
    // After the last row: waits for whatever produced the rows; throws on its failure.
    virtual void finish() {}
};

// The fields of a PAM page header (up to its ENDHDR line).
struct PamHeader
{
    int width = 0;
    int height = 0;
    int depth = 0;
    int maxval = 0;
    QByteArray tuple;
    static PamHeader parse(const QByteArray& header);
};

// The interpreter's raster output: one PAM image a page (CMYK, or RGB with object tags),
// read ahead on a thread of its own, a few pieces of rows at most, and turned plate-planar
// there, so the interpreter renders on while the engine works on the rows before.
class PamStream
{
public:
    // Starts the interpreter with these arguments. maxPixels bounds what a page may announce;
    // a larger page is refused before any of its rows is read.
    PamStream(const Ghostscript& gs, const QStringList& args, qint64 maxPixels);
    ~PamStream();
    PamStream(const PamStream&) = delete;
    PamStream& operator=(const PamStream&) = delete;

    // The next page: false at the end of the output. Throws when the output is not a raster.
    bool nextPage(int* width, int* height, bool* tags);
    // The next rows of the current page (CMYK plate-planar, or the tags alone); with sums, the
    // values of each plate are added to it.
    void rows(int count, quint8* out, qint64* sums = nullptr);
    // Drops what is left of the current page.
    void skipPage();
    // Waits for the end of the interpreter; throws on its failure.
    void finish();
    // Ends the interpreter at once (pages that are not wanted any more).
    void abandon();

private:
    struct Item
    {
        enum Kind { Page, Rows, End, Failure } kind = Rows;
        int width = 0;
        int height = 0;
        bool tags = false;
        int rows = 0;
        QByteArray data;
        int error = 0;
        QString text;
    };
    void run();
    bool readHeader(Item* page);
    void push(Item&& item);
    Item pop();
    [[noreturn]] void fail(const Item& item);

    const Ghostscript& i_gs;
    ChildProcess i_child;
    qint64 i_nMaxPixels;
    std::mutex i_lock;
    std::condition_variable i_cond;
    std::deque<Item> i_q;
    std::deque<QByteArray> i_free;
    int i_nQueuedRows = 0;
    bool i_bStop = false;
    bool i_bEnded = false;
    std::thread i_thread;
    // the consumer's side
    Item i_cur;
    qint64 i_nPos = 0;   // rows of the current item handed out
    int i_nW = 0;
    int i_nLeft = 0;     // rows of the current page not yet handed out
    bool i_bTags = false;
};

// One page of the interpreter's raster output.
class PamSource final : public RowSource
{
public:
    // Takes the stream's next page; throws when there is none.
    PamSource(std::shared_ptr<PamStream> stream, bool deviceValues);
    int width() const override { return i_nW; }
    int height() const override { return i_nH; }
    const QList<SourcePlate>& plates() const override { return i_plt_l; }
    bool deviceValues() const override { return i_bDevice; }
    void read(int count, quint8* out) override;
    void readCounting(int count, quint8* out, qint64* sums) override;
    // The page's rows are all read; the stream goes on with the next page.
    void finish() override;

private:
    std::shared_ptr<PamStream> i_stream;
    int i_nW = 0;
    int i_nH = 0;
    int i_nRow = 0;
    bool i_bDevice;
    QList<SourcePlate> i_plt_l;
};

// The separation file (Photoshop form) the interpreter writes for a page with spot colours:
// the four process plates, then one plate per spot colour, stored whole.
class PsdSource final : public RowSource
{
public:
    // Opens the file; throws EngineError when it is not a separation file of the interpreter.
    PsdSource(const QString& path, bool deviceValues);
    int width() const override { return i_nW; }
    int height() const override { return i_nH; }
    const QList<SourcePlate>& plates() const override { return i_plt_l; }
    bool deviceValues() const override { return i_bDevice; }
    void read(int count, quint8* out) override;

private:
    QFile i_file;
    int i_nW = 0;
    int i_nH = 0;
    int i_nRow = 0;
    qint64 i_nData = 0;
    bool i_bDevice;
    QList<SourcePlate> i_plt_l;
};

} // namespace platform::engine
