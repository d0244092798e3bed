/*
 * Shows the colour under inspection as text, channel values and a swatch, with no way to edit it.
 * It has two entries: one takes a pixel with its colour space, the other a source colour made of
 * an optional spot and packed KCMY. Both end in the same few helpers, which find widgets by name
 * in the component map. The CMYK and RGB value panels occupy the same place in the grid, so each
 * path shows one and hides the other, and clearing hides both.
 */
#include "rip/editor/color/replace/MultiColorInfoPanel.h"

#include "cmn/widgets/WidgetLayout.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
#include "rip/ui/ComponentFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace rip {

namespace {

using T = ReplaceTexts;
using P = MultiColorInfoPanel;

// In these tables each row pairs a caption label with its value label. Creation, layout and
// display all walk them, so a new row needs no further layout code.
const char* const CMYK_ROWS[][2] = {{P::LBL_INPUT_C, P::LBL_VALUE_C}, {P::LBL_INPUT_M, P::LBL_VALUE_M},
                                    {P::LBL_INPUT_Y, P::LBL_VALUE_Y}, {P::LBL_INPUT_K, P::LBL_VALUE_K}};
const char* const RGB_ROWS[][2] = {{P::LBL_INPUT_R, P::LBL_VALUE_R}, {P::LBL_INPUT_G, P::LBL_VALUE_G},
                                   {P::LBL_INPUT_B, P::LBL_VALUE_B}};
const char* const HEADINGS[][2] = {{P::LBL_IMAGE, P::LBL_IMAGE_VALUE}, {P::LBL_COLOR_MODE, P::LBL_COLOR_MODE_VALUE},
                                   {P::LBL_COLOR_NAME, P::LBL_COLOR_NAME_VALUE}};

// The shift is done unsigned because a packed value with a high top byte is negative as qint32.
// With 0xFF000000 and shift 24 the result is 255.
int channel(qint32 packed, int shift) { return int((quint32(packed) >> shift) & 0xFFu); }

} // namespace

// The unit and mode texts are fetched once here and reused at each display.
MultiColorInfoPanel::MultiColorInfoPanel(AbMultiColorReplacePanel* owner, const QString& name)
    : AbMappablePanel(name), i_mdtrRep(owner), i_sUnit(T::literal(LITERAL_UNIT_PER)),
      i_sVector(T::literal(LITERAL_VECTOR)), i_sRaster(T::literal(LITERAL_RASTER)), i_sGray(T::literal(LITERAL_MODE_GRAY)),
      i_sRgb(T::literal(LITERAL_MODE_RGB)), i_sCmyk(T::literal(LITERAL_MODE_CMYK))
{
}

void MultiColorInfoPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    for (const auto& row : HEADINGS) {
        i_mprCmp.addComponent(labels.create(T::L(row[0])));
        i_mprCmp.addComponent(labels.create(T::L(row[1])));
    }
    i_mprCmp.addComponent(labels.create(T::L(LBL_INPUT_COLOR)));
    auto* swatch = new QFrame(this);
    swatch->setObjectName(T::L(PNL_INPUT_COLOR));
    swatch->setFrameShape(QFrame::Box);
    swatch->setLineWidth(1);
    swatch->setFixedSize(35, 20);
    // A plain child widget does not paint its own background; without this the palette colour set
    // by _setSwatch would not show.
    swatch->setAutoFillBackground(true);
    i_mprCmp.addComponent(swatch);
    for (const auto& row : CMYK_ROWS) {
        i_mprCmp.addComponent(labels.create(T::L(row[0])));
        i_mprCmp.addComponent(labels.create(T::L(row[1]), Qt::AlignRight | Qt::AlignVCenter));
    }
    for (const auto& row : RGB_ROWS) {
        i_mprCmp.addComponent(labels.create(T::L(row[0])));
        i_mprCmp.addComponent(labels.create(T::L(row[1]), Qt::AlignRight | Qt::AlignVCenter));
    }
}

void MultiColorInfoPanel::_layoutComponents()
{
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QGroupBox* box = T::titledBox("pl_______", BORDER_INPUT, this);
    outer->addWidget(box);
    auto* grid = new QGridLayout(box);
    cmn::WidgetLayout::tightBox(grid);
    // The row counter stands at 3 after the three headings. The swatch caption then takes row 3,
    // the swatch row 4, and the value panels span both beside them; row 5 absorbs spare height.
    int r = 0;
    for (const auto& row : HEADINGS) {
        grid->addWidget(i_mprCmp.getComponent(T::L(row[0])), r, 0);
        grid->addWidget(i_mprCmp.getComponent(T::L(row[1])), r, 1, 1, 2);
        ++r;
    }
    grid->addWidget(i_mprCmp.getComponent(T::L(LBL_INPUT_COLOR)), r, 0);
    grid->addWidget(i_mprCmp.getComponent(T::L(PNL_INPUT_COLOR)), r + 1, 0, Qt::AlignLeft | Qt::AlignTop);
    // Both calls put their panel into the same cells, hidden at first, and register it so that the
    // display methods can find it by name.
    const auto valuePanel = [&](const char* name, const auto& rows) {
        auto* panel = new QWidget(box);
        panel->setObjectName(T::L(name));
        auto* g = new QGridLayout(panel);
        g->setContentsMargins(0, 0, 0, 0);
        int i = 0;
        for (const auto& row : rows) {
            g->addWidget(i_mprCmp.getComponent(T::L(row[0])), i, 0);
            g->addWidget(i_mprCmp.getComponent(T::L(row[1])), i, 1);
            ++i;
        }
        i_mprCmp.addComponent(panel);
        grid->addWidget(panel, r, 1, 2, 1, Qt::AlignTop);
        panel->setVisible(false);
    };
    valuePanel(PNL_INPUT_CMYK, CMYK_ROWS);
    valuePanel(PNL_INPUT_RGB, RGB_ROWS);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(r + 2, 1);
    // Must come after both value panels are registered, since clearing looks them up by name
    // without a null check.
    _clearDisplay();
}

void MultiColorInfoPanel::_setText(const char* name, const QString& text)
{
    if (auto* label = T::get<QLabel>(i_mprCmp, T::L(name)))
        label->setText(text);
}

void MultiColorInfoPanel::_setSwatch(qint32 rgb)
{
    QWidget* swatch = i_mprCmp.getComponent(T::L(PNL_INPUT_COLOR));
    QPalette palette = swatch->palette();
    // Only the low 24 bits are used, so whatever stands in the top byte has no effect on the
    // swatch.
    palette.setColor(QPalette::Window, QColor::fromRgb(QRgb(rgb & 0xFFFFFF)));
    swatch->setPalette(palette);
}

// Reads back the palette role that _setSwatch writes, so the answer is the colour last shown,
// white after a clear.
QColor MultiColorInfoPanel::getSwatch() const
{
    return i_mprCmp.getComponent(T::L(PNL_INPUT_COLOR))->palette().color(QPalette::Window);
}

void MultiColorInfoPanel::_showCmyk(qint32 kcmy)
{
    // The rows run C, M, Y, K while the packed value holds K in the top byte, then C, M and Y. For
    // 0x80FF4000 this gives C 255, M 64, Y 0 and K 128, each then turned into a percentage.
    const int shifts[] = {16, 8, 0, 24};
    for (int i = 0; i < 4; ++i)
        _setText(CMYK_ROWS[i][1], QString::number(T::toPercent(channel(kcmy, shifts[i]))) + i_sUnit);
    // The set of inks has no screen colour of its own, so the swatch is converted from the packed
    // value.
    _setSwatch(BmfUtil::KcmyToRgb(kcmy));
    i_mprCmp.getComponent(T::L(PNL_INPUT_RGB))->setVisible(false);
    i_mprCmp.getComponent(T::L(PNL_INPUT_CMYK))->setVisible(true);
}

void MultiColorInfoPanel::forceDispPixelInfo(bool vector, qint32 colorSpace, qint32 kcmy, qint32 rgb, const QString& name)
{
    // This colour space is taken as "nothing to show" and empties the panel, whatever the other
    // arguments hold.
    if (colorSpace == BmfUtil::DEVICE_SPACE) {
        _clearDisplay();
        return;
    }
    _setText(LBL_IMAGE_VALUE, vector ? i_sVector : i_sRaster);
    QString mode("");
    if (colorSpace == BmfUtil::DEVICE_GRAY)
        mode = i_sGray;
    else if (colorSpace == BmfUtil::DEVICE_RGB)
        mode = i_sRgb;
    else if (colorSpace == BmfUtil::DEVICE_CMYK)
        mode = i_sCmyk;
    _setText(LBL_COLOR_MODE_VALUE, mode);
    _setText(LBL_COLOR_NAME_VALUE, name.isNull() ? QString("") : name);
    // RGB channels appear as plain numbers from 0 to 255, without the percent unit used for inks.
    // For 0x336699 the labels read 51, 102 and 153.
    if (colorSpace == BmfUtil::DEVICE_RGB) {
        i_mprCmp.getComponent(T::L(PNL_INPUT_CMYK))->setVisible(false);
        i_mprCmp.getComponent(T::L(PNL_INPUT_RGB))->setVisible(true);
        _setSwatch(rgb);
        _setText(LBL_VALUE_R, QString::number(channel(rgb, 16)));
        _setText(LBL_VALUE_G, QString::number(channel(rgb, 8)));
        _setText(LBL_VALUE_B, QString::number(channel(rgb, 0)));
    } else if (colorSpace == BmfUtil::DEVICE_GRAY || colorSpace == BmfUtil::DEVICE_CMYK) {
        // Grey has no panel of its own: it is shown as ink amounts from kcmy, and the rgb argument
        // goes unused.
        _showCmyk(kcmy);
    } else {
        i_mprCmp.getComponent(T::L(PNL_INPUT_RGB))->setVisible(false);
        i_mprCmp.getComponent(T::L(PNL_INPUT_CMYK))->setVisible(true);
    }
}

void MultiColorInfoPanel::forceDispSetupInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
{
    // The packed colour is required: a spot without one clears the panel instead of showing just
    // its name.
    if (!kcmy) {
        _clearDisplay();
        return;
    }
    // A source colour of the table does not say whether it came from vector or raster data or in
    // which mode, so those texts are blanked to remove what an earlier pixel left.
    _setText(LBL_IMAGE_VALUE, QString(""));
    _setText(LBL_COLOR_MODE_VALUE, QString(""));
    // A spot index missing from the map gives an empty name.
    _setText(LBL_COLOR_NAME_VALUE, spot ? i_sSpot_m.value(*spot, QString("")) : QString(""));
    _showCmyk(*kcmy);
}

void MultiColorInfoPanel::_clearDisplay()
{
    for (const auto& row : HEADINGS)
        _setText(row[1], QString(""));
    // The swatch frame stays visible and turns white; only the value panels are hidden. Their
    // labels keep old numbers, which the display methods overwrite when they next show a colour of
    // that kind.
    _setSwatch(BmfUtil::RGB_WHITE);
    i_mprCmp.getComponent(T::L(PNL_INPUT_CMYK))->setVisible(false);
    i_mprCmp.getComponent(T::L(PNL_INPUT_RGB))->setVisible(false);
}

} // namespace rip
