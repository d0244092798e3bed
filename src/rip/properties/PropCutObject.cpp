/*
 * Stores a set of colour names as indexed text rows under a count key and rebuilds the set from
 * those rows at each read.
 */
#include "rip/properties/PropCutObject.h"

#include "rip/properties/IndexedRows.h"

namespace rip {

PropCutObject::PropCutObject()
{
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
    i_sHeader = QString::fromLatin1(HEADER);
    i_sMyFullPath = _envFilePath(QString::fromLatin1(MY_FILE_NAME));
}

void PropCutObject::_initInstance()
{
    _initProperty();
}

void PropCutObject::_setDefaults()
{
    AbTextProperty::_setDefaults();
    _setIfAbsent(CUT_COLOR_NAME_COUNT, qint32(0));
}

PropCutObject::Names PropCutObject::getCutColorName() const
{
    Names names;
    for (const QString& name : IndexedRows::read(*this, CUT_COLOR_NAME_COUNT, CUT_COLOR_NAME)) {
        // Drops null strings only; an empty but non-null name is kept.
        if (!name.isNull())
            names.insert(name);
    }
    return names;
}

void PropCutObject::setCutColorName(const Names& names)
{
    // std::set yields sorted, unique names, so equal sets give equal rows.
    IndexedRows::write(*this, CUT_COLOR_NAME_COUNT, CUT_COLOR_NAME, QStringList(names.begin(), names.end()));
}

} // namespace rip
