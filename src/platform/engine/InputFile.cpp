/*
 * Tells what kind of print input a file holds from its first bytes, and gathers what a PostScript
 * job says about itself in its %% comments. The path form of classify reads the head of the file
 * and hands it to the byte form, which tests signatures in a fixed order. scanDsc reads the head
 * and tail of a file, joins them into one text and walks it line by line, filling a DscInfo.
 * Values in parentheses go through dscText and dscNames, and both routes use skipJobControl to
 * find where the PostScript begins. Nothing is kept between calls.
 */
#include "platform/engine/InputFile.h"

#include "platform/include/KivEngine.h"

#include <QFile>
#include <QRegularExpression>

namespace platform::engine {

namespace {

// The path form of classify sees no more than this, so a signature has to lie within these bytes,
// behind any job-control header.
constexpr qint64 HEAD_BYTES = 4096;
constexpr qint64 DSC_HEAD_BYTES = 4 * 1024 * 1024;
constexpr qint64 DSC_TAIL_BYTES = 256 * 1024;

// A PostScript job may be wrapped in a job-control header (^D, a universal exit and PJL lines).
qsizetype skipJobControl(const QByteArray& b)
{
    // Returns an index, not a shortened copy. It is b.size() when nothing follows the wrapper, so
    // callers taking mid() from it get an empty array.
    qsizetype i = 0;
    while (i < b.size() && (b.at(i) == '\x04' || b.at(i) == ' ' || b.at(i) == '\r' || b.at(i) == '\n' || b.at(i) == '\t'))
        ++i;
    if (b.mid(i, 9) == "\x1b%-12345X") {
        i += 9;
        while (b.mid(i, 4) == "@PJL") {
            // The header is dropped in whole lines. A PJL line without an end means that the data
            // stops inside the header, so all of it counts as skipped.
            const qsizetype nl = b.indexOf('\n', i);
            if (nl < 0)
                return b.size();
            i = nl + 1;
        }
    }
    return i;
}

// The text of a DSC value: a PostScript string "(...)" with its escapes, or the bare words.
QString dscText(const QByteArray& value)
{
    const QByteArray v = value.trimmed();
    if (!v.startsWith('('))
        return QString::fromLatin1(v);
    QByteArray out;
    // Only the outermost parentheses are dropped: "(a (b) c)" gives "a (b) c", since the inner
    // pair moves depth between 1 and 2. Text after the closing parenthesis is ignored.
    int depth = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char ch = v.at(i);
        if (ch == '\\' && i + 1 < v.size()) {
            const char n = v.at(++i);
            switch (n) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default:
                if (n >= '0' && n <= '7') {
                    // Up to three octal digits make one byte: \101 is 1, then 1 * 8 + 0 = 8, then
                    // 8 * 8 + 1 = 65, the letter A.
                    int code = n - '0';
                    for (int k = 0; k < 2 && i + 1 < v.size() && v.at(i + 1) >= '0' && v.at(i + 1) <= '7'; ++k)
                        code = code * 8 + (v.at(++i) - '0');
                    out += static_cast<char>(code);
                } else {
                    // Any other escaped character stands for itself. Taking it here keeps an
                    // escaped parenthesis out of the depth count below.
                    out += n;
                }
            }
            continue;
        }
        if (ch == '(') {
            if (depth++ == 0)
                continue;
        } else if (ch == ')') {
            if (--depth == 0)
                break;
        }
        out += ch;
    }
    return QString::fromLatin1(out);
}

// The names of a DSC list: "(a) (b c)" or "a b".
QStringList dscNames(const QByteArray& value)
{
    QStringList out;
    const QByteArray v = value.trimmed();
    qsizetype i = 0;
    while (i < v.size()) {
        while (i < v.size() && v.at(i) == ' ')
            ++i;
        if (i >= v.size())
            break;
        if (v.at(i) == '(') {
            int depth = 0;
            qsizetype j = i;
            for (; j < v.size(); ++j) {
                // An escaped character is stepped over so that "\)" does not end the name. The
                // escape itself stays in the slice, for dscText to resolve.
                if (v.at(j) == '\\') {
                    ++j;
                    continue;
                }
                if (v.at(j) == '(')
                    ++depth;
                else if (v.at(j) == ')' && --depth == 0)
                    break;
            }
            // With no closing parenthesis j runs to the end; mid() clamps the length, so the rest
            // becomes the last name and the loop ends.
            out.append(dscText(v.mid(i, j - i + 1)));
            i = j + 1;
        } else {
            qsizetype j = v.indexOf(' ', i);
            if (j < 0)
                j = v.size();
            out.append(QString::fromLatin1(v.mid(i, j - i)));
            i = j;
        }
    }
    return out;
}

// Finds the spot colour by its exact name or appends it, so a colour listed by name and later
// given CMYK values stays one entry. The reference points into d.spots: use it before the next
// append.
SpotColor& spotNamed(DscInfo& d, const QString& name)
{
    for (SpotColor& s : d.spots) {
        if (s.name == name)
            return s;
    }
    d.spots.append(SpotColor{name});
    return d.spots.last();
}

// Names that must not become spot colours: the four process inks, and All and None, which name no
// ink of their own. The comparison is case-sensitive.
bool isProcessName(const QString& n)
{
    return n == QLatin1String("Cyan") || n == QLatin1String("Magenta") || n == QLatin1String("Yellow") ||
           n == QLatin1String("Black") || n == QLatin1String("All") || n == QLatin1String("None");
}

} // namespace

QString formatName(InputFormat f)
{
    switch (f) {
    case InputFormat::PS: return QStringLiteral("PS");
    case InputFormat::EPS: return QStringLiteral("EPS");
    case InputFormat::PDF: return QStringLiteral("PDF");
    case InputFormat::TIFF: return QStringLiteral("TIFF");
    case InputFormat::BMP: return QStringLiteral("BMP");
    case InputFormat::JPEG: return QStringLiteral("JPEG");
    case InputFormat::HPGL: return QStringLiteral("HPGL");
    case InputFormat::VXL: return QStringLiteral("VXL");
    case InputFormat::Unknown: break;
    }
    return QString(QLatin1String(""));
}

bool isPostScriptFamily(InputFormat f)
{
    return f == InputFormat::PS || f == InputFormat::EPS || f == InputFormat::PDF;
}

// HPGL, VXL and Unknown belong neither here nor to the PostScript family, so failing one test does
// not imply the other.
bool isImageFormat(InputFormat f)
{
    return f == InputFormat::TIFF || f == InputFormat::BMP || f == InputFormat::JPEG;
}

// A file that cannot be opened gives Unknown, the same answer as unrecognised content.
InputFormat InputFile::classify(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return InputFormat::Unknown;
    return classify(f.read(HEAD_BYTES));
}

InputFormat InputFile::classify(const QByteArray& head)
{
    if (head.isEmpty())
        return InputFormat::Unknown;
    if (head.startsWith(KIV_PRINTER_DATA_MAGIC))
        return InputFormat::VXL;
    // The big-endian mark has a zero byte in the middle, so its length is given explicitly; as a
    // plain literal it would end after "MM".
    if (head.startsWith("II*\0") || head.startsWith(QByteArray("MM\0*", 4)))
        return InputFormat::TIFF;
    if (head.startsWith("\xff\xd8\xff"))
        return InputFormat::JPEG;
    // Two letters are a weak signature, so the minimum size keeps a very short text starting with
    // BM from passing as a bitmap.
    if (head.startsWith("BM") && head.size() >= 26)
        return InputFormat::BMP;
    if (head.startsWith("\xc5\xd0\xd3\xc6"))
        return InputFormat::EPS; // EPS with a binary preview header
    // A PDF may carry some bytes before its header; readers look within the first kilobyte.
    if (head.left(1024).contains("%PDF-"))
        return InputFormat::PDF;
    // From here on the tests look behind a job-control header, while the binary signatures above
    // must stand at the very first byte.
    const qsizetype start = skipJobControl(head);
    const QByteArray body = head.mid(start);
    if (body.startsWith("%!")) {
        const QByteArray first = body.left(body.indexOf('\n') < 0 ? body.size() : body.indexOf('\n'));
        return first.contains("EPSF") ? InputFormat::EPS : InputFormat::PS;
    }
    // HP-GL/2: an initialisation command first, or the PCL escape that enters HP-GL/2.
    const QByteArray t = body.trimmed();
    // The last literal is split because a hex escape takes every hex digit after it: written in
    // one piece, the E would be read as part of the escape.
    if (t.startsWith("IN;") || t.startsWith("IN\n") || t.startsWith("\x1b%0B") || t.startsWith("\x1b%1B") ||
        t.startsWith("\x1b" "E\x1b%"))
        return InputFormat::HPGL;
    return InputFormat::Unknown;
}

DscInfo InputFile::scanDsc(const QString& path)
{
    DscInfo d;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return d;
    const qint64 size = f.size();
    QByteArray text = f.read(DSC_HEAD_BYTES);
    if (size > DSC_HEAD_BYTES) {
        // The tail never starts inside the head already read. A 10 MiB file is read again from 256
        // KiB before its end, one just over 4 MiB from the 4 MiB mark.
        f.seek(qMax(DSC_HEAD_BYTES, size - DSC_TAIL_BYTES));
        // The line break keeps a comment cut off at the end of the head from running into the
        // first bytes of the tail.
        text += '\n';
        text += f.read(DSC_TAIL_BYTES);
    }
    // A binary EPS header points at the PostScript section.
    if (text.startsWith("\xc5\xd0\xd3\xc6") && text.size() >= 12) {
        // Reads a little-endian number: bytes 1E 00 00 00 give 30. The quint8 casts stop bytes
        // from 80 hex up being sign-extended.
        const auto u32 = [&text](int at) {
            return quint32(quint8(text.at(at))) | quint32(quint8(text.at(at + 1))) << 8 |
                   quint32(quint8(text.at(at + 2))) << 16 | quint32(quint8(text.at(at + 3))) << 24;
        };
        const quint32 off = u32(4);
        // An offset beyond the text read leaves the text as it is.
        if (off < static_cast<quint32>(text.size()))
            text = text.mid(off);
    }
    d.hasEof = text.right(1024).contains("%%EOF");
    d.conforming = text.mid(skipJobControl(text), 11) == "%!PS-Adobe-";

    QList<QByteArray> lines = text.split('\n');
    int page = 0;
    QByteArray lastKey;
    static const QRegularExpression ws(QStringLiteral("\\s+"));
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.startsWith("%%"))
            continue;
        QByteArray key;
        QByteArray value;
        if (line.startsWith("%%+")) {
            // A "%%+" line continues the comment before it, so it takes that key and leaves
            // lastKey alone, which lets several continuations follow each other.
            key = lastKey;
            value = line.mid(3);
        } else {
            const qsizetype colon = line.indexOf(':');
            // For "%%Pages: 3" the colon is at 7, so the key is the 5 characters from 2 on,
            // "Pages".
            key = colon < 0 ? line.mid(2) : line.mid(2, colon - 2);
            value = colon < 0 ? QByteArray() : line.mid(colon + 1);
            lastKey = key;
        }
        value = value.trimmed();
        if (key == "Page") {
            // Pages are numbered from 1 by the order of their comments in the scanned text, not by
            // the label a comment carries.
            ++page;
        } else if (key == "Pages" && !line.startsWith("%%+")) {
            bool ok = false;
            // Only the first word counts, so "12 1" gives 12. "(atend)" is no number and leaves
            // d.pages untouched.
            const int n = value.split(' ').value(0).toInt(&ok);
            if (ok)
                d.pages = n; // a deferred count comes from the trailer
        } else if (key == "Title" && d.title.isEmpty()) {
            d.title = dscText(value);
        } else if (key == "Creator" && d.creator.isEmpty()) {
            d.creator = dscText(value);
        } else if (key == "DocumentProcessColors") {
            d.processColors += (d.processColors.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromLatin1(value);
        } else if (key == "DocumentCustomColors" || key == "DocumentSpotColors") {
            for (const QString& n : dscNames(value)) {
                if (!n.isEmpty() && !isProcessName(n) && n != QLatin1String("(atend)"))
                    spotNamed(d, n);
            }
        } else if (key == "CMYKCustomColor") {
            // c m y k (name) ...
            const QList<QByteArray> parts = value.split(' ');
            int i = 0;
            // Traced on "0 1 0.5 0 (Red Ink) 1 0 0 0 Blue": the first round takes four numbers and
            // a name of two parts, so i goes from 0 to 6, where the numbers for Blue begin. A part
            // that is no number ends the scan, keeping the colours already read.
            while (i + 4 < parts.size()) {
                bool ok = true;
                double v[4];
                for (int k = 0; k < 4; ++k) {
                    bool one = false;
                    v[k] = parts.at(i + k).toDouble(&one);
                    ok = ok && one;
                }
                if (!ok)
                    break;
                // the name runs to the closing parenthesis
                QByteArray rest = parts.mid(i + 4).join(' ');
                const QStringList names = dscNames(rest);
                if (names.isEmpty())
                    break;
                SpotColor& s = spotNamed(d, names.first());
                s.c = v[0];
                s.m = v[1];
                s.y = v[2];
                s.k = v[3];
                // skip past this name
                int consumed = 0;
                // The name was split at its spaces, so its parts are joined again until the
                // closing parenthesis, just to count them. A bare name is one part.
                QByteArray acc;
                for (int k = i + 4; k < parts.size(); ++k) {
                    acc += (acc.isEmpty() ? "" : " ") + parts.at(k);
                    ++consumed;
                    if (!acc.startsWith('(') || acc.endsWith(')'))
                        break;
                }
                i += 4 + consumed;
            }
        } else if (key == "PlateColor" && page > 0) {
            // A plate colour belongs to the latest page comment; one before the first page has no
            // page to go to and is passed over.
            d.pagePlates.insert(page, dscText(value));
        } else if (key == "PlateFile") {
            const QStringList names = dscNames(value);
            if (!names.isEmpty())
                d.plateFiles.append(names.first());
        } else if (key == "BoundingBox" && d.bboxW <= 0 && !value.startsWith("(atend)")) {
            // The first box with a positive width wins, and a deferred one is passed over so that
            // the trailer can supply it. Only the size is kept: "10 20 110 220" gives 100 by 200.
            const QStringList p = QString::fromLatin1(value).split(ws, Qt::SkipEmptyParts);
            if (p.size() == 4)
                d.bboxW = p.at(2).toDouble() - p.at(0).toDouble(), d.bboxH = p.at(3).toDouble() - p.at(1).toDouble();
        }
    }
    // A count still negative means that no readable one was found, so the page comments seen stand
    // in for it. A stated count, even 0, is kept.
    if (d.pages < 0 && page > 0)
        d.pages = page;
    return d;
}

} // namespace platform::engine
