#include "platform/include/PrinterData.h"

#include "platform/include/Crc32.h"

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

QByteArray VxlWriter::headPayload(const VxlHeader& h)
{
    return textRecord({{L(vxlkey::MODEL), h.model},
                       {L(vxlkey::SUB_CODE), h.subCode},
                       {L(vxlkey::SCAN_DPI), QString::number(h.scanDpi)},
                       {L(vxlkey::FEED_DPI), QString::number(h.feedDpi)},
                       {L(vxlkey::PASS), QString::number(h.pass)},
                       {L(vxlkey::TITLE), h.title}});
}

QByteArray VxlWriter::pagePayload(const VxlPage& p)
{
    QList<QPair<QString, QString>> lines{{L(vxlkey::PAGE), QString::number(p.page)},
                                         {L(vxlkey::X), QString::number(p.x)},
                                         {L(vxlkey::Y), QString::number(p.y)},
                                         {L(vxlkey::WIDTH), QString::number(p.width)},
                                         {L(vxlkey::HEIGHT), QString::number(p.height)}};
    for (const Plate& plate : p.plates)
        lines.append({L(vxlkey::PLATE), QString::number(plate.ink) + QLatin1Char(':') + plate.name});
    return textRecord(lines);
}

qint64 VxlWriter::streamSize(const VxlHeader& header, const QList<PagePlan>& pages)
{
    qint64 size = VXL_PREAMBLE + VXL_RECORD_HEAD + headPayload(header).size();
    for (const PagePlan& plan : pages) {
        const qint64 rows = qMax(0, plan.page.height);
        const qint64 bands = (rows + qMax(1, plan.bandRows) - 1) / qMax(1, plan.bandRows);
        size += VXL_RECORD_HEAD + pagePayload(plan.page).size();
        size += bands * (VXL_RECORD_HEAD + BAND_HEAD) + plan.page.rowBytes() * rows;
        size += VXL_RECORD_HEAD; // the end of the page
    }
    return size + VXL_RECORD_HEAD + END_PAYLOAD;
}

bool VxlWriter::begin(const VxlHeader& h)
{
    char pre[VXL_PREAMBLE];
    std::memcpy(pre, VXL_MAGIC, 4);
    putU16(pre + 4, VXL_VERSION);
    putU16(pre + 6, 0);
    if (!put(pre, sizeof pre))
        return false;
    return record(vxltag::HEAD, headPayload(h));
}

bool VxlWriter::beginPage(const VxlPage& p)
{
    i_page = p;
    return record(vxltag::PAGE, pagePayload(p));
}

bool VxlWriter::putBand(int y, int count, const quint8* rows, qint64 bytes)
{
    char head[VXL_RECORD_HEAD + BAND_HEAD];
    std::memcpy(head, vxltag::BAND, 4);
    putU32(head + 4, static_cast<quint32>(BAND_HEAD + bytes));
    putU32(head + 8, static_cast<quint32>(y));
    putU32(head + 12, static_cast<quint32>(count));
    if (!put(head, sizeof head) || !put(reinterpret_cast<const char*>(rows), bytes))
        return false;
    i_nBandBytes += bytes;
    return true;
}

bool VxlWriter::band(int y, int count, const quint8* rows)
{
    const qint64 bytes = i_page.rowBytes() * count;
    if (!putBand(y, count, rows, bytes))
        return false;
    i_crc = crc32Update(i_crc, rows, bytes);
    return true;
}

bool VxlWriter::band(int y, int count, const quint8* rows, quint32 rowsCrc)
{
    const qint64 bytes = i_page.rowBytes() * count;
    if (!putBand(y, count, rows, bytes))
        return false;
    i_crc = static_cast<quint32>(::crc32_combine(i_crc, rowsCrc, static_cast<z_off_t>(bytes)));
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
    for (;;) {
        if (i_bDone) {
            if (size > 0 || !i_buf.isEmpty())
                return fail(QStringLiteral("data after the end of the stream"));
            return true;
        }
        // The rows of a band go straight from the caller's piece to the handler (only a row
        // split between two pieces is put together): a band is never copied whole.
        if (i_nBandLeft > 0) {
            if (size <= 0)
                return true;
            const qint64 take = qMin(size, i_nBandLeft);
            takeRows(data, take);
            data += take;
            size -= take;
            i_nBandLeft -= take;
            continue;
        }
        // The next unit (the preamble, a band's head or a whole record) is read where it lies
        // in the piece; only one that is split between pieces is put together first, from no
        // more of the piece than it takes.
        if (!i_buf.isEmpty()) {
            qint64 need = 0;
            for (;;) { // a record's head tells how much more it needs
                need = unitSize(i_buf.constData(), i_buf.size());
                if (need < 0)
                    return false;
                if (i_buf.size() >= need)
                    break;
                if (size <= 0)
                    return checkPreamble(i_buf.constData(), i_buf.size());
                const qint64 fill = qMin(size, need - i_buf.size());
                i_buf.append(data, fill);
                data += fill;
                size -= fill;
            }
            const QByteArray whole = std::move(i_buf);
            i_buf.clear();
            if (!unit(whole.constData()))
                return false;
            continue;
        }
        if (size <= 0)
            return true;
        const qint64 need = unitSize(data, size);
        if (need < 0)
            return false;
        if (size < need) {
            i_buf.append(data, size);
            return checkPreamble(data, size);
        }
        if (!unit(data))
            return false;
        data += need;
        size -= need;
    }
}

bool VxlReader::checkPreamble(const char* data, qint64 size)
{
    if (!i_bPreamble && !QByteArray(VXL_MAGIC).startsWith(QByteArray(data, qMin<qint64>(size, 4))))
        return fail(QStringLiteral("not a printer-data stream"));
    return true;
}

qint64 VxlReader::unitSize(const char* head, qint64 size)
{
    if (!i_bPreamble)
        return VXL_PREAMBLE;
    if (size < VXL_RECORD_HEAD)
        return VXL_RECORD_HEAD;
    const quint32 len = getU32(head + 4);
    if (len > VXL_MAX_RECORD) {
        fail(QStringLiteral("record of %1 bytes too large").arg(len));
        return -1;
    }
    // A band's rows follow its head as they come.
    if (std::memcmp(head, vxltag::BAND, 4) == 0)
        return VXL_RECORD_HEAD + qMin<qint64>(len, BAND_HEAD);
    return VXL_RECORD_HEAD + qint64(len);
}

bool VxlReader::unit(const char* head)
{
    if (!i_bPreamble) {
        if (std::memcmp(head, VXL_MAGIC, 4) != 0)
            return fail(QStringLiteral("not a printer-data stream"));
        if (getU16(head + 4) != VXL_VERSION)
            return fail(QStringLiteral("stream version %1 unknown").arg(getU16(head + 4)));
        i_bPreamble = true;
        return true;
    }
    const quint32 len = getU32(head + 4);
    if (std::memcmp(head, vxltag::BAND, 4) == 0) {
        if (len < BAND_HEAD)
            return fail(QStringLiteral("band outside a page")); // shorter than its own head
        return beginBand(head + VXL_RECORD_HEAD, qint64(len) - BAND_HEAD);
    }
    return handle(QByteArray(head, 4), QByteArray::fromRawData(head + VXL_RECORD_HEAD, qsizetype(len)));
}

bool VxlReader::beginBand(const char* head, qint64 bytes)
{
    if (!i_bHeader)
        return fail(QStringLiteral("record before the header"));
    if (!i_bInPage || bytes < 0)
        return fail(QStringLiteral("band outside a page"));
    const qint64 y = getU32(head);
    const qint64 count = getU32(head + 4);
    if (y != i_nRowsSeen || count <= 0 || y + count > i_page.height)
        return fail(QStringLiteral("band at row %1 of %2 rows out of order").arg(y).arg(count));
    if (i_page.rowBytes() * count != bytes)
        return fail(QStringLiteral("band of %1 bytes for %2 rows").arg(bytes).arg(count));
    i_nRowsSeen += static_cast<int>(count);
    i_nBandRow = static_cast<int>(y);
    i_nBandLeft = bytes;
    i_row.clear();
    return true;
}

void VxlReader::takeRows(const char* data, qint64 size)
{
    if (size <= 0)
        return;
    i_crc = crc32Update(i_crc, data, size);
    i_nBandBytes += size;
    const qint64 rowBytes = i_page.rowBytes();
    const auto deliver = [this](const char* rows, int count) {
        if (i_handler.band)
            i_handler.band(i_page, i_nBandRow, count, reinterpret_cast<const quint8*>(rows));
        i_nBandRow += count;
    };
    if (!i_row.isEmpty()) {
        const qint64 fill = qMin<qint64>(size, rowBytes - i_row.size());
        i_row.append(data, fill);
        data += fill;
        size -= fill;
        if (i_row.size() < rowBytes)
            return;
        deliver(i_row.constData(), 1);
        i_row.truncate(0); // its room is kept for the next split row
    }
    const qint64 whole = size / rowBytes;
    if (whole > 0)
        deliver(data, static_cast<int>(whole));
    if (size > whole * rowBytes) {
        i_row.reserve(rowBytes);
        i_row.append(data + whole * rowBytes, size - whole * rowBytes);
    }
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
