#include "rip/properties/AbPropArea.h"

#include "cmn/util/MessageFormat.h"
#include "rip/adjust/AbAdjustControler.h"

#include <QDir>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

AbPropArea::AbPropArea(AbAdjustControler& store, const QString& name, const ModelItem& item, const QString& version)
    : i_ctlrAdj(&store), i_itmModel(item)
{
    i_sHeader = L(HEADER);
    i_sPropVersion = version;
    i_sMyFullPath = cmn::MessageFormat::format(L(FILE_PATTERN), store.getPropertyDir(), QString(QDir::separator()), name,
                                               L(FILE_EXTENSION));
}

AbPropArea::~AbPropArea() = default;

} // namespace rip
