#include "rip/editor/image/label/LabelPrintPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfLabelPrintMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>

namespace rip {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// The label box and the ten items: the job value each edits and its report.
struct Item
{
    const char* name;
    XmlEdit::OptBool (XmlEdit::*get)() const;
    void (XmlEdit::*set)(const XmlEdit::OptBool&);
    void (IfLabelPrintMediator::*report)();
};

const Item ITEMS[] = {
    {LabelPrintPanel::CHK_LABEL_PRINT, &XmlEdit::getLabelPrint, &XmlEdit::setLabelPrint, &IfLabelPrintMediator::reportChangeLabelPrint},
    {LabelPrintPanel::CHK_PRINT_DATE, &XmlEdit::getPrintDate, &XmlEdit::setPrintDate, &IfLabelPrintMediator::reportChangePrintDate},
    {LabelPrintPanel::CHK_FILE_NAME, &XmlEdit::getPrintFileName, &XmlEdit::setPrintFileName, &IfLabelPrintMediator::reportChangeFileName},
    {LabelPrintPanel::CHK_IMAGE_EDIT, &XmlEdit::getImageEditParm, &XmlEdit::setImageEditParm, &IfLabelPrintMediator::reportChangeImageEdit},
    {LabelPrintPanel::CHK_PRINT_MODE, &XmlEdit::getPrintMode, &XmlEdit::setPrintMode, &IfLabelPrintMediator::reportChangePrintMode},
    {LabelPrintPanel::CHK_DEVICE_ADJUST, &XmlEdit::getDeviceAdjustParm, &XmlEdit::setDeviceAdjustParm,
     &IfLabelPrintMediator::reportChangeDeviceAdjust},
    {LabelPrintPanel::CHK_COLOR_MATCHING, &XmlEdit::getColorMatchingParm, &XmlEdit::setColorMatchingParm,
     &IfLabelPrintMediator::reportChangeColorMatching},
    {LabelPrintPanel::CHK_COLOR_ADJUST, &XmlEdit::getColorAdjustName, &XmlEdit::setColorAdjustName,
     &IfLabelPrintMediator::reportChangeColorAdjust},
    {LabelPrintPanel::CHK_COLOR_REPLACE, &XmlEdit::getColorReplaceName, &XmlEdit::setColorReplaceName,
     &IfLabelPrintMediator::reportChangeColorReplace},
    {LabelPrintPanel::CHK_SPECIAL_COLOR, &XmlEdit::getSpecialColorName, &XmlEdit::setSpecialColorName,
     &IfLabelPrintMediator::reportChangeSpecialColor},
    {LabelPrintPanel::CHK_RECITAL, &XmlEdit::getRemark, &XmlEdit::setRemark, &IfLabelPrintMediator::reportChangeRemark},
};

constexpr int SIZE_ROWS = 3;

} // namespace

LabelPrintPanel::LabelPrintPanel(IfLabelPrintMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrLabelPrint(mediator)
    , i_staImageEdit(state)
{
}

int LabelPrintPanel::sizeEntry(std::optional<double> sizeMm)
{
    for (int entry = 0; entry < int(std::size(SIZES_MM)); ++entry)
        if (sizeMm == SIZES_MM[entry])
            return entry;
    return -1;
}

double LabelPrintPanel::sizeOfEntry(int entry)
{
    return entry >= 0 && entry < int(std::size(SIZES_MM)) ? SIZES_MM[entry] : SIZES_MM[0];
}

QString LabelPrintPanel::cutRemark(const QString& text)
{
    return text.size() > REMARK_LIMIT ? text.left(REMARK_LIMIT) : text;
}

void LabelPrintPanel::_createComponents()
{
    for (const Item& item : ITEMS) {
        i_chkItems.append(CheckBoxFactory::getInstance().create(latin(item.name), this));
        i_mprCmp.addComponent(i_chkItems.last());
    }
    i_mprCmp.addComponent(LabelFactory::getInstance().create(latin(LBL_LABEL_SIZE)));
    const LiteralLocalizer& literal = LiteralLocalizer::getInstance();
    i_cmbSize = ComboBoxFactory::getInstance().create(
        latin(CMB_LABEL_SIZE), this, SIZE_ROWS,
        {literal.getString(latin(SIZE_LARGE)), literal.getString(latin(SIZE_MIDDLE)), literal.getString(latin(SIZE_SMALL))}, -1);
    i_mprCmp.addComponent(i_cmbSize);
    i_txtRemark = TextAreaFactory::getInstance().create(latin(TXT_INF), this, 8, 16);
    QPalette palette = i_txtRemark->palette();
    palette.setColor(QPalette::Base, BK_COLOR_TEXT_AREA);
    i_txtRemark->setPalette(palette);
    i_txtRemark->setFrameShape(QFrame::StyledPanel);
    i_txtRemark->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    i_txtRemark->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    i_txtRemark->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    i_mprCmp.addComponent(i_txtRemark);
}

void LabelPrintPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_chkItems[0], 0, 0, 1, 2);
    grid->addWidget(i_mprCmp.getComponent(latin(LBL_LABEL_SIZE)), 1, 0);
    grid->addWidget(i_cmbSize, 1, 1);
    for (int i = 1; i < i_chkItems.size(); ++i)
        grid->addWidget(i_chkItems[i], 1 + i, 0, 1, 2);
    grid->addWidget(i_txtRemark, 1 + int(i_chkItems.size()), 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

void LabelPrintPanel::forceSetTarget(const image_panels::Job& one)
{
    i_strctEditJob = one;
}

void LabelPrintPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == QLatin1String(TXT_INF)) {
        _updateRemark();
        return;
    }
    if (!i_strctEditJob)
        return;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    if (name == QLatin1String(CMB_LABEL_SIZE)) {
        edit.setLabelSize(sizeOfEntry(i_cmbSize->currentIndex()));
        if (i_mdtrLabelPrint != nullptr)
            i_mdtrLabelPrint->reportChangeLabelSize();
    } else {
        for (int i = 0; i < i_chkItems.size(); ++i) {
            if (name != QLatin1String(ITEMS[i].name))
                continue;
            // Written and reported even when unchanged: the tab recounts the label lines.
            (edit.*ITEMS[i].set)(i_chkItems[i]->isChecked());
            if (i_mdtrLabelPrint != nullptr)
                (i_mdtrLabelPrint->*ITEMS[i].report)();
        }
    }
    _setEnabled();
}

void LabelPrintPanel::_updateRemark()
{
    const QString text = i_txtRemark->toPlainText();
    const QString kept = cutRemark(text);
    if (kept != text)
        i_txtRemark->setPlainText(kept);
    if (i_strctEditJob)
        i_strctEditJob->getEditParam()->setRecital(kept);
}

void LabelPrintPanel::forceDisp()
{
    for (cmn::StoppableCheckBox* box : i_chkItems)
        box->stopListener();
    i_cmbSize->stopListener();
    if (i_strctEditJob) {
        const XmlEdit& edit = *i_strctEditJob->getEditParam();
        for (int i = 0; i < i_chkItems.size(); ++i)
            i_chkItems[i]->setChecked((edit.*ITEMS[i].get)().value_or(false));
        i_cmbSize->setCurrentIndex(sizeEntry(edit.getLabelSize()));
        i_txtRemark->setPlainText(edit.getRecital());
    } else {
        for (cmn::StoppableCheckBox* box : i_chkItems)
            box->setChecked(false);
        i_txtRemark->clear();
    }
    for (cmn::StoppableCheckBox* box : i_chkItems)
        box->startListener();
    i_cmbSize->startListener();
    _setEnabled();
}

void LabelPrintPanel::_setEnabled()
{
    const bool usable = i_strctEditJob && i_staImageEdit.i_iEditMode != ImageEditState::EDIT_PANEL;
    if (!usable) {
        // Shown off, the job's own value untouched.
        i_chkItems[0]->stopListener();
        i_chkItems[0]->setChecked(false);
        i_chkItems[0]->startListener();
    }
    i_chkItems[0]->setEnabled(usable);
    const bool items = usable && i_strctEditJob->getEditParam()->getLabelPrint().value_or(false);
    i_mprCmp.getComponent(latin(LBL_LABEL_SIZE))->setEnabled(items);
    i_cmbSize->setEnabled(items);
    for (int i = 1; i < i_chkItems.size(); ++i)
        i_chkItems[i]->setEnabled(items);
}

} // namespace rip
