#pragma once

#include <QString>

#include <memory>

namespace rip {

class AbXmlProperty;

// Makes the XML documents by their composed class name ("zorvik.rip.properties.XmlEdit") for
// ClassUtil::createXmlInstance; the documents' registry lies above the class factory, so the
// object is installed at start-up as cmn::Installed<IfXmlFactory> (LayerServices::install()).
// Until then no document is made.
class IfXmlFactory
{
public:
    virtual ~IfXmlFactory() = default;

    // The new document, or null when no document class has the name (reported).
    virtual std::shared_ptr<AbXmlProperty> create(const QString& fullName) = 0;
};

} // namespace rip
