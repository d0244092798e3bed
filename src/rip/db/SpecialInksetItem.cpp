#include "rip/db/SpecialInksetItem.h"

namespace rip {

SpecialInksetItem::SpecialInksetItem(qint32 code, const QString& name, QList<std::shared_ptr<cmn::NameItem>> inks)
    : cmn::NameItem(code, name), i_itmInk_a(std::move(inks))
{}

} // namespace rip
