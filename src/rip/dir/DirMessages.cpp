/*
 * Turns a message key into localized text and shows it on the main window's message target. The
 * showing functions build their text with text() and differ in the MsgIssue call they end in;
 * advice() has no argument to format.
 */
#include "rip/dir/DirMessages.h"

#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"

namespace rip::dirmessages {

QString text(const char* key)
{
    return MsgLocalizer::getInstance().getString(QString::fromLatin1(key));
}

QString text(const char* key, const QString& argument)
{
    return MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(key), argument);
}

void quietInfo(const char* key, const QString& argument)
{
    MsgIssue::quietInfo(MainWindow::getMessageTarget(), text(key, argument));
}

void warning(const char* key, const QString& argument)
{
    MsgIssue::warning(MainWindow::getMessageTarget(), text(key, argument));
}

void advice(const char* key)
{
    MsgIssue::advice(MainWindow::getMessageTarget(), text(key));
}

} // namespace rip::dirmessages
