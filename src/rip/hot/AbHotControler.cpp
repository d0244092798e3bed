#include "rip/hot/AbHotControler.h"

namespace rip {

bool AbHotControler::isExistPort(qint32)
{
    return false;
}

std::optional<qint32> AbHotControler::getNewPort()
{
    return std::nullopt;
}

std::optional<qint32> AbHotControler::getNewVxlPort()
{
    return std::nullopt;
}

bool AbHotControler::addFolder(int, qint32, int, const QString&, const QString&)
{
    return false;
}

bool AbHotControler::addShareFolder(qint32, const QString&)
{
    return false;
}

bool AbHotControler::setCondition(qint32, const QString&)
{
    return false;
}

bool AbHotControler::addPrinter(qint32)
{
    return false;
}

bool AbHotControler::removePrinter(qint32)
{
    return false;
}

bool AbHotControler::renamePrinter(qint32, const QString&, const QString&, const QString&)
{
    return false;
}

bool AbHotControler::renameFolder(qint32, const QString&)
{
    return false;
}

bool AbHotControler::removeFiles(qint32)
{
    return false;
}

bool AbHotControler::removeShareFolder(qint32)
{
    return false;
}

bool AbHotControler::removeFolder(qint32)
{
    return false;
}

void AbHotControler::setMessageComponent(QWidget* component)
{
    i_cmpMsg = component;
}

QWidget* AbHotControler::getMessageComponent()
{
    return i_cmpMsg;
}

} // namespace rip
