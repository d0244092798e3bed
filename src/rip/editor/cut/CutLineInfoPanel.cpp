/*
 * Shows one spot colour as its name, a swatch and its ink percentages. Two maps keyed by spot
 * number, one of names and one of packed KCMY values, hold what can be shown. forceSetCutLineInfo
 * fills them and forceCutLineDataClear empties them, both without touching the widgets, so
 * forceDispSetupInfo must be called afterwards for the box to change. The two getters read back
 * from the widgets what is displayed, not from the maps.
 */
#include "rip/editor/cut/CutLineInfoPanel.h"

#include "rip/bmf/BmfUtil.h"
#include "rip/editor/cut/CutWidgets.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/ui/ComponentFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rip {

using cutui::at;
using cutui::L;

CutLineInfoPanel::CutLineInfoPanel(CutLineGroup* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCut(mediator)
    , i_sUnit(LiteralLocalizer::getInstance().getString(L(LTR_UNIT)))
{
    build();
    // Needs the widgets, so it comes after build(); the box starts in its state without a colour.
    forceDispSetupInfo(std::nullopt);
}

void CutLineInfoPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    for (const char* name : {LBL_NAME, LBL_NAME_VALUE, LBL_INPUT, LBL_C, LBL_M, LBL_Y, LBL_K, LBL_R, LBL_G, LBL_B})
        i_mprCmp.addComponent(labels.create(L(name)));
    for (const char* name : {VAL_C, VAL_M, VAL_Y, VAL_K, VAL_R, VAL_G, VAL_B}) {
        QLabel* value = labels.create(L(name), Qt::AlignRight | Qt::AlignVCenter);
        // Room for "100%" whatever is shown first.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
        i_mprCmp.addComponent(value);
    }
    for (const char* name : {PNL_SWATCH, PNL_CMYK, PNL_RGB}) {
        auto* panel = new QFrame();
        panel->setObjectName(L(name));
        i_mprCmp.addComponent(panel);
    }
    at<QFrame>(i_mprCmp, PNL_SWATCH)->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this a child frame does not paint its palette's window colour, and the swatch
    // colours set later would not show.
    at<QFrame>(i_mprCmp, PNL_SWATCH)->setAutoFillBackground(true);
    at<QFrame>(i_mprCmp, PNL_SWATCH)->setMinimumSize(40, 40);
}

void CutLineInfoPanel::_layoutComponents()
{
    auto w = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    QFrame* frame = cutui::titledFrame(this, BORDER_INFO);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(w(LBL_NAME), 0, 0);
    grid->addWidget(w(LBL_NAME_VALUE), 0, 1, 1, 2);
    grid->addWidget(w(LBL_INPUT), 1, 0, Qt::AlignTop);
    grid->addWidget(w(PNL_SWATCH), 1, 1, Qt::AlignTop);
    auto rows = [&w](const char* panel, std::initializer_list<std::pair<const char*, const char*>> pairs) {
        auto* g = new QGridLayout(w(panel));
        g->setContentsMargins(2, 2, 2, 2);
        int r = 0;
        for (const auto& [label, value] : pairs) {
            g->addWidget(w(label), r, 0);
            g->addWidget(w(value), r++, 1);
        }
    };
    rows(PNL_CMYK, {{LBL_C, VAL_C}, {LBL_M, VAL_M}, {LBL_Y, VAL_Y}, {LBL_K, VAL_K}});
    rows(PNL_RGB, {{LBL_R, VAL_R}, {LBL_G, VAL_G}, {LBL_B, VAL_B}});
    grid->addWidget(w(PNL_CMYK), 1, 2, Qt::AlignTop);
    // Shares its grid cell with the CMYK panel, so at most one of the two may be visible;
    // forceDispSetupInfo hides this one on every call.
    grid->addWidget(w(PNL_RGB), 1, 2, Qt::AlignTop);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(3, 1);
}

void CutLineInfoPanel::forceSetCutLineInfo(const CutLineRules::Names& names, const CutLineRules::Values& values)
{
    i_sSpot_m = names;
    i_vlSpot_m = values;
}

void CutLineInfoPanel::forceDispSetupInfo(std::optional<qint32> spot)
{
    auto* swatch = at<QFrame>(i_mprCmp, PNL_SWATCH);
    auto setSwatch = [swatch](const QColor& color) {
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, color);
        swatch->setPalette(palette);
    };
    i_mprCmp.getComponent(L(PNL_RGB))->hide();
    // No selection and a spot without a value end the same way: empty name, neutral swatch, no
    // percentages.
    if (!spot || !i_vlSpot_m.contains(*spot)) {
        at<QLabel>(i_mprCmp, LBL_NAME_VALUE)->setText(QString());
        setSwatch(COLOR_NEUTRAL);
        i_mprCmp.getComponent(L(PNL_CMYK))->hide();
        return;
    }
    const qint32 kcmy = i_vlSpot_m.value(*spot);
    at<QLabel>(i_mprCmp, LBL_NAME_VALUE)->setText(i_sSpot_m.value(*spot));
    setSwatch(QColor::fromRgb(QRgb(BmfUtil::KcmyToRgb(kcmy) & 0xFFFFFF)));
    i_mprCmp.getComponent(L(PNL_CMYK))->show();
    // The percentages are packed like the colour itself, one byte each with black on top, then
    // cyan, magenta and yellow. For example 0x64320A00 shows cyan 50, magenta 10, yellow 0 and
    // black 100.
    const qint32 per = BmfUtil::KcmyToPer(kcmy);
    auto text = [this](qint32 v) { return QString::number(v) + i_sUnit; };
    at<QLabel>(i_mprCmp, VAL_C)->setText(text((per >> 16) & 0xFF));
    at<QLabel>(i_mprCmp, VAL_M)->setText(text((per >> 8) & 0xFF));
    at<QLabel>(i_mprCmp, VAL_Y)->setText(text(per & 0xFF));
    at<QLabel>(i_mprCmp, VAL_K)->setText(text((per >> 24) & 0xFF));
}

void CutLineInfoPanel::forceCutLineDataClear()
{
    i_sSpot_m.clear();
    i_vlSpot_m.clear();
}

QStringList CutLineInfoPanel::getShownPercentages() const
{
    // isHidden() tells whether the panel itself was hidden, so the answer is also right while the
    // whole page is not on the screen; isVisible() would be false then.
    if (i_mprCmp.getComponent(L(PNL_CMYK))->isHidden())
        return {};
    QStringList texts;
    for (const char* name : {VAL_C, VAL_M, VAL_Y, VAL_K})
        texts << at<QLabel>(i_mprCmp, name)->text();
    return texts;
}

QColor CutLineInfoPanel::getSwatchColor() const
{
    return at<QFrame>(i_mprCmp, PNL_SWATCH)->palette().color(QPalette::Window);
}

} // namespace rip
