/*
 * Fixes the shared settings dialog to MODE_PROP and builds the question put before changed values
 * are taken. The question sits in a static function so that PrinterEnvDialog, which is no subclass
 * of this one, can ask it too.
 */
#include "tovra/env/model/PrinterPropertyDialog.h"

#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"

namespace tovra {

PrinterPropertyDialog::PrinterPropertyDialog(QWidget* owner, std::shared_ptr<rip::PrinterEnv> printer)
    : AbPrinterSettingDialog(owner, std::move(printer), MODE_PROP)
{
}

int PrinterPropertyDialog::askChange(QWidget* dialog, const QString& printerName)
{
    const rip::MsgLocalizer& texts = rip::MsgLocalizer::getInstance();
    return rip::MsgIssue::infoYesNo(dialog,
                                    rip::MsgIssue::concat(texts.getFormatString(QString::fromLatin1(MSG_CHANGE), printerName),
                                                          texts.getString(QString::fromLatin1(MSG_CONFIRM_OK))));
}

// Passes the answer through unchanged; 0 means yes to the base class.
int PrinterPropertyDialog::_showRegisterConfirmDialog(const QString& printerName)
{
    return askChange(this, printerName);
}

} // namespace tovra
