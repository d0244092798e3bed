/*
 * Turns the bundle text of an action key into a character code, choosing the reading by the length
 * of the text. The shared instance is created on first request and dropped on disposal under the
 * same lock, after which earlier references are invalid.
 */
#include "rip/localize/MnemonicLocalizer.h"

#include "rip/logging/IfExceptionHandlers.h"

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
    // A single digit is taken as a character too: "5" gives 53, not 5.
    if (text.size() == 1)
        return qint32(text.at(0).unicode());
    if (text.size() == 2 || text.size() == 4) {
        // Hexadecimal digits only: no sign, blank or "0x" prefix, which the number reader
        // would otherwise accept.
        bool hex = true;
        for (const QChar c : text)
            hex = hex && ((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                      || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                      || (c >= QLatin1Char('A') && c <= QLatin1Char('F')));
        bool ok = false;
        // "53" gives 83, the code of "S", and so does "0053".
        const qint32 value = hex ? text.toInt(&ok, 16) : 0;
        if (ok)
            return value;
        // Thrown and caught on the spot because the handler works on the exception currently being
        // handled.
        try {
            throw std::invalid_argument(
                QStringLiteral("For input string: \"%1\"").arg(text).toStdString());
        } catch (...) {
            IfExceptionHandlers::simple().handleCurrentException();
        }
        return std::nullopt;
    }
    // A key absent from the bundle ends here as well, since its undefined-key text is longer than
    // four characters.
    return std::nullopt;
}

} // namespace rip
