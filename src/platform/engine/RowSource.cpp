#include "platform/engine/RowSource.h"

#include "platform/engine/EnginePipe.h"
#include "platform/engine/Ghostscript.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace platform::engine {

namespace {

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

QString decodeName(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : s;
}

} // namespace

// ---------------------------------------------------------------------------------------------

StreamPrefetch::StreamPrefetch(ChildProcess& child, qint64 pieceBytes, int pieces, Shape shape)
    : i_child(child), i_nPiece(std::max<qint64>(pieceBytes, 1)), i_nPieces(std::max(pieces, 1)), i_fnShape(std::move(shape))
{
    i_thread = std::thread([this] { run(); });
}

StreamPrefetch::~StreamPrefetch()
{
    stop();
}

void StreamPrefetch::stop()
{
    {
        std::lock_guard<std::mutex> l(i_lock);
        i_bStop = true;
    }
    i_cond.notify_all();
    if (i_thread.joinable())
        i_thread.join();
}

void StreamPrefetch::run()
{
    QByteArray raw(i_nPiece, Qt::Uninitialized);
    while (true) {
        QByteArray piece;
        {
            std::unique_lock<std::mutex> l(i_lock);
            // pieces in the queue and the one the engine reads stay within the count
            i_cond.wait(l, [this] { return i_bStop || qsizetype(i_q.size()) < i_nPieces; });
            if (i_bStop)
                return;
            if (!i_free.empty()) {
                piece = std::move(i_free.front());
                i_free.pop_front();
            }
        }
        qint64 got = 0;
        bool end = false;
        while (got < i_nPiece) {
            const qint64 n = i_child.read(raw.data() + got, i_nPiece - got, 100);
            if (n < 0) {
                end = true;
                break;
            }
            got += n;
            std::lock_guard<std::mutex> l(i_lock);
            if (i_bStop)
                return;
        }
        if (got > 0) {
            if (got < i_nPiece)
                raw.truncate(got);
            if (i_fnShape) {
                i_fnShape(raw, piece);
            } else {
                piece.resize(raw.size());
                memcpy(piece.data(), raw.constData(), size_t(raw.size()));
            }
        }
        std::lock_guard<std::mutex> l(i_lock);
        if (got > 0)
            i_q.push_back(std::move(piece));
        i_bEnd = end;
        i_cond.notify_all();
        if (end)
            return;
    }
}

qint64 StreamPrefetch::take(char* data, qint64 size, const std::function<void()>& tick)
{
    qint64 done = 0;
    while (done < size) {
        if (i_nPos >= i_cur.size()) {
            std::unique_lock<std::mutex> l(i_lock);
            if (!i_cur.isNull())
                i_free.push_back(std::move(i_cur));
            i_cur = QByteArray();
            while (i_q.empty() && !i_bEnd) {
                i_cond.wait_for(l, std::chrono::milliseconds(100));
                if (i_q.empty() && !i_bEnd && tick) {
                    l.unlock();
                    tick();
                    l.lock();
                }
            }
            if (i_q.empty())
                break; // the end of the output
            i_cur = std::move(i_q.front());
            i_q.pop_front();
            i_nPos = 0;
            i_cond.notify_all();
        }
        const qint64 n = std::min(size - done, qint64(i_cur.size()) - i_nPos);
        memcpy(data + done, i_cur.constData() + i_nPos, size_t(n));
        i_nPos += n;
        done += n;
    }
    if (tick)
        tick();
    return done;
}

// ---------------------------------------------------------------------------------------------

PamSource::PamSource(const Ghostscript& gs, const QStringList& args, bool deviceValues, qint64 maxPixels)
    : i_gs(gs), i_bDevice(deviceValues)
{
    i_child.setErrorLineHandler([](const QString& l) { EnginePipe::log("FINE", QStringLiteral("gs: ") + l); });
    gs.start(i_child, args);
    readHeader(maxPixels);
}

PamSource::~PamSource()
{
    if (i_child.running())
        i_child.kill(); // the reader sees the end of the output and stops
    i_pre.reset();
}

void PamSource::readHeader(qint64 maxPixels)
{
    QByteArray header;
    char ch = 0;
    while (!header.endsWith("ENDHDR\n")) {
        const qint64 n = i_child.read(&ch, 1, 100);
        if (n < 0) {
            i_gs.finish(i_child, QStringLiteral("Rendering"));
            throw EngineError(ERR_RENDER, QStringLiteral("The interpreter produced no page"));
        }
        if (n == 0) {
            i_gs.tick(i_child);
            continue;
        }
        header += ch;
        if (header.size() > 512) {
            i_child.kill();
            throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's output is not a raster"));
        }
    }
    QByteArray tuple;
    int maxval = 0;
    for (const QByteArray& line : header.split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w.size() < 2)
            continue;
        if (w.at(0) == "WIDTH")
            i_nW = w.at(1).toInt();
        else if (w.at(0) == "HEIGHT")
            i_nH = w.at(1).toInt();
        else if (w.at(0) == "DEPTH")
            i_nDepth = w.at(1).toInt();
        else if (w.at(0) == "MAXVAL")
            maxval = w.at(1).toInt();
        else if (w.at(0) == "TUPLTYPE")
            tuple = w.at(1);
    }
    if (!header.startsWith("P7\n") || i_nW <= 0 || i_nH <= 0 || i_nDepth != 4 || maxval != 255) {
        i_child.kill();
        throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's output is not a CMYK raster"));
    }
    if (qint64(i_nW) * i_nH > maxPixels) {
        i_child.kill();
        throw EngineError(ERR_LIMIT, QStringLiteral("A page of %1 x %2 pixels exceeds the engine's limit of %3 pixels")
                                         .arg(i_nW).arg(i_nH).arg(maxPixels));
    }
    i_bTags = isTagImage(tuple);
    // Pieces of whole rows, turned plate-planar (or to their tags) on the reader's thread.
    const int w = i_nW;
    const bool tags = i_bTags;
    const int rows = int(std::clamp<qint64>((qint64(4) << 20) / (qint64(w) * 4), 1, 256));
    i_pre = std::make_unique<StreamPrefetch>(i_child, qint64(w) * 4 * rows, 6, [w, tags](const QByteArray& in, QByteArray& out) {
        const qint64 n = in.size() / (qint64(w) * 4);
        out.resize(tags ? n * w : n * w * 4);
        const quint8* src = reinterpret_cast<const quint8*>(in.constData());
        quint8* dst = reinterpret_cast<quint8*>(out.data());
        for (qint64 r = 0; r < n; ++r) {
            if (tags) {
                for (int x = 0; x < w; ++x)
                    dst[r * w + x] = src[x * 4];
                src += qint64(w) * 4;
                continue;
            }
            quint8* c = dst + r * w * 4;
            quint8* m = c + w;
            quint8* y = m + w;
            quint8* k = y + w;
            for (int x = 0; x < w; ++x) {
                c[x] = src[0];
                m[x] = src[1];
                y[x] = src[2];
                k[x] = src[3];
                src += 4;
            }
        }
    });
    if (i_bTags) {
        SourcePlate p;
        p.kind = SourcePlate::Tags;
        i_plt_l.append(p);
    } else {
        i_plt_l = processPlates();
    }
}

void PamSource::read(int count, quint8* out)
{
    const qint64 bytes = qint64(count) * i_nW * (i_bTags ? 1 : 4);
    const qint64 got = i_pre->take(reinterpret_cast<char*>(out), bytes, [this] { i_gs.tick(i_child); });
    if (got != bytes) {
        i_pre->stop();
        i_gs.finish(i_child, QStringLiteral("Rendering"));
        throw EngineError(ERR_RENDER, QStringLiteral("The interpreter's page ended after %1 of %2 rows").arg(i_nRow).arg(i_nH));
    }
    i_nRow += count;
}

void PamSource::finish()
{
    // Whatever follows the page (the interpreter runs one page a time) is read and dropped.
    char sink[65536];
    while (i_pre->take(sink, sizeof sink, [this] { i_gs.tick(i_child); }) == qint64(sizeof sink)) {
    }
    i_pre->stop();
    i_gs.finish(i_child, QStringLiteral("Rendering"));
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
    i_nH = int(u32(head, 14));
    i_nW = int(u32(head, 18));
    if (u16(head, 22) != 8 || u16(head, 24) != 4 || channels < 4 || i_nW <= 0 || i_nH <= 0)
        throw bad(QStringLiteral("not an 8-bit CMYK separation file"));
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
    for (int p = 0; p + 12 <= res.size();) {
        if (!res.mid(p, 4).startsWith("8BIM"))
            break;
        const int id = u16(res, p + 4);
        int q = p + 6;
        const int nameLen = quint8(res.at(q));
        q += 1 + nameLen;
        if ((1 + nameLen) % 2)
            ++q;
        if (q + 4 > res.size())
            break;
        const qint64 size = u32(res, q);
        q += 4;
        const QByteArray data = res.mid(q, int(size));
        if (id == 0x03EE) {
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
        p.spot.name = name.isEmpty() ? QStringLiteral("Spot%1").arg(c - 3) : name;
        i_plt_l.append(p);
    }
}

void PsdSource::read(int count, quint8* out)
{
    const int planes = i_plt_l.size();
    std::vector<char> plane(size_t(qint64(count) * i_nW));
    for (int p = 0; p < planes; ++p) {
        if (!i_file.seek(i_nData + (qint64(p) * i_nH + i_nRow) * i_nW) ||
            i_file.read(plane.data(), qint64(plane.size())) != qint64(plane.size()))
            throw EngineError(ERR_RENDER, QStringLiteral("Separation file %1 cannot be read").arg(i_file.fileName()));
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
