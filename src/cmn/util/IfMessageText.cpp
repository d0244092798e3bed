#include "cmn/util/IfMessageText.h"

#include "cmn/lang/Installed.h"

namespace cmn {

namespace {

class KeyTexts final : public IfMessageText
{
public:
    QString getString(const QString& key) override { return key; }
    QString getFormatString(const QString& key, const QVariant&) override { return key; }
    bool isDefined(const QString&) override { return false; }
};

} // namespace

std::shared_ptr<IfMessageText> IfMessageText::getTexts()
{
    if (std::shared_ptr<IfMessageText> texts = Installed<IfMessageText>::get())
        return texts;
    static const std::shared_ptr<IfMessageText> c_keys = std::make_shared<KeyTexts>();
    return c_keys;
}

} // namespace cmn
