#pragma once

#include "rip/properties/AbPrnDependXmlProperty.h"

#include <QString>

#include <memory>
#include <optional>

namespace rip {

class SpecialInksetItem;

// The print parameter document "PrintParam.xml" of a layout or a print condition: the device
// profile and the special-colour ink set the job is printed with.
class XmlPrint final : public AbPrnDependXmlProperty {
public:
    static constexpr const char* MY_FILE_NAME = "PrintParam.xml";
    static constexpr const char* MY_VERSION = "2.03";

    // Only the class version; every property absent.
    XmlPrint();
    XmlPrint(const XmlPrint& other) = default;

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    QString getDeviceProfileName() const;
    void setDeviceProfileName(const QString& name);
    // Code of the special-colour ink set of the device profile; 0: none.
    std::optional<qint32> getSpecialColorset() const;
    void setSpecialColorset(const std::optional<qint32>& code);

    // The chosen special ink set, or null when there is none.
    std::shared_ptr<SpecialInksetItem> getSpecialInksetItem() const;

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlPrint>& xmlTable();

protected:
    void _setDefaults() override;

private:
    QString i_sDevProf;
    std::optional<qint32> i_cdSpecialColorset;
};

} // namespace rip
