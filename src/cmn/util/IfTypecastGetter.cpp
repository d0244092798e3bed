#include "cmn/util/IfTypecastGetter.h"

namespace cmn {

TypecastException::TypecastException(const QString& text) : std::runtime_error(text.toStdString())
{
}

QString TypecastException::text() const
{
    return QString::fromStdString(what());
}

} // namespace cmn
