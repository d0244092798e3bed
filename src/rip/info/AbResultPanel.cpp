#include "rip/info/AbResultPanel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlRip.h"
#include "rip/stat/AppStat.h"
#include "rip/unit/UnitUtil.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

AbResultPanel::AbResultPanel(const QString& name, std::shared_ptr<AbPropModel> model, int method)
    : AbPropertyInfoPanel(name, std::move(model))
    , i_idxMethod(method)
{}

bool AbResultPanel::_isCutting() const
{
    return i_propModel && i_propModel->getBoolean(L(AbPropModel::F_CUTTING));
}

bool AbResultPanel::_isCpsiColor() const
{
    return i_idxMethod == 0 && AppStat::getInstance().getCore() == 0;
}

bool AbResultPanel::_isSupportInkUsed() const
{
    return i_propModel && i_propModel->getBoolean(L(AbPropModel::F_INK_USED));
}

bool AbResultPanel::_isExistInkUsed() const
{
    return !i_vlInk_m.isEmpty();
}

QString AbResultPanel::_getInkLabelDesc(int code) const
{
    return cmn::MessageFormat::format(L(PTN_LBL_INK), code);
}

QString AbResultPanel::_getInkTextDesc(int code) const
{
    return cmn::MessageFormat::format(L(PTN_TXT_INK), code);
}

void AbResultPanel::_createComponents()
{
    _createTitleComponent();
    _addLabel(L(LBL_INK));
    _addLabel(L(LBL_INK_TOTAL));
    _addTextField(L(TXT_INK_TOTAL));
    for (const char* name : {LBL_TIMES, LBL_RIP_TIME, LBL_EDIT_TIME, LBL_PRINT_TIME, LBL_RIP_PRINT_TIME, LBL_CUT_TIME,
                             LBL_SIZES, LBL_EDITED_SIZE, LBL_DATA_SIZES, LBL_CMYK_SIZE, LBL_PRINT_SIZE, LBL_CUT_SIZE})
        _addLabel(L(name));
    for (const char* name : {TXT_RIP_TIME, TXT_EDIT_TIME, TXT_PRINT_TIME, TXT_RIP_PRINT_TIME, TXT_CUT_TIME,
                             TXT_EDITED_SIZE, TXT_CMYK_SIZE, TXT_PRINT_SIZE, TXT_CUT_SIZE})
        _addTextField(L(name));
}

void AbResultPanel::_createInkComponents()
{
    for (auto it = i_vlInk_m.cbegin(); it != i_vlInk_m.cend(); ++it) {
        const QString labelName = _getInkLabelDesc(it.key());
        if (i_mprCmp.getComponent(labelName) != nullptr)
            continue;
        _addLabel(labelName)->setText(ColorLiteral::getColorName(it.key()));
        _addTextField(_getInkTextDesc(it.key()));
    }
}

void AbResultPanel::_layoutComponents()
{
    // Laid out anew when the inks are known: the old grid goes, the components stay.
    delete layout();
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (QWidget* component = i_mprCmp.getComponent(name))
            component->hide();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    int row = 0;
    const auto add = [&](const char* label, const char* value, int indent) {
        _showRow(*grid, row++, L(label), value ? L(value) : QString(), indent);
    };

    if (i_idxMethod != 2) {
        _layoutTitleComponent(*grid, row);
        ++row;
    }
    if (_isSupportInkUsed() && _isExistInkUsed()) {
        add(LBL_INK, nullptr, 0);
        for (auto it = i_vlInk_m.cbegin(); it != i_vlInk_m.cend(); ++it)
            _showRow(*grid, row++, _getInkLabelDesc(it.key()), _getInkTextDesc(it.key()), INDENT);
        add(LBL_INK_TOTAL, TXT_INK_TOTAL, INDENT);
    }
    add(LBL_TIMES, nullptr, 0);
    add(LBL_RIP_TIME, TXT_RIP_TIME, INDENT);
    if (_isCpsiColor())
        add(LBL_EDIT_TIME, TXT_EDIT_TIME, INDENT);
    add(LBL_PRINT_TIME, TXT_PRINT_TIME, INDENT);
    add(LBL_RIP_PRINT_TIME, TXT_RIP_PRINT_TIME, INDENT);
    if (_isCutting())
        add(LBL_CUT_TIME, TXT_CUT_TIME, INDENT);
    add(LBL_SIZES, nullptr, 0);
    if (i_idxMethod == 0)
        add(LBL_EDITED_SIZE, TXT_EDITED_SIZE, INDENT);
    add(LBL_DATA_SIZES, nullptr, INDENT);
    if (_isCpsiColor())
        add(LBL_CMYK_SIZE, TXT_CMYK_SIZE, INDENT2);
    add(LBL_PRINT_SIZE, TXT_PRINT_SIZE, INDENT2);
    if (_isCutting())
        add(LBL_CUT_SIZE, TXT_CUT_SIZE, INDENT2);
}

void AbResultPanel::_showRow(QGridLayout& grid, int row, const QString& label, const QString& value, int indent)
{
    QWidget* labelWidget = i_mprCmp.getComponent(label);
    QWidget* valueWidget = value.isEmpty() ? nullptr : i_mprCmp.getComponent(value);
    _addRow(grid, row, labelWidget, valueWidget, indent);
    labelWidget->show();
    if (valueWidget)
        valueWidget->show();
}

void AbResultPanel::forceSetProperty(std::shared_ptr<XmlEdit> edit)
{
    i_prmEdit = std::move(edit);
}

void AbResultPanel::forceSetProperty(std::shared_ptr<XmlPrint> print)
{
    i_prmPrint = std::move(print);
}

void AbResultPanel::forceSetProperty(std::shared_ptr<XmlRip> rip)
{
    i_infRip = std::move(rip);
}

void AbResultPanel::forceSetProperty(std::shared_ptr<XmlLayout> layout)
{
    i_prmLayout = std::move(layout);
}

void AbResultPanel::forceDisp()
{
    if (i_infRip)
        _dispProperty();
    else
        _clear();
}

void AbResultPanel::_setText(const QString& name, const QString& text)
{
    if (auto* field = i_mprCmp.get<QLineEdit>(name))
        field->setText(text);
}

QString AbResultPanel::getDurationText(const std::optional<qint64>& millis)
{
    return millis.value_or(0) == 0 ? QString() : UnitUtil::getTimeString(millis);
}

QString AbResultPanel::getSizeText(const std::optional<qint64>& bytes)
{
    return bytes.value_or(0) == 0 ? QString() : UnitUtil::getFileSizeString(double(*bytes));
}

void AbResultPanel::_dispProperty()
{
    _dispTitle();
    const XmlRip::InkMapRef inks = i_infRip->getInkUsed();
    i_vlInk_m = inks ? *inks : XmlRip::InkMap();
    if (_isSupportInkUsed() && _isExistInkUsed()) {
        _createInkComponents();
        _layoutComponents();
        _dispInkUsed();
    }
    _setText(L(TXT_RIP_TIME), getDurationText(i_infRip->getTimeRIP()));
    _setText(L(TXT_EDIT_TIME), getDurationText(i_infRip->getTimeEdtSep()));
    _setText(L(TXT_RIP_PRINT_TIME), getDurationText(i_infRip->getTimeRIPnPrn()));
    _dispCmdPrnTime();
    _dispCutTime();

    const XmlRip::SizeRef edited = i_infRip->getEditedSize();
    _setText(L(TXT_EDITED_SIZE),
             edited && edited->width() != 0 && edited->height() != 0
                 ? cmn::MessageFormat::format(L(PTN_EDITED_SIZE), edited->width(), edited->height(),
                                              LiteralLocalizer::getInstance().getString(L(KEY_DOTS)))
                 : QString());
    _setText(L(TXT_CMYK_SIZE), getSizeText(i_infRip->getCmykFileSize()));
    _setText(L(TXT_PRINT_SIZE), getSizeText(i_infRip->getBinaryFileSize()));
    _setText(L(TXT_CUT_SIZE), getSizeText(i_infRip->getCutFileSize()));
}

void AbResultPanel::_dispInkAmounts(double factor)
{
    qint64 total = 0;
    for (auto it = i_vlInk_m.cbegin(); it != i_vlInk_m.cend(); ++it) {
        const auto shown = qint64(factor * it.value());
        total += shown;
        _setText(_getInkTextDesc(it.key()), UnitUtil::getInkUsedString(shown));
    }
    _setText(L(TXT_INK_TOTAL), UnitUtil::getInkUsedString(total));
}

} // namespace rip
