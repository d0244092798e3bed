#pragma once

#include "cmn/exception/ExceptionUtil.h"
#include "rip/properties/AccessXml.h"

#include <QString>

#include <memory>

namespace rip::dirdocument {

// Loads the document at path (bound to the printer when printerNo > 0) with recovery, retries
// and upgrade; null when nothing can be read. A file holding another document class is a
// program fault.
template <class D>
std::shared_ptr<D> load(const QString& path, int printerNo)
{
    const std::shared_ptr<AbXmlProperty> doc =
        printerNo > 0 ? AccessXml::loadProperty(path, printerNo) : AccessXml::loadProperty(path);
    if (!doc)
        return nullptr;
    std::shared_ptr<D> typed = std::dynamic_pointer_cast<D>(doc);
    if (!typed)
        cmn::ExceptionUtil::bugAbort(QStringLiteral("%1 holds another document class").arg(path));
    return typed;
}

// A new default document of the registered class (bound when printerNo > 0).
template <class D>
std::shared_ptr<D> create(const char* className, int printerNo = 0)
{
    return std::dynamic_pointer_cast<D>(AccessXml::newProperty(QString::fromLatin1(className), printerNo));
}

} // namespace rip::dirdocument
