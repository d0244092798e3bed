#include "cmn/util/IndexedTextItems.h"

namespace cmn {

QString IndexedTextItems::getText(int index) const
{
    return getProperty(QString::number(index));
}

void IndexedTextItems::setText(int index, const QString& text)
{
    setProperty(QString::number(index), text);
}

} // namespace cmn
