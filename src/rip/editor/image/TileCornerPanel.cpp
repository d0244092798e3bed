/*
 * Lets the user set the four lengths of the corner marks and paints a diagram of the marks beside
 * the fields. One table ties each field to its getter and setter in the job's edit parameters. A
 * focus event passes through the event filter into a stored focus number, which the next paint
 * reads to choose the red part. A changed length is written to the job first and then reported to
 * the mediator, and forceDisp() brings the values back from the job to the fields.
 */
#include "rip/editor/image/TileCornerPanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TileEntryRules.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace rip {

using K = TilePanelKit;

namespace {

using Getter = XmlEdit::OptDouble (XmlEdit::*)() const;
using Setter = void (XmlEdit::*)(const XmlEdit::OptDouble&);

// In the order of the focus fields 1 to 4.
struct Corner
{
    const char* name;
    Getter get;
    Setter set;
};

// Row i serves i_spn[i] and focus number i + 1, so rows can't be moved without the FOCUS_
// constants: row 2 holds the inner feed length, and FOCUS_FEED_IN is 3.
const Corner CORNERS[] = {
    {TileCornerPanel::SPI_FEED_OUT, &XmlEdit::getTileCornerFeedOut, &XmlEdit::setTileCornerFeedOut},
    {TileCornerPanel::SPI_SCAN_OUT, &XmlEdit::getTileCornerScanOut, &XmlEdit::setTileCornerScanOut},
    {TileCornerPanel::SPI_FEED_IN, &XmlEdit::getTileCornerFeedIn, &XmlEdit::setTileCornerFeedIn},
    {TileCornerPanel::SPI_SCAN_IN, &XmlEdit::getTileCornerScanIn, &XmlEdit::setTileCornerScanIn},
};

// The square of the tile and the parts of its marks.
constexpr int SQ = 15;
constexpr int SQ_SIZE = 40;
constexpr int BAR = 4;
// Equals OUT + IN, 12 beyond the corner and 8 along the edge; the three must be changed together.
constexpr int BAR_LENGTH = 20;
constexpr int OUT = 12;  // how far a mark starts beyond the corner
constexpr int IN = 8;    // how far it reaches along the edge

} // namespace

TileCornerPanel::CornerImagePanel::CornerImagePanel(TileCornerPanel* panel) : i_pnlThis(panel)
{
    setObjectName(K::L(PNL_IMAGE));
    setFixedSize(SIZE, SIZE);
}

void TileCornerPanel::CornerImagePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.fillRect(SQ, SQ, SQ_SIZE, SQ_SIZE, Qt::lightGray);
    p.setPen(Qt::darkGray);
    // An outline drawn with a one-pixel pen comes out a pixel larger than the size given, hence
    // the 1 taken off.
    p.drawRect(SQ, SQ, SQ_SIZE - 1, SQ_SIZE - 1);
    const int focus = i_pnlThis->getFocusField();
    // A span of length n on one axis from a towards the side d (-1 or +1) of it.
    const auto span = [](int a, int d, int n) { return d < 0 ? a - n : a; };
    const int left = SQ, right = SQ + SQ_SIZE, top = SQ, bottom = SQ + SQ_SIZE;
    struct C
    {
        int x, y, dx, dy; // the corner and the outward side on each axis
    };
    for (const C& c : {C{left, top, -1, -1}, C{right, top, +1, -1}, C{left, bottom, -1, +1}, C{right, bottom, +1, +1}}) {
        // The feed bar stands just outside the square's side, from 12 beyond the corner to 8
        // along the edge; the scan bar likewise just outside its top or bottom.
        const int feedX = span(c.x, c.dx, BAR);
        const int scanY = span(c.y, c.dy, BAR);
        // min() finds the upper end on either side, because fillRect takes a start and a positive
        // length. At the top corner, y = 15, it is min(3, 23) = 3 and the bar covers 3 to 23; at
        // the bottom, y = 55, it is min(67, 47) = 47.
        const int feedY = std::min(c.y + c.dy * OUT, c.y - c.dy * IN);
        const int scanX = std::min(c.x + c.dx * OUT, c.x - c.dx * IN);
        p.fillRect(feedX, feedY, BAR, BAR_LENGTH, Qt::blue);
        p.fillRect(scanX, scanY, BAR_LENGTH, BAR, Qt::blue);
        // Outer: the 12 beyond the corner; inner: 12 from 4 beyond the corner inward.
        const int outY = span(c.y, c.dy, OUT);
        // The inner and outer parts share 4 pixels at the corner: at the top the outer one covers
        // y 3 to 15 and the inner one 11 to 23.
        const int inY = std::min(c.y + c.dy * BAR, c.y - c.dy * IN);
        const int outX = span(c.x, c.dx, OUT);
        const int inX = std::min(c.x + c.dx * BAR, c.x - c.dx * IN);
        switch (focus) {
        case FOCUS_FEED_OUT: p.fillRect(feedX, outY, BAR, OUT, Qt::red); break;
        case FOCUS_FEED_IN: p.fillRect(feedX, inY, BAR, OUT, Qt::red); break;
        case FOCUS_SCAN_OUT: p.fillRect(outX, scanY, OUT, BAR, Qt::red); break;
        case FOCUS_SCAN_IN: p.fillRect(inX, scanY, OUT, BAR, Qt::red); break;
        default: break;
        }
    }
}

bool TileCornerPanel::CornerFocusListener::eventFilter(QObject* watched, QEvent* event)
{
    // When the focus moves between two fields, Qt sends the focus-out first, so the reset below
    // does not wipe out the number of the new field.
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 4; ++i)
            if (watched == i_pnlThis->i_spn[i]->getTextField() || watched == i_pnlThis->i_spn[i]->getSpinner())
                i_pnlThis->_setFocusField(i + 1);
    } else if (event->type() == QEvent::FocusOut) {
        i_pnlThis->_setFocusField(FOCUS_NONE);
    }
    // The event is only watched; true would keep it from the spinner or its text field.
    return false;
}

TileCornerPanel::TileCornerPanel(IfTileMediator* mediator, const QString& name)
    : AbMappablePanel(name), i_mdtrTile(mediator)
{}

void TileCornerPanel::_createComponents()
{
    i_lsnrFocus = new CornerFocusListener(this);
    for (int i = 0; i < 4; ++i) {
        i_spn[i] = K::spinner(CORNERS[i].name, this);
        // The spinner takes the focus for its field.
        i_spn[i]->getSpinner()->installEventFilter(i_lsnrFocus);
        i_spn[i]->getTextField()->installEventFilter(i_lsnrFocus);
        i_mprCmp.addComponent(i_spn[i]);
    }
    i_pnlImage = new CornerImagePanel(this);
}

void TileCornerPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_pnlImage, 0, 0, 4, 1, Qt::AlignTop);
    for (int i = 0; i < 4; ++i)
        grid->addWidget(i_spn[i], i, 1);
    grid->setColumnStretch(1, 1);
}

void TileCornerPanel::_setFocusField(int field)
{
    i_iFocus = field;
    i_pnlImage->update();
}

void TileCornerPanel::forceSetCornerLimit(double min, double max)
{
    for (AbLengthSpinnerExPanel* s : i_spn) {
        // Listening is off while the limits change, so that a change they cause is not taken for
        // an entry by the user.
        s->stopListener();
        s->setMinimum(min);
        s->setMaximum(max);
        s->startListener();
    }
}

void TileCornerPanel::forceDisp()
{
    K::guard([this] {
        const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
        // A length missing from the job shows as 0, whereas without a job the fields are emptied.
        for (int i = 0; i < 4; ++i) {
            if (edit)
                K::showLength(i_spn[i], ((*edit).*CORNERS[i].get)().value_or(0.0));
            else
                K::empty(i_spn[i]);
        }
        const bool enabled = edit && TileEntryRules::hasOverlapSide(*edit);
        for (AbLengthSpinnerExPanel* s : i_spn)
            s->setEnabled(enabled);
    });
}

void TileCornerPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        const QString name = source != nullptr ? source->objectName() : QString();
        if (!i_strctEditJob)
            return;
        for (int i = 0; i < 4; ++i) {
            if (name != K::L(CORNERS[i].name))
                continue;
            XmlEdit& edit = *i_strctEditJob->getEditParam();
            const double v = i_spn[i]->getLength();
            // A missing length counts as 0, as in forceDisp(), so a field left at 0 neither writes
            // to the job nor reports a change.
            if ((edit.*CORNERS[i].get)().value_or(0.0) == v)
                return;
            (edit.*CORNERS[i].set)(v);
            if (i_mdtrTile != nullptr)
                i_mdtrTile->reportChangeCorner();
            return;
        }
        AbMappablePanel::update(source, event);
    });
}

} // namespace rip
