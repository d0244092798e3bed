#include "rip/printer/media/Media010501.h"

#include "cmn/widgets/TextField.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

namespace {

QLineEdit* readOnlyRight(const char* name)
{
    cmn::TextField* field = TextFieldFactory::getInstance().create(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    return field;
}

} // namespace

void Media010501::_createComponents()
{
    AbMediaPanel::_createComponents();
    i_mprCmp.addComponent(LabelFactory::getInstance().create(QString::fromLatin1(LBL_THICK)));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(QString::fromLatin1(LBL_RSDL)));
    i_txtThick = readOnlyRight(TXT_THICK);
    i_txtResidual = readOnlyRight(TXT_RSDL);
    i_mprCmp.addComponent(i_txtThick);
    i_mprCmp.addComponent(i_txtResidual);
}

void Media010501::_layoutComponents()
{
    AbMediaPanel::_layoutComponents();
    i_grid->addWidget(i_mprCmp.getComponent(QString::fromLatin1(LBL_THICK)), i_nRow, 0);
    i_grid->addWidget(i_txtThick, i_nRow++, 1);
    i_grid->addWidget(i_mprCmp.getComponent(QString::fromLatin1(LBL_RSDL)), i_nRow, 0);
    i_grid->addWidget(i_txtResidual, i_nRow++, 1);
}

void Media010501::_disp(const AbPrnStat* status)
{
    AbMediaPanel::_disp(status);
    if (status == nullptr || !status->isStatusReady())
        return;
    i_txtThick->setText(status->getThicknessString());
    i_txtResidual->setText(status->getResidualString());
}

} // namespace rip
