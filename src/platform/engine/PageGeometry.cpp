#include "platform/engine/PageGeometry.h"

#include "platform/engine/EnginePipe.h"

#include <QDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

namespace platform::engine {

namespace {

constexpr int SPOOL_BAND = 256;

} // namespace

QRect Geometry::trimmed(QSize t) const
{
    const QRect keep(trimLeft, trimTop, t.width() - trimLeft - trimRight, t.height() - trimTop - trimBottom);
    return keep.width() > 0 && keep.height() > 0 ? keep : QRect();
}

QRect Geometry::crop(QSize t) const
{
    QRect keep = trimmed(t);
    if (keep.isEmpty())
        return QRect();
    if (!region.isEmpty())
        keep = keep.intersected(region.translated(keep.topLeft()));
    return keep;
}

GeometrySource::GeometrySource(std::unique_ptr<RowSource> source, const Geometry& g, const QString& spoolDir)
    : i_src(std::move(source)), i_geo(g), i_sSpoolDir(spoolDir)
{
    i_nSrcW = i_src->width();
    i_nSrcH = i_src->height();
    i_rctKeep = g.crop(Geometry::turned(i_nSrcW, i_nSrcH, g.rotate));
    if (i_rctKeep.isEmpty())
        throw EngineError(ERR_TICKET, QStringLiteral("Trimming leaves nothing of the %1 x %2 page").arg(i_nSrcW).arg(i_nSrcH));
}

GeometrySource::~GeometrySource()
{
    if (i_pMap)
        i_fileSpool.unmap(i_pMap);
    if (i_fileSpool.isOpen()) {
        i_fileSpool.close();
        i_fileSpool.remove();
    }
}

void GeometrySource::read(int count, quint8* out)
{
    if (i_geo.turns())
        readTurned(count, out);
    else
        readStreamed(count, out);
    i_nOutRow += count;
}

void GeometrySource::readCounting(int count, quint8* out, qint64* sums)
{
    // The rows as the source gives them: it counts them as it makes them.
    if (!i_geo.turns() && !i_geo.mirror && i_rctKeep.left() == 0 && i_rctKeep.width() == i_nSrcW &&
        i_nSrcRow >= i_rctKeep.top()) {
        i_src->readCounting(count, out, sums);
        i_nSrcRow += count;
        i_nOutRow += count;
        return;
    }
    RowSource::readCounting(count, out, sums);
}

void GeometrySource::readStreamed(int count, quint8* out)
{
    const int planes = i_src->plates().size();
    const qint64 srcRow = qint64(i_nSrcW) * planes;
    // rows above the kept part
    while (i_nSrcRow < i_rctKeep.top()) {
        const int n = qMin(bandRows(srcRow, SPOOL_BAND), i_rctKeep.top() - i_nSrcRow);
        i_buf.resize(size_t(srcRow * n));
        i_src->read(n, i_buf.data());
        i_nSrcRow += n;
    }
    const int w = i_rctKeep.width();
    const int left = i_rctKeep.left();
    if (!i_geo.mirror && left == 0 && w == i_nSrcW) { // the rows as they come
        i_src->read(count, out);
        i_nSrcRow += count;
        return;
    }
    i_buf.resize(size_t(srcRow * count));
    i_src->read(count, i_buf.data());
    i_nSrcRow += count;
    for (int r = 0; r < count; ++r) {
        for (int p = 0; p < planes; ++p) {
            const quint8* src = i_buf.data() + (qint64(r) * planes + p) * i_nSrcW;
            quint8* dst = out + (qint64(r) * planes + p) * w;
            if (!i_geo.mirror) {
                memcpy(dst, src + left, size_t(w));
            } else {
                for (int x = 0; x < w; ++x)
                    dst[x] = src[i_nSrcW - 1 - (left + x)];
            }
        }
    }
}

void GeometrySource::spool()
{
    const int planes = i_src->plates().size();
    const qint64 rowBytes = qint64(i_nSrcW) * planes;
    QTemporaryFile tmp(QDir(i_sSpoolDir).filePath(QStringLiteral("spool_XXXXXX.raw")));
    tmp.setAutoRemove(false);
    if (!tmp.open())
        throw EngineError(ERR_OUTPUT, QStringLiteral("No spool file in %1: %2").arg(i_sSpoolDir, tmp.errorString()));
    const QString name = tmp.fileName();
    tmp.close();
    i_fileSpool.setFileName(name);
    if (!i_fileSpool.open(QIODevice::ReadWrite | QIODevice::Truncate))
        throw EngineError(ERR_OUTPUT, QStringLiteral("No spool file %1: %2").arg(name, i_fileSpool.errorString()));
    std::vector<quint8> band;
    while (i_nSrcRow < i_nSrcH) {
        EnginePipe::checkStop();
        const int n = qMin(bandRows(rowBytes, SPOOL_BAND), i_nSrcH - i_nSrcRow);
        band.resize(size_t(rowBytes * n));
        i_src->read(n, band.data());
        if (i_fileSpool.write(reinterpret_cast<const char*>(band.data()), qint64(band.size())) != qint64(band.size()))
            throw EngineError(ERR_DISK, QStringLiteral("No room to turn the page in %1").arg(i_sSpoolDir), -3);
        i_nSrcRow += n;
    }
    i_src->finish();
    i_fileSpool.flush();
    i_pMap = i_fileSpool.map(0, rowBytes * i_nSrcH);
    if (!i_pMap)
        throw EngineError(ERR_OUTPUT, QStringLiteral("The spooled page cannot be read back: %1").arg(i_fileSpool.errorString()));
}

void GeometrySource::readTurned(int count, quint8* out)
{
    if (!i_pMap)
        spool();
    const int planes = i_src->plates().size();
    const qint64 srcRow = qint64(i_nSrcW) * planes;
    const int w = i_rctKeep.width();
    const int left = i_rctKeep.left();
    const int ty0 = i_rctKeep.top() + i_nOutRow;
    const int W = i_nSrcW;
    const int H = i_nSrcH;
    const bool mir = i_geo.mirror;
    // Source column of a turned pixel, before the mirror is undone.
    const auto srcCol = [&](int sx) { return mir ? W - 1 - sx : sx; };
    if (i_geo.rotate == 180) {
        for (int r = 0; r < count; ++r) {
            const int sy = H - 1 - (ty0 + r);
            for (int p = 0; p < planes; ++p) {
                const quint8* src = i_pMap + sy * srcRow + qint64(p) * W;
                quint8* dst = out + (qint64(r) * planes + p) * w;
                for (int x = 0; x < w; ++x)
                    dst[x] = src[srcCol(W - 1 - (left + x))];
            }
        }
        return;
    }
    // 90 (the top becomes the left side): turned (tx, ty) is source (W-1-ty, tx); 270: source
    // (ty, H-1-tx). Walk the source rows once and fill the band's columns from each.
    for (int xo = 0; xo < w; ++xo) {
        const int tx = left + xo;
        const int sy = i_geo.rotate == 90 ? tx : H - 1 - tx;
        const quint8* srow = i_pMap + sy * srcRow;
        for (int p = 0; p < planes; ++p) {
            const quint8* src = srow + qint64(p) * W;
            for (int r = 0; r < count; ++r) {
                const int ty = ty0 + r;
                const int sx = i_geo.rotate == 90 ? W - 1 - ty : ty;
                out[(qint64(r) * planes + p) * w + xo] = src[srcCol(sx)];
            }
        }
    }
}

void GeometrySource::finish()
{
    if (i_geo.turns()) {
        if (!i_pMap)
            spool();
        return;
    }
    const int planes = i_src->plates().size();
    while (i_nSrcRow < i_nSrcH) {
        const int n = qMin(bandRows(qint64(i_nSrcW) * planes, SPOOL_BAND), i_nSrcH - i_nSrcRow);
        i_buf.resize(size_t(qint64(i_nSrcW) * planes * n));
        i_src->read(n, i_buf.data());
        i_nSrcRow += n;
    }
    i_src->finish();
}

} // namespace platform::engine
