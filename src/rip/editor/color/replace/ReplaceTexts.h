#pragma once

#include "rip/action/ComponentMapper.h"

#include <QString>

#include <memory>

class QGroupBox;

class QWidget;

namespace rip {

class PropColorReplace;

// Small helpers the replacement editors share: texts, titled boxes and the percent form of
// ink amounts.
class ReplaceTexts final {
public:
    ReplaceTexts() = delete;

    static QString L(const char* s) { return QString::fromLatin1(s); }
    // A mapped component of a widget class without its own meta-object.
    template <class W>
    static W* get(const ComponentMapper& map, const QString& name)
    {
        return dynamic_cast<W*>(map.getComponent(name));
    }
    // The localised literal text of a key.
    static QString literal(const char* key);
    // A box with the component name, titled with the literal text of titleKey.
    static QGroupBox* titledBox(const char* name, const char* titleKey, QWidget* parent);
    // "{prefix}i{code, at least three digits}{index}": the names of per-ink components.
    static QString inkComponentName(const char* prefix, qint32 code, int index);
    // An amount 0..255 shown as a percentage: round(v x 100 / 255).
    static qint32 toPercent(qint32 amount) { return (amount * 100 + 127) / 255; }
    // A percentage stored as an amount: round(p x 255 / 100), half up.
    static qint32 toAmount(qint32 percent) { return (percent * 255 + 50) / 100; }
    // The set's "ReplaceMode"; -1 without a set.
    static qint32 replaceMode(const std::shared_ptr<PropColorReplace>& set);
};

} // namespace rip
