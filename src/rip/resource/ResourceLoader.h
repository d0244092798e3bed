#pragma once

#include <QImage>
#include <QString>

namespace rip {

// Finds the pictures of the operator interface in the installation's image folder by their
// fixed file-name patterns. A missing or unreadable picture is a WARNING in the application
// log and a null image; nothing is raised to the caller.
class ResourceLoader
{
public:
    static ResourceLoader& getInstance();
    static void disposeInstance();

    virtual ~ResourceLoader() = default;

    virtual QImage getActionImage(const QString& actionKey);
    virtual QImage getImage(const QString& fileName);
    virtual QImage getLogoImage(const QString& vendor);
    virtual QImage getModelIconImage(const QString& modelCode, const QString& subCode);
    virtual QImage getModelImage(const QString& modelCode, const QString& subCode);
    virtual QImage getProductIconImage();
    virtual QImage getStartupImage(const QString& productFullName);
    virtual QImage getVendorIconImage(const QString& vendor);
    virtual QImage getVersionImage(const QString& productFullName);
    // Whether the action's icon file exists; logs nothing.
    virtual bool isExistActionImage(const QString& actionKey);

private:
    ResourceLoader() = default;

    QImage _getImage(const QString& name);
    static QString _getImageDir();
};

} // namespace rip
