#include "rip/localize/MnemonicLocalizer.h"

#include "rip/exception/SimpleExceptionHandler.h"

#include <stdexcept>
#include <QRecursiveMutex>

#include <memory>

namespace rip {

namespace {
QRecursiveMutex c_lock;
std::unique_ptr<MnemonicLocalizer> c_snglThis;
} // namespace

MnemonicLocalizer& MnemonicLocalizer::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new MnemonicLocalizer());
    return *c_snglThis;
}

void MnemonicLocalizer::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

MnemonicLocalizer::MnemonicLocalizer() : AbStrLocalizer(QString::fromLatin1(MY_NAME))
{

}

std::optional<qint32> MnemonicLocalizer::getMnemonic(const QString& key) const
{
    const QString text = getString(key);
    if (text.isEmpty())
        return std::nullopt;
    if (text.size() == 1)
        return qint32(text.at(0).unicode());
    if (text.size() == 2 || text.size() == 4) {
        bool ok = false;
        const qint32 value = text.toInt(&ok, 16);
        if (ok && !text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('-')))
            return value;
        try {
            throw std::invalid_argument(
                QStringLiteral("For input string: \"%1\"").arg(text).toStdString());
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace rip
