/*
 * Fixes the shared settings dialog to MODE_NEW and supplies its two gates on OK. The name check
 * comes first, and a refused name produces a warning and false; the yes/no question then puts the
 * printer name into its text.
 */
#include "tovra/env/model/PrinterRegisterDialog.h"

#include "cmn/lang/STRING.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/instance/Controlers.h"
#include "rip/notification/MsgIssue.h"

namespace tovra {

PrinterRegisterDialog::PrinterRegisterDialog(QWidget* owner, std::shared_ptr<rip::PrinterEnv> printer)
    : AbPrinterSettingDialog(owner, std::move(printer), MODE_NEW)
{
}

bool PrinterRegisterDialog::_checkBeforeOk(const QString& printerName)
{
    rip::AbModelControler* models = rip::Controlers::getModelControler();
    cmn::STRING message;
    // On refusal, checkPrinterName leaves the reason in message, which is the text of the warning
    // below.
    if (models != nullptr && models->checkPrinterName(printerName, message))
        return true;
    rip::MsgIssue::warning(this, message.getString());
    return false;
}

int PrinterRegisterDialog::_showRegisterConfirmDialog(const QString& printerName)
{
    return rip::MsgIssue::infoYesNo(
        this, rip::MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(MSG_CONFIRM), printerName));
}

} // namespace tovra
