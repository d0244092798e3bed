#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace cmn {

// The operator's message texts by message key, as foundation code reaches them. The application
// installs its message bundle at start-up (cmn::Installed<IfMessageText>); without one every key
// reads as the key itself and no key counts as defined.
class IfMessageText
{
public:
    virtual ~IfMessageText() = default;

    // The text of the key.
    virtual QString getString(const QString& key) = 0;
    // The text of the key as a message-format pattern filled with one argument.
    virtual QString getFormatString(const QString& key, const QVariant& arg) = 0;
    // Whether the bundle holds the key.
    virtual bool isDefined(const QString& key) = 0;

    // The installed texts, else the default above.
    static std::shared_ptr<IfMessageText> getTexts();
};

} // namespace cmn
