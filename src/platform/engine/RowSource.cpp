/*
 * Delivers page rows as plate-planar bands, from the interpreter's live output or from a
 * separation file. For live output a reader thread takes headers and raw rows from the child
 * process and queues them; the consumer pops them in stream order and splits them into plates.
 * Both sides share the queue, the free pieces and the stop flag under one lock and one condition
 * variable. Pages of one stream are taken strictly in order, and rows left of a page are dropped
 * before the next begins. The separation file needs no thread: a band is read by seeking within
 * each plate.
 */
#include "platform/engine/RowSource.h"

#include "platform/engine/EnginePipe.h"
#include "platform/engine/Ghostscript.h"
#include "platform/engine/PixelKernels.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace platform::engine {

QList<SourcePlate> processPlates()
{
    QList<SourcePlate> out;
    for (int i = 0; i < 4; ++i) {
        SourcePlate p;
        p.kind = SourcePlate::Process;
        p.process = i;
        out.append(p);
    }
    return out;
}

namespace {

QString decodeName(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error, so such a name falls back
    // to Latin-1 too. A lone byte 0xE9 is invalid UTF-8 and becomes "é".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : s;
}

} // namespace

// Reads first and adds up in a second pass. sums is added to, never cleared, so the caller zeroes
// it before the first band. With 4 plates of width 100, row 2 of plate 1 starts at (2 * 4 + 1) *
// 100 = 900.
void RowSource::readCounting(int count, quint8* out, qint64* sums)
{
    read(count, out);
    const int planes = int(plates().size());
    const qint64 w = width();
    for (int r = 0; r < count; ++r) {
        for (int p = 0; p < planes; ++p)
            sums[p] += sumBytes(out + (qint64(r) * planes + p) * w, w);
    }
}

// ---------------------------------------------------------------------------------------------

namespace {

// The interpreter's rows read ahead: pieces of the pipe's size, reused page after page. A read
// then takes all the pipe holds, so the interpreter's writes wake the reader seldom. Sixteen
// pieces (16 MB) keep the interpreter writing while the engine's threads wait for a core of a
// busy machine a few milliseconds; with three, every such wait stopped the interpreter.
constexpr int PIECES_AHEAD = 16;
constexpr qint64 PIECE_BYTES = qint64(1) << 20;

} // namespace

PamStream::PamStream(const Ghostscript& gs, const QStringList& args, qint64 maxPixels) : i_gs(gs), i_nMaxPixels(maxPixels)
{
    // The handler is set before the start so that no early error line is missed, and the thread
    // comes last because run() reads from the started child. gs is kept by reference and must
    // outlive the stream.
    i_child.setErrorLineHandler([](const QString& l) { EnginePipe::log("FINE", QStringLiteral("gs: ") + l); });
    gs.start(i_child, args);
    i_thread = std::thread([this] { run(); });
}

PamStream::~PamStream()
{
    abandon();
}

// The reader may be waiting in push() or in a read of the child: the flag and the notify end the
// first, the kill the second. The lock is released before the join because the reader needs it to
// see the flag. A second call finds no thread to join, so the destructor may follow an explicit
// call.
void PamStream::abandon()
{
    {
        std::lock_guard<std::mutex> l(i_lock);
        i_bStop = true;
    }
    i_cond.notify_all();
    if (i_child.running())
        i_child.kill(); // the reader sees the end of the output
    if (i_thread.joinable())
        i_thread.join();
}

void PamStream::push(Item&& item)
{
    std::unique_lock<std::mutex> l(i_lock);
    // Only row items count against the limit; a page, end or failure item is queued without
    // waiting. After a stop the wait ends at once, whatever the queue holds.
    if (item.kind == Item::Rows) {
        i_cond.wait(l, [this] { return i_bStop || i_nQueuedRows < PIECES_AHEAD; });
        ++i_nQueuedRows;
    }
    i_q.push_back(std::move(item));
    i_cond.notify_all();
}

// Fields that are missing or not numeric come out as 0, which readHeader() refuses. Lines without
// a value, such as the magic and ENDHDR, are skipped here; the magic is checked by the caller.
PamHeader PamHeader::parse(const QByteArray& header)
{
    PamHeader h;
    for (const QByteArray& line : header.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() < 2)
            continue;
        if (f.at(0) == "WIDTH")
            h.width = f.at(1).toInt();
        else if (f.at(0) == "HEIGHT")
            h.height = f.at(1).toInt();
        else if (f.at(0) == "DEPTH")
            h.depth = f.at(1).toInt();
        else if (f.at(0) == "MAXVAL")
            h.maxval = f.at(1).toInt();
        else if (f.at(0) == "TUPLTYPE")
            h.tuple = f.at(1);
    }
    return h;
}

// True means that page holds something to queue, be it a page or a failure; false means the output
// ended between pages or a stop was asked. The header is read byte by byte so that the first
// raster byte stays in the pipe for run().
bool PamStream::readHeader(Item* page)
{
    QByteArray header;
    char ch = 0;
    while (!header.endsWith("ENDHDR\n")) {
        const qint64 n = i_child.read(&ch, 1, 100);
        if (n < 0)
            return !header.isEmpty() ? (page->kind = Item::Failure, page->error = ERR_RENDER,
                                        page->text = QStringLiteral("The interpreter's output ended in a page header"), true)
                                     : false;
        if (n == 0) {
            std::lock_guard<std::mutex> l(i_lock);
            if (i_bStop)
                return false;
            continue;
        }
        header += ch;
        // Output that is no raster might never bring an ENDHDR line; the bound keeps the header
        // from growing with it.
        if (header.size() > 512) {
            page->kind = Item::Failure;
            page->error = ERR_RENDER;
            page->text = QStringLiteral("The interpreter's output is not a raster");
            return true;
        }
    }
    const PamHeader pam = PamHeader::parse(header);
    page->width = pam.width;
    page->height = pam.height;
    page->kind = Item::Page;
    page->tags = pam.tuple == "RGB_TAG";
    // Tagged pages pass the same depth test as CMYK, so both kinds have 4 bytes a pixel and run()
    // need not tell them apart.
    if (!header.startsWith("P7\n") || page->width <= 0 || page->height <= 0 || pam.depth != 4 || pam.maxval != 255) {
        page->kind = Item::Failure;
        page->error = ERR_RENDER;
        page->text = QStringLiteral("The interpreter's output is not a CMYK raster");
    } else if (qint64(page->width) * page->height > i_nMaxPixels) {
        // The product is formed in qint64, since 50000 x 50000 = 2,500,000,000 no longer fits an
        // int.
        page->kind = Item::Failure;
        page->error = ERR_LIMIT;
        page->text = QStringLiteral("A page of %1 x %2 pixels exceeds the engine's limit of %3 pixels")
                         .arg(page->width).arg(page->height).arg(i_nMaxPixels);
    }
    return true;
}

void PamStream::run()
{
    // Every piece that can be in flight is made while the interpreter starts, so the engine's
    // memory is the same for every page and the first pages of memory are not taken while the
    // raster comes.
    {
        std::deque<QByteArray> pieces;
        // Besides the queued pieces, one can be in the reader's hands and one in the consumer's
        // i_cur, hence the 2 more.
        for (int i = 0; i < PIECES_AHEAD + 2; ++i) {
            QByteArray piece(PIECE_BYTES, Qt::Uninitialized);
            for (qint64 at = 0; at < piece.size(); at += 4096)
                piece[at] = 0;
            pieces.push_back(std::move(piece));
        }
        std::lock_guard<std::mutex> l(i_lock);
        for (QByteArray& piece : pieces)
            i_free.push_back(std::move(piece));
    }
    while (true) {
        Item page;
        if (!readHeader(&page)) {
            Item end;
            end.kind = Item::End;
            push(std::move(end));
            return;
        }
        // Taken out before the push, which moves the item away.
        const bool failed = page.kind == Item::Failure;
        const int w = page.width;
        const int h = page.height;
        push(std::move(page));
        if (failed)
            return;
        const qint64 rowBytes = qint64(w) * 4;
        // Whole rows that fit a piece: at width 8000 a row has 32000 bytes and 1048576 / 32000
        // gives 32 rows. A row larger than a piece gives 0, raised to 1, and the resize below then
        // enlarges the buffer.
        const int step = int(std::clamp<qint64>(PIECE_BYTES / rowBytes, 1, h));
        for (int y = 0; y < h;) {
            const int n = std::min(step, h - y);
            // The rows as the interpreter writes them; the consumer splits them into plates
            // straight into its own buffer.
            Item rows;
            rows.rows = n;
            {
                std::lock_guard<std::mutex> l(i_lock);
                // The piece given back last: while the engine keeps up, the same few pieces go
                // round and stay in the processor's cache, which the interpreter shares; the
                // others are only taken when the engine falls behind.
                if (!i_free.empty()) {
                    rows.data = std::move(i_free.back());
                    i_free.pop_back();
                }
            }
            // Allocates when no free piece was left. The last piece of a page may be shorter;
            // QByteArray keeps its capacity when it shrinks.
            rows.data.resize(rowBytes * n);
            qint64 got = 0;
            while (got < rows.data.size()) {
                const qint64 r = i_child.read(rows.data.data() + got, rows.data.size() - got, 100);
                if (r < 0)
                    break;
                got += r;
                // Looked at after each read, even one that brought nothing, so a stop is noticed
                // in the middle of a piece.
                std::lock_guard<std::mutex> l(i_lock);
                if (i_bStop)
                    return;
            }
            // y counts the rows queued before this piece; rows of the incomplete piece are not
            // included.
            if (got < rows.data.size()) {
                Item f;
                f.kind = Item::Failure;
                f.error = ERR_RENDER;
                f.text = QStringLiteral("The interpreter's page ended after %1 of %2 rows").arg(y).arg(h);
                push(std::move(f));
                return;
            }
            push(std::move(rows));
            y += n;
        }
    }
}

// Blocks until an item comes. Nothing follows an End or Failure item, so the consumer must not pop
// again after one; finish() checks i_bEnded for this reason.
PamStream::Item PamStream::pop()
{
    std::unique_lock<std::mutex> l(i_lock);
    while (i_q.empty()) {
        i_cond.wait_for(l, std::chrono::milliseconds(100));
        if (i_q.empty()) {
            // The lock is released around the tick so that the reader can queue meanwhile; the
            // loop then tests the queue again.
            l.unlock();
            i_gs.tick(i_child);
            l.lock();
        }
    }
    Item item = std::move(i_q.front());
    i_q.pop_front();
    if (item.kind == Item::Rows)
        --i_nQueuedRows;
    i_cond.notify_all();
    return item;
}

void PamStream::fail(const Item& item)
{
    // The interpreter's own failure says more than a stream that stopped.
    {
        // The reader is stopped and joined first, so that it no longer uses the child when
        // finish() takes it over. The item's own error is thrown only if finish() returns.
        std::lock_guard<std::mutex> l(i_lock);
        i_bStop = true;
    }
    i_cond.notify_all();
    if (i_thread.joinable())
        i_thread.join();
    i_gs.finish(i_child, QStringLiteral("Rendering"));
    throw EngineError(item.error, item.text);
}

bool PamStream::nextPage(int* width, int* height, bool* tags)
{
    // Rows still queued from the old page lie before the next page item and must be popped first.
    if (i_nLeft > 0)
        skipPage();
    const Item item = pop();
    if (item.kind == Item::Failure)
        fail(item);
    if (item.kind == Item::End) {
        i_bEnded = true;
        return false;
    }
    i_nW = item.width;
    i_nLeft = item.height;
    i_bTags = item.tags;
    i_cur = Item();
    i_nPos = 0;
    *width = item.width;
    *height = item.height;
    *tags = item.tags;
    return true;
}

// Bands and pieces need not line up. With pieces of 32 rows, a band of 50 takes 32 and then 18,
// leaving i_nPos at 18 and 14 rows for the next band.
void PamStream::rows(int count, quint8* out, qint64* sums)
{
    if (count > i_nLeft)
        throw EngineError(ERR_RENDER, QStringLiteral("Rows asked beyond the end of the page"));
    const qint64 inRow = qint64(i_nW) * 4;
    const qint64 outRow = qint64(i_nW) * (i_bTags ? 1 : 4);
    for (int done = 0; done < count;) {
        if (i_nPos >= i_cur.rows) {
            // At the start of a page i_cur is empty and there is nothing to give back. Later the
            // used piece is returned before the pop, so the reader can fill it again.
            if (!i_cur.data.isNull()) {
                std::lock_guard<std::mutex> l(i_lock);
                i_free.push_back(std::move(i_cur.data));
            }
            i_cur = pop();
            i_nPos = 0;
            if (i_cur.kind == Item::Failure)
                fail(i_cur);
            if (i_cur.kind != Item::Rows)
                throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's page ended early"));
        }
        const int n = int(std::min<qint64>(count - done, i_cur.rows - i_nPos));
        const quint8* src = reinterpret_cast<const quint8*>(i_cur.data.constData()) + i_nPos * inRow;
        quint8* dst = out + qint64(done) * outRow;
        for (int r = 0; r < n; ++r, src += inRow, dst += outRow) {
            // The first of a pixel's four bytes is the tag; the other three are dropped, so a tag
            // row shrinks to one byte a pixel.
            if (i_bTags) {
                for (int x = 0; x < i_nW; ++x)
                    dst[x] = src[qint64(x) * 4];
                if (sums)
                    sums[0] += sumBytes(dst, i_nW);
            } else if (sums) {
                deinterleaveCmykCounting(src, i_nW, dst, dst + i_nW, dst + 2 * qint64(i_nW), dst + 3 * qint64(i_nW), sums);
            } else {
                deinterleaveCmyk(src, i_nW, dst, dst + i_nW, dst + 2 * qint64(i_nW), dst + 3 * qint64(i_nW));
            }
        }
        i_nPos += n;
        done += n;
    }
    i_nLeft -= count;
    // Also called when the queue never ran empty, in which case pop() does not tick.
    i_gs.tick(i_child);
}

void PamStream::skipPage()
{
    std::vector<quint8> sink;
    // Goes through rows() so that the queue count and the free pieces stay right; with no rows
    // left it does nothing.
    while (i_nLeft > 0) {
        const int n = std::min(i_nLeft, 64);
        sink.resize(size_t(qint64(n) * i_nW * (i_bTags ? 1 : 4)));
        rows(n, sink.data());
    }
}

void PamStream::finish()
{
    int w = 0, h = 0;
    bool tags = false;
    // Drains every remaining page, since a reader held up by a full queue would never reach the
    // end and the join would not return.
    while (!i_bEnded && nextPage(&w, &h, &tags)) {
    }
    if (i_thread.joinable())
        i_thread.join();
    i_gs.finish(i_child, QStringLiteral("Rendering"));
}

// ---------------------------------------------------------------------------------------------

PamSource::PamSource(std::shared_ptr<PamStream> stream, bool deviceValues) : i_stream(std::move(stream)), i_bDevice(deviceValues)
{
    bool tags = false;
    if (!i_stream->nextPage(&i_nW, &i_nH, &tags)) {
        i_stream->finish(); // the interpreter's failure, when it failed
        throw EngineError(ERR_RENDER, QStringLiteral("The interpreter produced no page"));
    }
    // The plate list must match what rows() writes: one plate for tags, four for CMYK.
    if (tags) {
        SourcePlate p;
        p.kind = SourcePlate::Tags;
        i_plt_l.append(p);
    } else {
        i_plt_l = processPlates();
    }
}

void PamSource::read(int count, quint8* out)
{
    i_stream->rows(count, out);
    i_nRow += count;
}

void PamSource::readCounting(int count, quint8* out, qint64* sums)
{
    i_stream->rows(count, out, sums);
    i_nRow += count;
}

void PamSource::finish()
{
    // Leaves the stream at the next page's header without waiting for the interpreter to end.
    i_stream->skipPage();
}

// ---------------------------------------------------------------------------------------------

PsdSource::PsdSource(const QString& path, bool deviceValues) : i_file(path), i_bDevice(deviceValues)
{
    const auto bad = [&path](const QString& why) {
        return EngineError(ERR_RENDER, QStringLiteral("Separation file %1: %2").arg(path, why));
    };
    if (!i_file.open(QIODevice::ReadOnly))
        throw bad(i_file.errorString());
    const QByteArray head = i_file.read(26);
    if (head.size() != 26 || !head.startsWith("8BPS"))
        throw bad(QStringLiteral("not a separation file"));
    const auto u16 = [](const QByteArray& b, int at) { return qFromBigEndian<quint16>(b.constData() + at); };
    const auto u32 = [](const QByteArray& b, int at) { return qFromBigEndian<quint32>(b.constData() + at); };
    const int channels = u16(head, 12);
    // A value above 2147483647 turns negative here and is refused by the test below.
    i_nH = int(u32(head, 14));
    i_nW = int(u32(head, 18));
    if (u16(head, 22) != 8 || u16(head, 24) != 4 || channels < 4 || i_nW <= 0 || i_nH <= 0)
        throw bad(QStringLiteral("not an 8-bit CMYK separation file"));
    // Reads a section's 4-byte big-endian length and leaves the file at the section's first byte;
    // the sections must be walked in file order.
    const auto section = [&]() {
        const QByteArray len = i_file.read(4);
        if (len.size() != 4)
            throw bad(QStringLiteral("cut off"));
        return qint64(qFromBigEndian<quint32>(len.constData()));
    };
    const qint64 modeLen = section(); // colour mode data
    i_file.seek(i_file.pos() + modeLen);
    const qint64 resLen = section();
    const QByteArray res = i_file.read(resLen);
    QStringList names;
    QList<SpotColor> alternates;
    // The smallest block has 12 bytes: signature 4, id 2, empty padded name 2, length 4.
    for (int p = 0; p + 12 <= res.size();) {
        if (!res.mid(p, 4).startsWith("8BIM"))
            break;
        const int id = u16(res, p + 4);
        int q = p + 6;
        const int nameLen = quint8(res.at(q));
        q += 1 + nameLen;
        // The length byte and the name together are padded to an even size: an empty name takes 2
        // bytes, one of 5 characters takes 6.
        if ((1 + nameLen) % 2)
            ++q;
        if (q + 4 > res.size())
            break;
        const qint64 size = u32(res, q);
        q += 4;
        const QByteArray data = res.mid(q, int(size));
        if (id == 0x03EE) {
            // Each name follows its length byte, so a name of 3 characters advances i by 4. An
            // empty name is kept, as names are matched to plates by position.
            for (int i = 0; i < data.size();) {
                const int n = quint8(data.at(i));
                names.append(decodeName(data.mid(i + 1, n)));
                i += 1 + n;
            }
        } else if (id == 0x03EF) {
            for (int i = 0; i + 14 <= data.size(); i += 14) {
                SpotColor alt;
                if (u16(data, i) == 2) { // CMYK, stored as 65535 minus the amount
                    alt.c = 1.0 - u16(data, i + 2) / 65535.0;
                    alt.m = 1.0 - u16(data, i + 4) / 65535.0;
                    alt.y = 1.0 - u16(data, i + 6) / 65535.0;
                    alt.k = 1.0 - u16(data, i + 8) / 65535.0;
                }
                // Appended for other colour spaces too, with default amounts, so that the index
                // still matches the names.
                alternates.append(alt);
            }
        }
        p = q + int(size) + int(size % 2);
    }
    const qint64 layerLen = section(); // layers
    i_file.seek(i_file.pos() + layerLen);
    const QByteArray comp = i_file.read(2);
    if (comp.size() != 2 || u16(comp, 0) != 0)
        throw bad(QStringLiteral("compressed separation files are not read"));
    i_nData = i_file.pos();
    if (i_file.size() < i_nData + qint64(channels) * i_nW * i_nH)
        throw bad(QStringLiteral("cut off"));
    i_plt_l = processPlates();
    for (int c = 4; c < channels; ++c) {
        SourcePlate p;
        const QString name = names.value(c - 4);
        p.kind = name == QLatin1String("Tags") ? SourcePlate::Tags : SourcePlate::Spot;
        p.spot = alternates.value(c - 4);
        // Set after the alternate is copied, which would overwrite it. The first extra channel, c
        // = 4, is called Spot1 when it has no name.
        p.spot.name = name.isEmpty() ? QStringLiteral("Spot%1").arg(c - 3) : name;
        i_plt_l.append(p);
    }
}

void PsdSource::read(int count, quint8* out)
{
    const int planes = i_plt_l.size();
    std::vector<char> plane(size_t(qint64(count) * i_nW));
    for (int p = 0; p < planes; ++p) {
        // Plates lie one after another, each i_nH rows long: for plate 2, row 10 of a 500 x 1000
        // page the offset is (2 * 1000 + 10) * 500 = 1,005,000. The caller keeps within the
        // height, as the row after a plate's last belongs to the next plate.
        if (!i_file.seek(i_nData + (qint64(p) * i_nH + i_nRow) * i_nW) ||
            i_file.read(plane.data(), qint64(plane.size())) != qint64(plane.size()))
            throw EngineError(ERR_RENDER, QStringLiteral("Separation file %1 cannot be read").arg(i_file.fileName()));
        // The file stores ink inverted, 255 for none; tags are codes rather than amounts and are
        // copied unchanged.
        const bool invert = i_plt_l.at(p).kind != SourcePlate::Tags;
        for (int r = 0; r < count; ++r) {
            const quint8* src = reinterpret_cast<const quint8*>(plane.data()) + qint64(r) * i_nW;
            quint8* dst = out + (qint64(r) * planes + p) * i_nW;
            if (invert) {
                for (int x = 0; x < i_nW; ++x)
                    dst[x] = quint8(255 - src[x]);
            } else {
                memcpy(dst, src, size_t(i_nW));
            }
        }
    }
    i_nRow += count;
}

} // namespace platform::engine
