/*
 * Builds the register mark controls, fills them from the first selected job and writes a change
 * made in them to all selected jobs. forceSetTarget only stores the selection; forceDisp then
 * shows it with the listeners stopped, so that filling the controls does not count as an edit. An
 * edit enters through update, is stored by _writeAll and is reported to the mediator only if some
 * job's value changed. A redisplay and a click on a shape both end in _setEnabled.
 */
#include "rip/editor/image/mark/ImgRegisterMarkPanel.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfClImgMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/paneling/PanelSupport.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace rip {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

ImgRegisterMarkPanel::ImgRegisterMarkPanel(IfClImgMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrImg(mediator)
    , i_staImageEdit(state)
{
}

void ImgRegisterMarkPanel::_createComponents()
{
    using R = ResourceLiteral;
    LabelFactory& labels = LabelFactory::getInstance();
    i_mprCmp.addComponent(labels.create(latin(LBL_SHAPE)));
    // The dummy shares the group with the visible buttons: checking it clears them, which an
    // exclusive group does not otherwise allow from code. The name and icon lists run in parallel,
    // with an empty icon for the dummy.
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create(
        {latin(RDO_MARK_DUMMY), latin(RDO_MARK_OFF), latin(RDO_MARK_OUTSSIDE), latin(RDO_MARK_INSIDE)}, this,
        {QIcon(), resourceIcon(R::IMG_REG_MARK_OFF), resourceIcon(R::IMG_REG_MARK_OUTSIDE), resourceIcon(R::IMG_REG_MARK_INSIDE)},
        {QIcon(), resourceIcon(R::IMG_REG_MARK_OFF_SEL), resourceIcon(R::IMG_REG_MARK_OUTSIDE_SEL),
         resourceIcon(R::IMG_REG_MARK_INSIDE_SEL)});
    i_rdoDummy = dynamic_cast<cmn::StoppableRadioButton*>(group->button(0));
    i_mprCmp.addComponent(i_rdoDummy);
    // Starts at 1 to leave out the dummy, so an index in i_rdoShape is the stored shape number:
    // button 1 (off) is shape 0, button 3 (inside) is shape 2.
    for (int i = 1; i < group->buttons().size(); ++i) {
        i_rdoShape.append(dynamic_cast<cmn::StoppableRadioButton*>(group->button(i)));
        i_mprCmp.addComponent(i_rdoShape.last());
    }
    LengthSpinnerExPanelFactory& lengths = LengthSpinnerExPanelFactory::getInstance();
    i_mprCmp.addComponent(labels.create(latin(LBL_SIZE)));
    i_spnSize = lengths.create(latin(SPI_SIZE), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_mprCmp.addComponent(i_spnSize);
    i_mprCmp.addComponent(labels.create(latin(LBL_WIDTH)));
    i_spnWidth = lengths.create(latin(SPI_WIDTH), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_mprCmp.addComponent(i_spnWidth);
    // Same order as the shape buttons, because _setEnabled picks the picture by shape number.
    const std::pair<const char*, const char*> pictures[] = {{LBL_MARK_OFF, R::IMG_REG_MARK_OFF_IMAGE},
                                                            {LBL_MARK_OUTSSIDE, R::IMG_REG_MARK_OUTSIDE_IMAGE},
                                                            {LBL_MARK_INSIDE, R::IMG_REG_MARK_INSIDE_IMAGE}};
    for (const auto& [label, picture] : pictures) {
        QLabel* illustration = labels.create(latin(label), resourceIcon(picture));
        // The picture alone says it.
        illustration->setText(QString());
        i_lblShape.append(illustration);
        i_mprCmp.addComponent(illustration);
    }
}

void ImgRegisterMarkPanel::_layoutComponents()
{
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(latin(name)); };
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(at(LBL_SHAPE), 0, 0, 1, 2);
    auto* shapes = new QHBoxLayout();
    for (cmn::StoppableRadioButton* button : i_rdoShape)
        shapes->addWidget(button);
    shapes->addStretch(1);
    grid->addLayout(shapes, 1, 0, 1, 2);
    grid->addWidget(at(LBL_SIZE), 2, 0);
    grid->addWidget(i_spnSize, 2, 1);
    grid->addWidget(at(LBL_WIDTH), 3, 0);
    grid->addWidget(i_spnWidth, 3, 1);
    for (QLabel* illustration : i_lblShape)
        grid->addWidget(illustration, 4, 0, 1, 2, Qt::AlignCenter);
    grid->setColumnStretch(1, 1);
    // Not placed in the grid; it is there only for forceDisp to check when no visible shape
    // applies.
    i_rdoDummy->hide();
}

void ImgRegisterMarkPanel::forceSetTarget(const image_panels::Jobs& selected)
{
    i_strctEditJob_l = selected;
}

void ImgRegisterMarkPanel::forceSetSizeLimit(double minimum, double maximum)
{
    setLengthLimit(i_spnSize, minimum, maximum);
}

void ImgRegisterMarkPanel::forceSetLineWidthLimit(double minimum, double maximum)
{
    setLengthLimit(i_spnWidth, minimum, maximum);
}

template <class Get, class Set, class V>
bool ImgRegisterMarkPanel::_writeAll(Get get, Set set, const V& value)
{
    bool changed = false;
    for (const image_panels::Job& job : i_strctEditJob_l) {
        XmlEdit& edit = *job->getEditParam();
        if ((edit.*get)() == value)
            continue;
        (edit.*set)(value);
        changed = true;
    }
    return changed;
}

void ImgRegisterMarkPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || i_strctEditJob_l.isEmpty())
        return;
    const QString name = source->objectName();
    bool changed = false;
    int shape = -1;
    // The index of the button is the value to store: a click on the outside button gives 1. It
    // stays -1 for the spinners.
    for (int i = 0; i < i_rdoShape.size(); ++i)
        if (i_rdoShape[i]->objectName() == name)
            shape = i;
    if (shape >= 0) {
        changed = _writeAll(&XmlEdit::getRegisterMarkShape, &XmlEdit::setRegisterMarkShape, XmlEdit::OptInt(shape));
    } else if (name == QLatin1String(SPI_SIZE)) {
        changed = _writeAll(&XmlEdit::getRegisterMarkSize, &XmlEdit::setRegisterMarkSize, XmlEdit::OptDouble(i_spnSize->getLength()));
    } else if (name == QLatin1String(SPI_WIDTH)) {
        changed = _writeAll(&XmlEdit::getRegisterMarkLineWidth, &XmlEdit::setRegisterMarkLineWidth,
                            XmlEdit::OptDouble(i_spnWidth->getLength()));
    } else {
        return;
    }
    // Reported once, after the whole selection holds the new value, however many jobs changed.
    if (changed && i_mdtrImg != nullptr)
        i_mdtrImg->reportChangeRegisterMark();
    if (shape >= 0)
        _setEnabled();
}

void ImgRegisterMarkPanel::forceDisp()
{
    // Without this pause, setting the controls below could reach update and copy the first job's
    // values to the rest of the selection.
    for (cmn::StoppableRadioButton* button : i_rdoShape)
        button->stopListener();
    i_rdoDummy->stopListener();
    i_spnSize->stopListener();
    i_spnWidth->stopListener();
    if (!i_strctEditJob_l.isEmpty()) {
        const XmlEdit& lead = *i_strctEditJob_l.first()->getEditParam();
        // A missing shape gives -1, and QList::value returns the dummy for an index outside the
        // list, so no visible button stays checked.
        i_rdoShape.value(lead.getRegisterMarkShape().value_or(-1), i_rdoDummy)->setChecked(true);
        // 4.0 and 0.3 are only displayed for a job that stores no value; nothing is written to it
        // here.
        i_spnSize->setLength(lead.getRegisterMarkSize().value_or(4.0));
        i_spnWidth->setLength(lead.getRegisterMarkLineWidth().value_or(0.3));
    } else {
        i_rdoDummy->setChecked(true);
        i_spnSize->setValue(QVariant());
        i_spnWidth->setValue(QVariant());
    }
    for (cmn::StoppableRadioButton* button : i_rdoShape)
        button->startListener();
    i_rdoDummy->startListener();
    i_spnSize->startListener();
    i_spnWidth->startListener();
    _setEnabled();
}

void ImgRegisterMarkPanel::_setEnabled()
{
    const bool off = i_strctEditJob_l.isEmpty() || i_staImageEdit.i_iJobState == ImageEditState::JOB_PAGES
        || i_staImageEdit.i_iEditMode == ImageEditState::EDIT_PANEL;
    // Testing off first keeps first() from running on an empty list. A job without a stored shape
    // counts as 0 here, although forceDisp checks the dummy for it.
    const int shape = off ? 0 : i_strctEditJob_l.first()->getEditParam()->getRegisterMarkShape().value_or(0);
    for (cmn::StoppableRadioButton* button : i_rdoShape)
        button->setEnabled(!off);
    i_spnSize->setEnabled(!off && shape != 0);
    i_spnWidth->setEnabled(!off && shape != 0);
    // Keeps one picture visible for a number that has none: shape 5 shows picture 0.
    const int pictured = shape >= 0 && shape < i_lblShape.size() ? shape : 0;
    for (int i = 0; i < i_lblShape.size(); ++i)
        i_lblShape[i]->setVisible(i == pictured);
}

} // namespace rip
