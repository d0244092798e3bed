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

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::engine {

class Ghostscript;

// Reads a child's output ahead on a thread of its own, a few pieces at most, so the child
// renders on while the engine works on the rows before. Each piece is read whole (the last
// may be short) and may be reshaped on that thread before the engine takes it.
class StreamPrefetch
{
public:
    // shape turns a raw piece (in) into what take() hands out (out); none: as it came.
    using Shape = std::function<void(const QByteArray& in, QByteArray& out)>;
    StreamPrefetch(ChildProcess& child, qint64 pieceBytes, int pieces, Shape shape = Shape());
    ~StreamPrefetch();
    StreamPrefetch(const StreamPrefetch&) = delete;
    StreamPrefetch& operator=(const StreamPrefetch&) = delete;
    // Copies size bytes unless the output ends first; tick runs while it waits (it may throw).
    qint64 take(char* data, qint64 size, const std::function<void()>& tick);
    void stop();

private:
    void run();

    ChildProcess& i_child;
    qint64 i_nPiece;
    int i_nPieces;
    Shape i_fnShape;
    std::mutex i_lock;
    std::condition_variable i_cond;
    std::deque<QByteArray> i_q;
    std::deque<QByteArray> i_free;
    bool i_bEnd = false;
    bool i_bStop = false;
    QByteArray i_cur;
    qint64 i_nPos = 0;
    std::thread i_thread;
};

struct SourcePlate
{
    enum Kind { Process, Spot, Tags };
    Kind kind = Process;
    int process = 0;   // Process: 0 cyan, 1 magenta, 2 yellow, 3 black
    SpotColor spot;    // Spot: name and the process colour that stands for it
};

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
    // After the last row: waits for whatever produced the rows; throws on its failure.
    virtual void finish() {}
};

// CMYK rows the interpreter writes to its standard output (a PAM image per page).
class PamSource final : public RowSource
{
public:
    // Starts the interpreter with these arguments and reads the image header. maxPixels bounds
    // what the header may announce; a larger page is refused before any row is read.
    PamSource(const Ghostscript& gs, const QStringList& args, bool deviceValues, qint64 maxPixels);
    ~PamSource() override;
    int width() const override { return i_nW; }
    int height() const override { return i_nH; }
    const QList<SourcePlate>& plates() const override { return i_plt_l; }
    bool deviceValues() const override { return i_bDevice; }
    void read(int count, quint8* out) override;
    void finish() override;
    // The tag or first channel of an RGB_TAG image (the interpreter's object tags).
    static bool isTagImage(const QByteArray& tupleType) { return tupleType == "RGB_TAG"; }

private:
    void readHeader(qint64 maxPixels);

    const Ghostscript& i_gs;
    ChildProcess i_child;
    int i_nW = 0;
    int i_nH = 0;
    int i_nDepth = 4;
    int i_nRow = 0;
    bool i_bDevice;
    bool i_bTags = false;
    QList<SourcePlate> i_plt_l;
    std::unique_ptr<StreamPrefetch> i_pre;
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
