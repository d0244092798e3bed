// Draws the workstation's pictures: every picture of a fixed name in the resource table, and
// the named ones the installation needs (vendor logo and icon, product icon, start-up and
// version pictures of the edition, a picture and an icon of every printer model of the model
// table). The pictures are plain drawings of this project, made here with QPainter; their
// files are kept in resources/Image and shipped with every installation.
//
//     tovra_pictures <output folder> <model table (resources/profile/03-models.sql)>
//
// Exit code 0 when every picture was written.

#include "rip/resource/ResourceLiteral.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

// The palette shared by the drawings: outlines, highlights, paper, grey surfaces and the ground of
// selected twins. A change here alters many pictures at once.
const QColor INK(60, 64, 72);
const QColor ACCENT(32, 120, 200);
const QColor PAPER(250, 250, 250);
const QColor BED(214, 222, 230);
const QColor SELECTED(200, 226, 250);

// A picture of that size on a clear ground, or on the selected ground for a "Sel" twin.
QImage canvas(int w, int h, bool selected = false, bool opaque = false)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled in every case; selected takes precedence
    // over opaque.
    image.fill(selected ? SELECTED : (opaque ? PAPER : QColor(Qt::transparent)));
    if (selected) {
        // The painter lives in this block alone, because an image can have one active painter at a
        // time and the caller opens its own. The 2-pixel frame is centred 1 pixel inside the edge,
        // so none of it is cut off.
        QPainter p(&image);
        p.setPen(QPen(ACCENT, 2));
        p.drawRect(QRectF(1, 1, w - 2, h - 2));
    }
    return image;
}

// Fills a triangle whose two sides run back from the tip at 28 degrees on either side of the line.
// The size is the length of those sides: a tip at (21, 12) coming from (3, 12) with size 6 has its
// other corners near (15.7, 9.2) and (15.7, 14.8). The colour is that of the current pen, so the
// caller sets the pen first.
void arrowHead(QPainter& p, QPointF tip, QPointF from, double size)
{
    const QLineF back(tip, from);
    QLineF a = back;
    a.setLength(size);
    a.setAngle(back.angle() + 28);
    QLineF b = back;
    b.setLength(size);
    b.setAngle(back.angle() - 28);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(a.p2());
    head.lineTo(b.p2());
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

void arrow(QPainter& p, QPointF from, QPointF to, double head, bool both = false)
{
    p.drawLine(from, to);
    arrowHead(p, to, from, head);
    if (both)
        arrowHead(p, from, to, head);
}

// The point of a placement of two letters (L, C, R then T, C, B) in a rectangle.
QPointF placed(const QRectF& r, const QString& where, const QSizeF& item)
{
    // Letters other than the named ones centre the item, which is how C works on both axes. In a
    // rectangle from (6, 6) to (34, 26), "RB" puts a 12 x 9 item at (22, 17), so that it ends
    // exactly in the corner. An item of size zero yields the point itself. The text must have at
    // least two letters.
    const QChar h = where.at(0), v = where.at(1);
    const double x = h == 'L' ? r.left() : h == 'R' ? r.right() - item.width() : r.center().x() - item.width() / 2;
    const double y = v == 'T' ? r.top() : v == 'B' ? r.bottom() - item.height() : r.center().y() - item.height() / 2;
    return {x, y};
}

// Reads the whole drawing from the picture's name: "Fit" gives arrows, "Org" a cross at the
// origin, and other names a filled block at the placement. Names that begin with "Led" are drawn
// in red instead of the accent colour.
QImage areaPicture(const QString& name, bool selected)
{
    QImage image = canvas(40, 32, selected);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bed(4, 4, 32, 24);
    p.fillRect(bed, BED);
    p.setPen(QPen(INK, 1));
    p.drawRect(bed);
    const bool led = name.startsWith("Led");
    p.setPen(QPen(led ? QColor(220, 60, 40) : ACCENT, 2));
    if (name.contains("Fit")) {
        // Scan is the horizontal arrow and feed the vertical one; "Both" switches on the two
        // together.
        const bool scan = name.contains("Scan") || name.contains("Both");
        const bool feed = name.contains("Feed") || name.contains("Both");
        if (scan)
            arrow(p, {bed.left() + 3, bed.center().y()}, {bed.right() - 3, bed.center().y()}, 5, true);
        if (feed)
            arrow(p, {bed.center().x(), bed.top() + 3}, {bed.center().x(), bed.bottom() - 3}, 5, true);
        return image;
    }
    // The two letters right after "Layout" are the placement, so "LayoutRT" gives "RT". A name
    // without "Fit" has to contain that word for the letters to be found.
    const QString where = name.mid(name.indexOf("Layout") + 6, 2);
    if (name.contains("Org")) {
        // An origin has no extent, so a zero size is passed and the cross is centred on the point;
        // for "LT" that is (7, 7), with arms from 3 to 11.
        const QPointF c = placed(bed.adjusted(3, 3, -3, -3), where, {0, 0});
        p.drawLine(c + QPointF(-4, 0), c + QPointF(4, 0));
        p.drawLine(c + QPointF(0, -4), c + QPointF(0, 4));
        p.drawEllipse(c, 2.0, 2.0);
    } else {
        const QSizeF item(12, 9);
        p.fillRect(QRectF(placed(bed.adjusted(2, 2, -2, -2), where, item), item), led ? QColor(220, 60, 40) : ACCENT);
    }
    return image;
}

QImage overlapPicture(const QString& name, bool selected)
{
    QImage image = canvas(40, 32, selected);
    QPainter p(&image);
    const QRectF tile(8, 6, 24, 20);
    p.fillRect(tile, BED);
    p.setPen(QPen(INK, 1));
    p.drawRect(tile);
    // The band starts as the whole tile and is cut down to a strip 5 wide. setTop and setLeft move
    // one edge and leave the opposite one in place, so the bottom strip runs from 21 to 26. A name
    // without Top, Bottom or Left gets the right-hand strip.
    QRectF band = tile;
    if (name.contains("Top"))
        band.setHeight(5);
    else if (name.contains("Bottom"))
        band.setTop(tile.bottom() - 5);
    else if (name.contains("Left"))
        band.setWidth(5);
    else
        band.setLeft(tile.right() - 5);
    // The partly transparent fill lets the tile and its outline show through.
    p.fillRect(band, QColor(ACCENT.red(), ACCENT.green(), ACCENT.blue(), 170));
    return image;
}

QImage panelingPicture(const QString& name)
{
    QImage image = canvas(40, 32);
    QPainter p(&image);
    p.setPen(QPen(INK, 1));
    const QRectF r(4, 4, 32, 24);
    p.fillRect(r, BED);
    p.drawRect(r);
    // The switched-off picture is the bare frame, without dividers.
    if (name.endsWith("Off.png"))
        return image;
    p.setPen(QPen(ACCENT, 1.5));
    const int columns = name.contains("PanelingA") ? 2 : name.contains("PanelingB") ? 3 : 4;
    // There is one divider fewer than there are columns. Three columns over the 32 wide frame put
    // them at about 14.7 and 25.3; the width is a double, so nothing is rounded.
    for (int i = 1; i < columns; ++i) {
        const double x = r.left() + r.width() * i / columns;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    return image;
}

QImage printOrderPicture(const QString& name, bool selected)
{
    QImage image = canvas(40, 32, selected);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(5, 5, 30, 22);
    p.setPen(QPen(INK, 1));
    p.drawRect(r);
    // The four letters after "PrintOrder" are two placements, start and end. "LTRB" draws the
    // arrow from (8, 8) to (32, 24).
    const QString order = name.mid(QStringLiteral("PrintOrder").size(), 4);
    const QPointF from = placed(r.adjusted(3, 3, -3, -3), order.left(2), {0, 0});
    const QPointF to = placed(r.adjusted(3, 3, -3, -3), order.mid(2, 2), {0, 0});
    p.setPen(QPen(ACCENT, 2));
    arrow(p, from, to, 6);
    return image;
}

// A sheet of paper on a picture of 48 x 48 pixels.
void drawSheet(QPainter& p, const QRectF& sheet)
{
    // Antialiasing and the pen stay set on the caller's painter, so the callers choose their own
    // pen after this call.
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(sheet, PAPER);
    p.setPen(QPen(INK, 1));
    p.drawRect(sheet);
}

QImage markPicture(const QString& name, bool selected)
{
    QImage image = canvas(48, 48, selected);
    QPainter p(&image);
    const QRectF sheet(8, 8, 32, 32);
    drawSheet(p, sheet);
    const bool off = name.contains("Off");
    if (name.contains("Image"))
        p.fillRect(sheet.adjusted(9, 9, -9, -9), ACCENT);
    // The switched-off picture gets a red diagonal and returns before any marks are drawn.
    if (off) {
        p.setPen(QPen(QColor(200, 60, 50), 2));
        p.drawLine(sheet.topLeft(), sheet.bottomRight());
        return image;
    }
    p.setPen(QPen(Qt::black, 1.5));
    // A negative inset widens the rectangle. Outside marks are centred at 3 and 45, and their arms
    // of 3 pixels reach exactly to the edges of the 48-pixel canvas; inside marks are centred at
    // 12 and 36.
    const double inset = name.contains("Outside") ? -5 : 4;
    const QRectF marks = sheet.adjusted(inset, inset, -inset, -inset);
    for (const QPointF c : {marks.topLeft(), marks.topRight(), marks.bottomLeft(), marks.bottomRight()}) {
        if (name.contains("Roll") || name.contains("Leaf")) {
            p.fillRect(QRectF(c - QPointF(2, 2), QSizeF(4, 4)), Qt::black);
        } else {
            p.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
            p.drawLine(c + QPointF(0, -3), c + QPointF(0, 3));
        }
    }
    if (name.contains("Roll")) {
        p.setPen(QPen(INK, 1, Qt::DashLine));
        // The dashed lines go beyond the sheet at top and bottom, from 4 to 44 against 8 to 40, to
        // show a web that continues.
        p.drawLine(QPointF(sheet.left(), 4), QPointF(sheet.left(), 44));
        p.drawLine(QPointF(sheet.right(), 4), QPointF(sheet.right(), 44));
    }
    return image;
}

QImage searchPicture(const QString& name, bool selected)
{
    QImage image = canvas(48, 48, selected);
    QPainter p(&image);
    const QRectF sheet(6, 6, 36, 36);
    drawSheet(p, sheet);
    // Search_Position_<n> or Search_Position_2_<k>: which corners hold the marks searched for.
    const QStringList parts = name.section('.', 0, 0).split('_');
    // For "Search_Position_2_1.png" the parts give n = 2 and k = 1. A part that is absent or not a
    // number becomes 0.
    const int n = parts.value(2).toInt();
    const int k = parts.value(3).toInt();
    QList<QPointF> corners{sheet.topLeft() + QPointF(5, 5), sheet.topRight() + QPointF(-5, 5),
                           sheet.bottomLeft() + QPointF(5, -5), sheet.bottomRight() + QPointF(-5, -5)};
    // The corners are numbered top left, top right, bottom left, bottom right. With two marks, k =
    // 1 takes the bottom pair and other values the left pair; an n other than 1, 2 or 3 takes all
    // four.
    QList<QPointF> used;
    if (n == 1)
        used = {corners[2]};
    else if (n == 2)
        used = k == 1 ? QList<QPointF>{corners[2], corners[3]} : QList<QPointF>{corners[0], corners[2]};
    else if (n == 3)
        used = {corners[0], corners[2], corners[3]};
    else
        used = corners;
    p.setBrush(ACCENT);
    p.setPen(Qt::NoPen);
    for (const QPointF& c : used)
        p.drawEllipse(c, 3.5, 3.5);
    return image;
}

// Handles the names that no other drawing claims. After the known ones it falls through to the
// crossed dashed square, so a new fixed name without a branch of its own gets that picture and no
// error.
QImage colourPicture(const QString& name)
{
    if (name == QLatin1String(rip::ResourceLiteral::IMG_COLOR_CMYK)) {
        QImage image = canvas(64, 16);
        QPainter p(&image);
        const QColor inks[] = {QColor(0, 174, 239), QColor(236, 0, 140), QColor(255, 242, 0), QColor(35, 31, 32)};
        for (int i = 0; i < 4; ++i)
            p.fillRect(i * 16, 0, 16, 16, inks[i]);
        return image;
    }
    if (name.startsWith("Gray")) {
        // The fifth letter names the ink: C, M or Y, with black for the rest. The picture is a
        // ramp from white to the full ink.
        const QChar ink = name.at(4);
        const QColor full = ink == 'C' ? QColor(0, 174, 239) : ink == 'M' ? QColor(236, 0, 140)
                          : ink == 'Y' ? QColor(255, 242, 0) : QColor(35, 31, 32);
        QImage image = canvas(64, 16);
        QPainter p(&image);
        QLinearGradient ramp(0, 0, 64, 0);
        ramp.setColorAt(0, Qt::white);
        ramp.setColorAt(1, full);
        p.fillRect(image.rect(), ramp);
        p.setPen(QPen(INK, 1));
        // A one-pixel outline of an integer rectangle is drawn at x + width, so 63 and 15 keep it
        // inside the 64 x 16 image.
        p.drawRect(0, 0, 63, 15);
        return image;
    }
    if (name == QLatin1String(rip::ResourceLiteral::IMG_DIV_LINE)) {
        QImage image = canvas(64, 16);
        QPainter p(&image);
        p.setPen(QPen(ACCENT, 2, Qt::DashLine));
        p.drawLine(0, 8, 64, 8);
        return image;
    }
    if (name == QLatin1String(rip::ResourceLiteral::IMG_EDGE_IMAGE)) {
        QImage image = canvas(48, 48);
        QPainter p(&image);
        p.fillRect(8, 8, 32, 32, BED);
        p.setPen(QPen(ACCENT, 3));
        p.drawRect(8, 8, 32, 32);
        return image;
    }
    // OmitRect
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setPen(QPen(INK, 1, Qt::DashLine));
    p.drawRect(4, 4, 24, 24);
    p.drawLine(4, 4, 28, 28);
    return image;
}

QImage signPicture(const QString& name)
{
    QImage image = canvas(24, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(INK, 2));
    // The plus and the two double arrows are matched by their exact names; other names that arrive
    // here get a single arrow to the right.
    if (name == QLatin1String(rip::ResourceLiteral::IMG_PLUS)) {
        p.drawLine(12, 5, 12, 19);
        p.drawLine(5, 12, 19, 12);
    } else if (name == QLatin1String(rip::ResourceLiteral::IMG_HORISONTAL_ARROW)) {
        arrow(p, {3, 12}, {21, 12}, 6, true);
    } else if (name == QLatin1String(rip::ResourceLiteral::IMG_VERTICAL_ARROW)) {
        arrow(p, {12, 3}, {12, 21}, 6, true);
    } else {
        arrow(p, {3, 12}, {21, 12}, 6);
    }
    return image;
}

QImage fixedPicture(const QString& name)
{
    // A selected twin is recognised by a name ending in "Sel.png". The paneling, sign and colour
    // drawings take no such flag.
    const bool selected = name.contains(QRegularExpression(QStringLiteral("_?Sel\\.png$")));
    if (name.startsWith("LedArea") || name.startsWith("LedOrg") || name.startsWith("PrintArea"))
        return areaPicture(name, selected);
    if (name.startsWith("Overlap"))
        return overlapPicture(name, selected);
    if (name.startsWith("Paneling"))
        return panelingPicture(name);
    if (name.startsWith("PrintOrder"))
        return printOrderPicture(name, selected);
    if (name.startsWith("DetectMark") || name.startsWith("RegisterMark"))
        return markPicture(name, selected);
    if (name.startsWith("Search_Position"))
        return searchPicture(name, selected);
    // The prefixes are tested before this looser search, so a name with a known prefix keeps its
    // own drawing even if it contains "Arrow".
    if (name.contains("Arrow") || name == QLatin1String(rip::ResourceLiteral::IMG_PLUS))
        return signPicture(name);
    return colourPicture(name);
}

// A picture with a title on a plain ground: logos, start-up and version pictures.
QImage titled(int w, int h, const QString& title, const QString& small)
{
    QImage image = canvas(w, h, false, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, h);
    band.setColorAt(0, QColor(24, 70, 120));
    band.setColorAt(1, QColor(40, 120, 190));
    p.fillRect(image.rect(), band);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qMax(10, h / 4));
    p.setFont(font);
    p.setPen(Qt::white);
    // Without a small line the title is centred in the whole picture, otherwise in the upper two
    // thirds.
    p.drawText(QRect(0, 0, w, small.isEmpty() ? h : h * 2 / 3), Qt::AlignCenter, title);
    if (!small.isEmpty()) {
        font.setBold(false);
        font.setPixelSize(qMax(9, h / 12));
        p.setFont(font);
        p.drawText(QRect(0, h * 2 / 3 - 4, w, h / 3), Qt::AlignCenter, small);
    }
    return image;
}

// A round icon with a letter.
QImage icon(int size, const QString& letter, const QColor& colour)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    // The corner radius and the letter grow with the size: at 32 the radius is 6.4 and the letter
    // 19 pixels high.
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(size * 3 / 5);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, letter);
    return image;
}

// A wide-format printer seen from the front: flat for flatbed models.
QImage printer(int w, int h, bool flatbed, const QString& title)
{
    QImage image = canvas(w, h, false, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a sheet 160 wide and 120 high, and the width alone sets the
    // scale. The height should keep the ratio of 4 to 3, as 32 x 24 does with a scale of 0.2, or
    // the lower part is cut off or leaves a gap.
    const double s = w / 160.0;
    p.setPen(QPen(INK, 1.5 * s));
    p.setBrush(QColor(228, 232, 236));
    if (flatbed) {
        p.drawRect(QRectF(12 * s, 60 * s, 136 * s, 24 * s));
        p.setBrush(BED);
        p.drawRect(QRectF(20 * s, 50 * s, 120 * s, 10 * s));
        p.drawLine(QPointF(24 * s, 84 * s), QPointF(24 * s, 100 * s));
        p.drawLine(QPointF(136 * s, 84 * s), QPointF(136 * s, 100 * s));
    } else {
        p.drawRoundedRect(QRectF(10 * s, 30 * s, 140 * s, 34 * s), 6 * s, 6 * s);
        p.setBrush(ACCENT);
        p.drawRect(QRectF(30 * s, 64 * s, 100 * s, 14 * s));
        p.drawLine(QPointF(20 * s, 64 * s), QPointF(20 * s, 100 * s));
        p.drawLine(QPointF(140 * s, 64 * s), QPointF(140 * s, 100 * s));
    }
    // The icons pass an empty title; at their scale the text would be 2 pixels high.
    if (!title.isEmpty()) {
        QFont font = p.font();
        font.setPixelSize(int(12 * s));
        p.setFont(font);
        p.setPen(INK);
        p.drawText(QRectF(0, 100 * s, w, 18 * s), Qt::AlignCenter, title);
    }
    return image;
}

bool write(const QString& folder, const QString& name, const QImage& image)
{
    // Pictures are PNG; a ".jpg" name is a JPEG where this Qt writes one.
    QByteArray format = "png";
    if (name.endsWith(QLatin1String(".jpg")) && QImageWriter::supportedImageFormats().contains("jpeg"))
        format = "jpeg";
    // The format is given explicitly, so the suffix does not decide it: names ending in ".gif"
    // receive PNG data, and so do ".jpg" names when there is no JPEG writer.
    QImageWriter writer(QDir(folder).filePath(name), format);
    if (format == "jpeg") {
        writer.setQuality(90);
        // JPEG has no alpha channel, so the picture is converted to a format without one.
        if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(writer.errorString()));
            return false;
        }
        return true;
    }
    if (!writer.write(image)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// One row of the model table. The codes stay text because leading zeros are part of the file
// names.
struct Model {
    QString code;
    QString sub;
    QString name;
    bool flatbed;
};

QList<Model> readModels(const QString& path)
{
    QFile file(path);
    QList<Model> models;
    if (!file.open(QIODevice::ReadOnly))
        return models;
    const QString text = QString::fromUtf8(file.readAll());
    // The space after the table name keeps out tables whose names merely begin the same way. The
    // first such statement is read, up to the next semicolon.
    const int start = text.indexOf(QLatin1String("INSERT INTO Printer "));
    const int end = text.indexOf(QLatin1Char(';'), start);
    if (start < 0 || end < 0)
        return models;
    // Matches the start of a row: four digits, two digits, a quoted name and one digit, where 1
    // means flatbed. A row of ('0123', '01', 'Name', 1 gives code 0123 and sub 01. Rows of another
    // shape are passed over without a message.
    static const QRegularExpression row(QStringLiteral("\\('(\\d{4})', '(\\d{2})', '([^']*)', (\\d)"));
    for (auto it = row.globalMatch(text.mid(start, end - start)); it.hasNext();) {
        const auto m = it.next();
        models.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4) == QLatin1String("1")});
    }
    return models;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object, which reads it when it picks its platform; the tool then
    // runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tovra_pictures <output folder> <model table>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QList<Model> models = readModels(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(folder) || models.isEmpty()) {
        std::fprintf(stderr, "no output folder or no models\n");
        return 1;
    }
    bool ok = true;
    for (const char* name : rip::ResourceLiteral::FIXED_PICTURES)
        ok = write(folder, QString::fromLatin1(name), fixedPicture(QString::fromLatin1(name))) && ok;

    // The named pictures of this installation: vendor, product and edition.
    const QString vendor = QStringLiteral("Zorvik");
    const QString product = QStringLiteral("Quillon");
    const QString edition = product + QStringLiteral(" Pro");
    ok = write(folder, vendor + QStringLiteral("Logo.png"), titled(160, 40, vendor, QString())) && ok;
    ok = write(folder, vendor + QStringLiteral("Icon.png"), icon(32, vendor.left(1), QColor(24, 70, 120))) && ok;
    ok = write(folder, product + QStringLiteral(" Icon.png"), icon(64, product.left(1), ACCENT)) && ok;
    ok = write(folder, edition + QStringLiteral("Startup.gif"), titled(480, 280, edition, QStringLiteral("RIP workstation"))) && ok;
    ok = write(folder, edition + QStringLiteral("Version.gif"), titled(360, 120, edition, vendor)) && ok;
    for (const Model& m : models) {
        // Code 1234 with sub 01 gives Model123401.jpg, and the icon uses the same digits. Two rows
        // with the same pair would write the same file, and the later one would remain.
        ok = write(folder, QStringLiteral("Model%1%2.jpg").arg(m.code, m.sub), printer(160, 120, m.flatbed, m.name)) && ok;
        ok = write(folder, QStringLiteral("ModelIcon%1%2.png").arg(m.code, m.sub), printer(32, 24, m.flatbed, QString())) && ok;
    }
    return ok ? 0 : 1;
}
