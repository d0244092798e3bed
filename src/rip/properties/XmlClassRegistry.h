#pragma once

#include <QString>

namespace rip {

class XmlClass;

// The classes the XML decoder and AccessXml::newProperty may create: a file names its class, and
// nothing outside this registry is ever created. Each library registers its document and record
// tables once from its explicit init function:
//     XmlClassRegistry::add(XmlLayout::xmlTable());
// Adding the same table again does nothing; a different table under a taken name replaces it.
class XmlClassRegistry final {
public:
    XmlClassRegistry() = delete;

    static void add(const XmlClass& cls);
    // By the full name written to files ("zorvik.rip.properties.XmlEnv"); null when unknown.
    static const XmlClass* findByFullName(const QString& fullName);
    // By simple name ("XmlEnv"), documents and records alike; null when unknown.
    static const XmlClass* findBySimpleName(const QString& simpleName);

    // Registers the geometry records. The environment document is a settings file of the stores,
    // which register it when they install their answers (DocumentStores::install()).
    static void registerPropertiesClasses();
};

} // namespace rip
