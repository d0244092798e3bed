/*
 * Numbers the tiles of a job's division on the preview. Each paint reads the division afresh from
 * the edit parameters, takes each tile's number from TileDivision::tileNumber and hands the
 * converted tile rectangle to _drawSelectionNo. That method relies on the font and baseline
 * paint() has set just before.
 */
#include "rip/editor/image/preview/PainterTileSelNo.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/preview/JobDrawer.h"
#include "rip/editor/image/preview/TileDivision.h"
#include "rip/viewer/StrategicViewer.h"

#include <QFontMetrics>
#include <QPainter>

namespace rip {

void PainterTileSelNo::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_bTileSelNoDrawing)
        return;
    i_fntInd = QFont(QString::fromLatin1(FONT_NAME_SEL), FONT_PT_SEL);
    i_fntInd.setStyleHint(QFont::Monospace);
    g.setFont(i_fntInd);
    const QFontMetrics metrics = g.fontMetrics();
    i_dotIndBaseline = metrics.leading() + metrics.ascent();
    const TileDivision d = TileDivision::of(*i_strctEditJob->getEditParam());
    JobDrawer::setPaintMode(g);
    g.setRenderHint(QPainter::Antialiasing, false);
    for (int j = 0; j < d.feedCount; ++j)
        for (int i = 0; i < d.scanCount; ++i) {
            const int n = TileDivision::tileNumber(d.printOrder, i, j, d.scanCount, d.feedCount, d.printTiles);
            // With the specified print order, a tile absent from the print list gets 0 and stays
            // unmarked.
            if (n <= 0)
                continue;
            const cmn::RectDouble r = viewer->convRectToDot(d.tileRect(i, j));
            _drawSelectionNo(g, n, QRectF(r.getX(), r.getY(), r.getWidth(), r.getHeight()));
        }
}

void PainterTileSelNo::_drawSelectionNo(QPainter& g, int number, const QRectF& rect)
{
    const QString text = QString::number(number);
    const int t = g.fontMetrics().horizontalAdvance(text);
    const int bw = t + 2;
    const int bh = i_dotIndBaseline + 3;
    // The one-dot pen makes the outlined box a dot wider and higher than bw x bh, hence t + 3 and
    // baseline + 4. With a text width of 20 and a baseline of 17, the box is 22 x 20 and the tile
    // must measure at least 23 x 21.
    if (rect.width() < t + 3 || rect.height() < i_dotIndBaseline + 4)
        return;
    const int x = int(rect.x() + rect.width() / 2 - bw / 2);
    const int y = int(rect.y() + rect.height() / 2 - bh / 2);
    const QRect box(x - 1, y - 1, bw, bh);
    g.fillRect(box, Qt::white);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(box);
    g.drawText(x, y + i_dotIndBaseline, text);
}

} // namespace rip
