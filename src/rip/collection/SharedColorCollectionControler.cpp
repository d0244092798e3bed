/*
 * Lists the collection folder by file extension and enters the names with the shared prefix into
 * the table, leaving the objects to be made on request.
 */
#include "rip/collection/SharedColorCollectionControler.h"

#include "cmn/io/ExtensionFilenameFilter.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropColorCollection.h"

#include <QMutexLocker>

namespace rip {

std::unique_ptr<SharedColorCollectionControler> SharedColorCollectionControler::newInstance()
{
    std::unique_ptr<SharedColorCollectionControler> controler(new SharedColorCollectionControler());
    controler->init();
    return controler;
}

bool SharedColorCollectionControler::_listupProperties()
{
    const std::optional<QStringList> files = FileOperation::getFilteredList(
        i_sDirProp, cmn::ExtensionFilenameFilter(QString::fromLatin1(AbTextProperty::FILE_EXTENSION)),
        SimpleExceptionHandler::getInstance());
    if (!files)
        return false;
    QMutexLocker lock(&i_lock);
    i_propCol_m.clear();
    for (const QString& file : *files) {
        // Cut at the last dot, so further dots stay in the name: "ColorCollection_a.b.x" gives
        // "ColorCollection_a.b".
        const QString name = file.left(file.lastIndexOf(u'.'));
        // The prefix must match in case, but the table ignores case: of two names differing only
        // in case, the first is kept.
        if (name.startsWith(QString::fromLatin1(SHARED_NAME), Qt::CaseSensitive))
            i_propCol_m.emplace(name, nullptr);
    }
    return true;
}

} // namespace rip
