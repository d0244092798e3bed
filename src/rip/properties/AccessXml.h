#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace cmn { class BOOLEAN; }

namespace rip {

class AbXmlProperty;

// The loader and factory of the XML documents (all static).
//
//     std::shared_ptr<AbXmlProperty> d = AccessXml::loadProperty(dir + "/LayoutParam.xml");
//     auto layout = std::dynamic_pointer_cast<XmlLayout>(d);       // null: nothing could be read
//     auto edit = AccessXml::newProperty("XmlEdit", printerNo);    // constructed, bound, defaults
//
// Only classes registered with XmlClassRegistry can be created, by name or from a file.
class AccessXml final {
public:
    static constexpr int MAX_LOAD_RETRY = 10;
    // The largest file read as a document; a larger one fails to decode like a damaged one.
    static constexpr qint64 MAX_FILE_SIZE = qint64(16) << 20;

    AccessXml() = delete;

    // Load with silent restore of a missing file from ".bak", up to 10 decode attempts (of a
    // regular file of at most MAX_FILE_SIZE bytes: anything else, a named pipe for one, fails
    // at once without waiting), recovery
    // from ".bak" or an operator prompt, printer binding, upgrade, conversion, re-save of a changed
    // document and backup refresh. Null when nothing could be read ("EJ1_FLE000_READ" shown, with
    // the reason on the next line).
    static std::shared_ptr<AbXmlProperty> loadProperty(const QString& path, int printerNo);
    static std::shared_ptr<AbXmlProperty> loadProperty(const QString& path);
    // Why the last read of the file failed, in the operator's words (the line that follows
    // "EJ1_FLE000_READ" in the load's messages): what was wrong, and the property and value
    // where the file has them. Null when its last read succeeded, or nothing tried it.
    static QString getReadFailure(const QString& path);

    // A registered document class by simple name ("XmlEdit"), bound when printerNo > 0, with its
    // defaults filled; null for an unknown name or a class that is not a document.
    static std::shared_ptr<AbXmlProperty> newProperty(const QString& simpleClassName, int printerNo);
    static std::shared_ptr<AbXmlProperty> newProperty(const QString& simpleClassName);

    // Decodes the file (under the XML lock) and compares it with the document; false when the
    // file cannot be read or differs.
    static bool equalsProperty(const QString& path, const AbXmlProperty* document);

    // The holder tells whether the file exists; when only its ".bak" file exists, that is copied
    // to the path first (the holder is then true). False when a test failed or path is null.
    static bool isExistProperty(const QString& path, cmn::BOOLEAN& exists);
    // The holder tells whether the path's ".bak" file exists; false when the test failed.
    static bool isExistBackup(const QString& path, cmn::BOOLEAN& exists);
    // Copies the ".bak" file over the path; false when there is none, a test failed or the copy
    // failed.
    static bool recoverProperty(const QString& path);

    // Decodes a document from a file without retries, recovery or messages (under the XML lock).
    // Null when the file cannot be read; problems go to XmlExceptionHandler.
    static std::shared_ptr<AbXmlProperty> decodeFile(const QString& path);
};

} // namespace rip
