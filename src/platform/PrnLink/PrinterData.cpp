#include "platform/include/PrinterData.h"

#include <QtEndian>

#include <cstring>
#include <zlib.h>

namespace platform {

namespace {

constexpr int MAX_PLATES = 64;
constexpr int BAND_HEAD = 8;
constexpr int END_PAYLOAD = 16;

QString L(const char* s) { return QString::fromLatin1(s); }

void putU16(char* p, quint16 v) { qToLittleEndian<quint16>(v, p); }
void putU32(char* p, quint32 v) { qToLittleEndian<quint32>(v, p); }
void putU64(char* p, quint64 v) { qToLittleEndian<quint64>(v, p); }
quint16 getU16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 getU32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint64 getU64(const char* p) { return qFromLittleEndian<quint64>(p); }

quint32 crcOf(quint32 crc, const char* data, qint64 size)
{
    while (size > 0) {
        const uInt piece = static_cast<uInt>(qMin<qint64>(size, 1 << 30));
        crc = static_cast<quint32>(::crc32(crc, reinterpret_cast<const Bytef*>(data), piece));
        data += piece;
        size -= piece;
    }
    return crc;
}

int toInt(const QString& s, bool* ok)
{
    return s.toInt(ok);
}

} // namespace

QByteArray textRecord(const QList<QPair<QString, QString>>& lines)
{
    QByteArray out;
    for (const auto& [key, value] : lines) {
        QString v = value;
        v.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        out += key.toUtf8() + '=' + v.toUtf8() + '\n';
    }
    return out;
}

QList<QPair<QString, QString>> parseTextRecord(const QByteArray& payload)
{
    QList<QPair<QString, QString>> out;
    for (const QByteArray& line : payload.split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        out.append({QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1))});
    }
    return out;
}

// ---- writer

bool VxlWriter::put(const char* data, qint64 size)
{
    if (!i_sink(data, size))
        return false;
    i_nWritten += size;
    return true;
}

bool VxlWriter::record(const char* tag, const QByteArray& payload)
{
    char head[VXL_RECORD_HEAD];
    std::memcpy(head, tag, 4);
    putU32(head + 4, static_cast<quint32>(payload.size()));
    return put(head, sizeof head) && (payload.isEmpty() || put(payload.constData(), payload.size()));
}

bool VxlWriter::begin(const VxlHeader& h)
{
    char pre[VXL_PREAMBLE];
    std::memcpy(pre, VXL_MAGIC, 4);
    putU16(pre + 4, VXL_VERSION);
    putU16(pre + 6, 0);
    if (!put(pre, sizeof pre))
        return false;
    return record(vxltag::HEAD, textRecord({{L(vxlkey::MODEL), h.model},
                                            {L(vxlkey::SUB_CODE), h.subCode},
                                            {L(vxlkey::SCAN_DPI), QString::number(h.scanDpi)},
                                            {L(vxlkey::FEED_DPI), QString::number(h.feedDpi)},
                                            {L(vxlkey::PASS), QString::number(h.pass)},
                                            {L(vxlkey::TITLE), h.title}}));
}

bool VxlWriter::beginPage(const VxlPage& p)
{
    i_page = p;
    QList<QPair<QString, QString>> lines{{L(vxlkey::PAGE), QString::number(p.page)},
                                         {L(vxlkey::X), QString::number(p.x)},
                                         {L(vxlkey::Y), QString::number(p.y)},
                                         {L(vxlkey::WIDTH), QString::number(p.width)},
                                         {L(vxlkey::HEIGHT), QString::number(p.height)}};
    for (const Plate& plate : p.plates)
        lines.append({L(vxlkey::PLATE), QString::number(plate.ink) + QLatin1Char(':') + plate.name});
    return record(vxltag::PAGE, textRecord(lines));
}

bool VxlWriter::band(int y, int count, const quint8* rows)
{
    const qint64 bytes = i_page.rowBytes() * count;
    char head[VXL_RECORD_HEAD + BAND_HEAD];
    std::memcpy(head, vxltag::BAND, 4);
    putU32(head + 4, static_cast<quint32>(BAND_HEAD + bytes));
    putU32(head + 8, static_cast<quint32>(y));
    putU32(head + 12, static_cast<quint32>(count));
    if (!put(head, sizeof head) || !put(reinterpret_cast<const char*>(rows), bytes))
        return false;
    i_crc = crcOf(i_crc, reinterpret_cast<const char*>(rows), bytes);
    i_nBandBytes += bytes;
    return true;
}

bool VxlWriter::endPage()
{
    return record(vxltag::END_PAGE, QByteArray());
}

bool VxlWriter::end()
{
    QByteArray payload(END_PAYLOAD, '\0');
    putU64(payload.data(), static_cast<quint64>(i_nBandBytes));
    putU32(payload.data() + 8, i_crc);
    putU32(payload.data() + 12, 0);
    return record(vxltag::END, payload);
}

// ---- reader

bool VxlReader::fail(const QString& why)
{
    if (i_sError.isEmpty())
        i_sError = why;
    i_buf.clear();
    return false;
}

bool VxlReader::feed(const char* data, qint64 size)
{
    if (isFaulty())
        return false;
    if (i_bDone) {
        if (size > 0)
            return fail(QStringLiteral("data after the end of the stream"));
        return true;
    }
    i_buf.append(data, size);
    qsizetype at = 0;
    if (!i_bPreamble) {
        if (i_buf.size() < VXL_PREAMBLE) {
            if (!QByteArray(VXL_MAGIC).startsWith(i_buf.left(4)))
                return fail(QStringLiteral("not a printer-data stream"));
            return true;
        }
        if (std::memcmp(i_buf.constData(), VXL_MAGIC, 4) != 0)
            return fail(QStringLiteral("not a printer-data stream"));
        if (getU16(i_buf.constData() + 4) != VXL_VERSION)
            return fail(QStringLiteral("stream version %1 unknown").arg(getU16(i_buf.constData() + 4)));
        i_bPreamble = true;
        at = VXL_PREAMBLE;
    }
    while (i_buf.size() - at >= VXL_RECORD_HEAD) {
        const quint32 len = getU32(i_buf.constData() + at + 4);
        if (len > VXL_MAX_RECORD)
            return fail(QStringLiteral("record of %1 bytes too large").arg(len));
        if (i_buf.size() - at - VXL_RECORD_HEAD < static_cast<qsizetype>(len))
            break;
        const QByteArray tag = i_buf.mid(at, 4);
        const QByteArray payload = QByteArray::fromRawData(i_buf.constData() + at + VXL_RECORD_HEAD, len);
        if (!handle(tag, payload))
            return false;
        at += VXL_RECORD_HEAD + len;
        if (i_bDone) {
            if (at < i_buf.size())
                return fail(QStringLiteral("data after the end of the stream"));
            break;
        }
    }
    i_buf.remove(0, at);
    return true;
}

bool VxlReader::handle(const QByteArray& tag, const QByteArray& payload)
{
    if (tag == vxltag::HEAD) {
        if (i_bHeader)
            return fail(QStringLiteral("second header"));
        for (const auto& [k, v] : parseTextRecord(payload)) {
            if (k == L(vxlkey::MODEL))
                i_hdr.model = v;
            else if (k == L(vxlkey::SUB_CODE))
                i_hdr.subCode = v;
            else if (k == L(vxlkey::SCAN_DPI))
                i_hdr.scanDpi = v.toInt();
            else if (k == L(vxlkey::FEED_DPI))
                i_hdr.feedDpi = v.toInt();
            else if (k == L(vxlkey::PASS))
                i_hdr.pass = v.toInt();
            else if (k == L(vxlkey::TITLE))
                i_hdr.title = v;
        }
        if (i_hdr.scanDpi <= 0 || i_hdr.feedDpi <= 0)
            return fail(QStringLiteral("header without resolution"));
        i_bHeader = true;
        if (i_handler.header)
            i_handler.header(i_hdr);
        return true;
    }
    if (!i_bHeader)
        return fail(QStringLiteral("record before the header"));
    if (tag == vxltag::PAGE) {
        if (i_bInPage)
            return fail(QStringLiteral("page inside a page"));
        VxlPage p;
        bool okW = false, okH = false;
        for (const auto& [k, v] : parseTextRecord(payload)) {
            bool ok = true;
            if (k == L(vxlkey::PAGE))
                p.page = toInt(v, &ok);
            else if (k == L(vxlkey::X))
                p.x = toInt(v, &ok);
            else if (k == L(vxlkey::Y))
                p.y = toInt(v, &ok);
            else if (k == L(vxlkey::WIDTH))
                p.width = toInt(v, &okW);
            else if (k == L(vxlkey::HEIGHT))
                p.height = toInt(v, &okH);
            else if (k == L(vxlkey::PLATE)) {
                const qsizetype colon = v.indexOf(QLatin1Char(':'));
                p.plates.append({v.left(colon).toInt(), colon < 0 ? QString() : v.mid(colon + 1)});
            }
            if (!ok)
                return fail(QStringLiteral("page value %1 is no number").arg(k));
        }
        if (!okW || !okH || p.width <= 0 || p.height <= 0 || p.plates.isEmpty() || p.plates.size() > MAX_PLATES)
            return fail(QStringLiteral("page without size or plates"));
        i_page = p;
        i_bInPage = true;
        i_nRowsSeen = 0;
        if (i_handler.page)
            i_handler.page(i_page);
        return true;
    }
    if (tag == vxltag::BAND) {
        if (!i_bInPage || payload.size() < BAND_HEAD)
            return fail(QStringLiteral("band outside a page"));
        const qint64 y = getU32(payload.constData());
        const qint64 count = getU32(payload.constData() + 4);
        if (y != i_nRowsSeen || count <= 0 || y + count > i_page.height)
            return fail(QStringLiteral("band at row %1 of %2 rows out of order").arg(y).arg(count));
        const qint64 bytes = i_page.rowBytes() * count;
        if (payload.size() - BAND_HEAD != bytes)
            return fail(QStringLiteral("band of %1 bytes for %2 rows").arg(payload.size() - BAND_HEAD).arg(count));
        const char* rows = payload.constData() + BAND_HEAD;
        i_crc = crcOf(i_crc, rows, bytes);
        i_nBandBytes += bytes;
        i_nRowsSeen += static_cast<int>(count);
        if (i_handler.band)
            i_handler.band(i_page, static_cast<int>(y), static_cast<int>(count), reinterpret_cast<const quint8*>(rows));
        return true;
    }
    if (tag == vxltag::END_PAGE) {
        if (!i_bInPage || i_nRowsSeen != i_page.height)
            return fail(QStringLiteral("page %1 ends after %2 of %3 rows").arg(i_page.page).arg(i_nRowsSeen).arg(i_page.height));
        i_bInPage = false;
        ++i_nPages;
        if (i_handler.endPage)
            i_handler.endPage(i_page);
        return true;
    }
    if (tag == vxltag::END) {
        if (i_bInPage || payload.size() != END_PAYLOAD)
            return fail(QStringLiteral("end inside a page"));
        if (static_cast<qint64>(getU64(payload.constData())) != i_nBandBytes || getU32(payload.constData() + 8) != i_crc)
            return fail(QStringLiteral("the data do not match their checksum"));
        i_bDone = true;
        return true;
    }
    return fail(QStringLiteral("unknown record %1").arg(QString::fromLatin1(tag.toHex())));
}

// ---- cut stream

QByteArray cutStreamBegin(const QString& title)
{
    QString t = title;
    t.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QByteArray(CUT_MAGIC) + " 1\nTITLE " + t.toUtf8() + "\nSTEPS " + QByteArray::number(CUT_STEPS_PER_MM) + '\n';
}

QByteArray cutStreamMove(const CutMove& m)
{
    return QByteArray(m.down ? "D " : "U ") + QByteArray::number(m.x) + ' ' + QByteArray::number(m.y) + '\n';
}

QByteArray cutStreamEnd(qint64 moves)
{
    return QByteArray("END ") + QByteArray::number(moves) + '\n';
}

bool parseCutStream(const QByteArray& stream, QString* title, QList<CutMove>* moves, QString* error)
{
    const QList<QByteArray> lines = stream.split('\n');
    if (lines.isEmpty() || lines.first() != QByteArray(CUT_MAGIC) + " 1") {
        *error = QStringLiteral("not a cut stream");
        return false;
    }
    moves->clear();
    bool ended = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (ended) {
            if (!line.isEmpty()) {
                *error = QStringLiteral("data after the end of the cut stream");
                return false;
            }
            continue;
        }
        if (line.startsWith("TITLE ")) {
            *title = QString::fromUtf8(line.mid(6));
        } else if (line.startsWith("STEPS ")) {
            if (line.mid(6).toInt() != CUT_STEPS_PER_MM) {
                *error = QStringLiteral("unknown plotter steps");
                return false;
            }
        } else if (line.startsWith("U ") || line.startsWith("D ")) {
            const QList<QByteArray> f = line.split(' ');
            bool okX = false, okY = false;
            if (f.size() != 3) {
                *error = QStringLiteral("bad move at line %1").arg(i + 1);
                return false;
            }
            const CutMove m{line.at(0) == 'D', f.at(1).toInt(&okX), f.at(2).toInt(&okY)};
            if (!okX || !okY) {
                *error = QStringLiteral("bad move at line %1").arg(i + 1);
                return false;
            }
            moves->append(m);
        } else if (line.startsWith("END ")) {
            if (line.mid(4).toLongLong() != moves->size()) {
                *error = QStringLiteral("the cut stream lost moves");
                return false;
            }
            ended = true;
        } else {
            *error = QStringLiteral("unknown line %1 of the cut stream").arg(i + 1);
            return false;
        }
    }
    if (!ended) {
        *error = QStringLiteral("the cut stream has no end");
        return false;
    }
    return true;
}

} // namespace platform
