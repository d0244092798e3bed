#include "rip/editor/image/ImageEditJobMapper.h"

namespace rip {

void ImageEditJobMapper::clearSelected()
{
    i_bSelected_m.clear();
}

bool ImageEditJobMapper::getSelected(const QString& key) const
{
    return i_bSelected_m.value(key, false);
}

void ImageEditJobMapper::setSelected(const QString& key)
{
    setSelected(key, !getSelected(key));
}

void ImageEditJobMapper::setSelected(const QString& key, bool selected)
{
    if (selected)
        i_bSelected_m.insert(key, true);
    else
        i_bSelected_m.remove(key);
}

QStringList ImageEditJobMapper::getSelectedKeyIterator() const
{
    return i_bSelected_m.keys();
}

} // namespace rip
