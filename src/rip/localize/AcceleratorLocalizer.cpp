/*
 * Reads the bundle text of an action key as a single key stroke, turning the blank-separated form
 * into the plus-separated one before QKeySequence parses it. The shared instance is created on
 * first request under a lock. Disposing it leaves earlier references dangling, and the next
 * request builds a new one.
 */
#include "rip/localize/AcceleratorLocalizer.h"

#include <QStringList>
#include <QRecursiveMutex>

#include <memory>

namespace rip {

namespace {
QRecursiveMutex c_lock;
std::unique_ptr<AcceleratorLocalizer> c_snglThis;
} // namespace

AcceleratorLocalizer& AcceleratorLocalizer::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new AcceleratorLocalizer());
    return *c_snglThis;
}

void AcceleratorLocalizer::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

AcceleratorLocalizer::AcceleratorLocalizer() : AbStrLocalizer(QString::fromLatin1(MY_NAME))
{

}

std::optional<QKeySequence> AcceleratorLocalizer::getKeyStroke(const QString& key) const
{
    QString text = getString(key).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A text that already has a plus is parsed as it stands. "ctrl shift O" is split into three
    // parts and rejoined as "Ctrl+Shift+O".
    if (!text.contains(QLatin1Char('+')) && text.contains(QLatin1Char(' '))) {
        QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString& p : parts) {
            const QString lower = p.toLower();
            if (lower == QLatin1String("ctrl") || lower == QLatin1String("control"))
                p = QStringLiteral("Ctrl");
            else if (lower == QLatin1String("shift"))
                p = QStringLiteral("Shift");
            else if (lower == QLatin1String("alt"))
                p = QStringLiteral("Alt");
            else if (lower == QLatin1String("meta"))
                p = QStringLiteral("Meta");
        }
        text = parts.join(QLatin1Char('+'));
    }
    const QKeySequence seq = QKeySequence::fromString(text, QKeySequence::PortableText);
    // A chord such as "Ctrl+K, Ctrl+C" counts two strokes and is refused, as is a name Qt doesn't
    // know.
    if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown || seq[0].key() == 0)
        return std::nullopt;
    return seq;
}

} // namespace rip
