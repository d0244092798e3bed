#include "rip/localize/ResourceBundle.h"

#include "rip/localize/MissingResourceException.h"

namespace rip {

QString ResourceBundle::getString(const QString& key) const
{
    for (const ResourceBundle* b = this; b != nullptr; b = b->i_parent.get()) {
        const QString text = b->handleGetObject(key);
        if (!text.isNull())
            return text;
    }
    throw MissingResourceException(getBaseName(), key);
}

bool ResourceBundle::containsKey(const QString& key) const
{
    for (const ResourceBundle* b = this; b != nullptr; b = b->i_parent.get()) {
        if (!b->handleGetObject(key).isNull())
            return true;
    }
    return false;
}

} // namespace rip
