/*
 * Shows the colour matching settings of an edit document as rows of label and value. One table,
 * ROWS, drives both the creation of the components and their layout, and the display step fills
 * the same fields by name, so a renamed field must change in the table and in the display code.
 * forceSetProperty only stores the document; forceDisp has to follow it before new values appear.
 */
#include "rip/info/MatchingInfoPanel.h"

#include "rip/properties/XmlEdit.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

// The matching rows of illustrations or images: mode, intent and the kept K, C, M, Y fields.
struct MatchingGroup
{
    const char* mode;
    const char* intent;
    const char* keep[4];
};
// Same order as MatchingGroup::keep (K, C, M, Y), which is not the order of the bit values: 1, 8,
// 4, 2.
constexpr int KEEP_BITS[4] = {MatchingInfoPanel::SAVE_K, MatchingInfoPanel::SAVE_C, MatchingInfoPanel::SAVE_M,
                              MatchingInfoPanel::SAVE_Y};
const MatchingGroup ILLUST{"xf____ill", "xf____itl", {"xf____kil", "xf____cil", "xf____mil", "xf____yil"}};
const MatchingGroup IMAGE{"xf____img", "xf____itm", {"xf____kim", "xf____cim", "xf____mim", "xf____yim"}};

// Label and field of every row, top to bottom; a heading has no field.
const char* const ROWS[][2] = {
    {"lb___p101", "xf____mch"}, {"lb___p103", "xf____ill"}, {"lbl__p137", "xf____itl"}, {"lbl__p130", "xf____kil"},
    {"lbl__p131", "xf____cil"}, {"lbl__p132", "xf____mil"}, {"lbl__p133", "xf____yil"}, {"lb___p104", "xf____img"},
    {"lbm__p137", "xf____itm"}, {"lbm__p130", "xf____kim"}, {"lbm__p131", "xf____cim"}, {"lbm__p132", "xf____mim"},
    {"lbm__p133", "xf____yim"}, {"lb___c200", nullptr},     {"lb___c180", "xf____rgb"}, {"lb___c181", "xf____cmy"},
};
} // namespace

MatchingInfoPanel::MatchingInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
{
    build();
}

void MatchingInfoPanel::forceSetProperty(std::shared_ptr<XmlEdit> document)
{
    i_prmEdit = std::move(document);
}

void MatchingInfoPanel::forceDisp()
{
    // _dispProperty dereferences the document without a test, so this condition must stay tied to
    // the pointer.
    _dispOrClear(i_prmEdit != nullptr);
}

void MatchingInfoPanel::_createComponents()
{
    for (const auto& row : ROWS) {
        _createLabel(L(row[0]));
        if (row[1])
            _createText(L(row[1]));
    }
}

void MatchingInfoPanel::_layoutComponents()
{
    QList<InfoRow> rows;
    for (const auto& row : ROWS)
        rows.append(InfoRow{row[0], row[1]});
    _layoutRows(rows);
}

void MatchingInfoPanel::_dispProperty()
{
    const XmlEdit& edit = *i_prmEdit;
    _setText("xf____mch", _lit(edit.getColorMaching().value_or(false) ? "v008" : "v009"));

    const auto showGroup = [this](const MatchingGroup& g, std::optional<qint32> mode, std::optional<qint32> intent,
                                  std::optional<qint32> keep) {
        if (mode == 1)
            _setText(g.mode, _lit("p112"));
        else if (mode == 2)
            _setText(g.mode, _lit("p120"));
        // Intent and kept colours belong to mode 2 alone; they are blanked otherwise so that
        // nothing of an earlier document stays in them.
        if (mode != 2) {
            _setText(g.intent, QString());
            for (const char* field : g.keep)
                _setText(field, QString());
            return;
        }
        // Intents count from 1, so intent 1 takes the first key and intent 4 the last.
        static const char* const INTENTS[] = {"p121", "p122", "p123", "p124"};
        if (intent && *intent >= 1 && *intent <= 4)
            _setText(g.intent, _lit(INTENTS[*intent - 1]));
        // A missing value counts as 0 and shows all four as off; 9 (1 + 8) shows K and C on, M and
        // Y off.
        for (int i = 0; i < 4; ++i)
            _setText(g.keep[i], _onOff((keep.value_or(0) & KEEP_BITS[i]) != 0));
    };
    showGroup(ILLUST, edit.getIllustMatching(), edit.getIllustIntent(), edit.getIllustSaveColor());
    showGroup(IMAGE, edit.getImageMatching(), edit.getImageIntent(), edit.getImageSaveColor());

    // A profile name appears only while its matching is on; a missing flag counts as off.
    _setText("xf____rgb", edit.getRgbMatching().value_or(false) ? edit.getRgbProfileName() : _lit("v003"));
    _setText("xf____cmy", edit.getCmykMatching().value_or(false) ? edit.getCmykProfileName() : _lit("v003"));
}

} // namespace rip
