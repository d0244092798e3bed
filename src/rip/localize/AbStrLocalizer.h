#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <memory>

namespace rip {

class ResourceBundle;

// A localiser: one text bundle, looked up by key.
//
// Loading (constructor, bundle name B): with D the localisation folder, V the vendor name and
// L, C the language and country of the default locale, the first file that can be read of
//   D V_B_L_C.properties, D V_B_L.properties, D V_B.properties,
//   D B_L_C.properties,   D B_L.properties,   D B.properties
// is used; each one that fails logs "<path> not found." and the one used "<path> is used." at
// INFO in the application log. Without any, the localiser has no bundle.
//
// getString(key): the text unchanged (no message-format processing). A missing key logs the
// WARNING "NO RESOURCE [key]" and gives "w(~.~)w  Undefined [key]". In key-showing mode the
// text is prefixed with "`key' ". Then the optional parts "[{0}]" .. "[{8}]" are removed.
// getFormatString(key, args): the text formatted as a message-format pattern with the n
// arguments, key-showing, then optional parts from "[{n}]" on removed (in ascending order);
// any failure gives the undefined-key text alone.
//
// Lookups take no lock; the key-showing flag may be switched at any time.
class AbStrLocalizer
{
public:
    static constexpr qint32 MAX_REPLACE = 9;

    virtual ~AbStrLocalizer();

    // True when the bundle exists and holds the key; never logs.
    virtual bool IsDefined(const QString& key) const;

    virtual QString getFormatString(const QString& key, const QVariant& a1, const QVariant& a2,
                                    const QVariant& a3, const QVariant& a4) const;
    virtual QString getFormatString(const QString& key, const QVariant& a1, const QVariant& a2,
                                    const QVariant& a3) const;
    virtual QString getFormatString(const QString& key, const QVariant& a1, const QVariant& a2) const;
    virtual QString getFormatString(const QString& key, const QVariant& a1) const;
    virtual QString getFormatString(const QString& key, const QVariantList& args) const;
    virtual QString getString(const QString& key) const;
    virtual void setShowDesc(bool show);

    // Whether a bundle file was found.
    bool hasBundle() const { return i_rb != nullptr; }
    // The bundle's name (the MY_NAME of the class).
    const QString& getBundleName() const { return i_sName; }

    // "w(~.~)w  Undefined [key]".
    static QString getUndefinedString(const QString& key);

protected:
    explicit AbStrLocalizer(const QString& bundleName);

    virtual QString _getDescShownString(const QString& key, const QString& text) const;
    virtual bool _isShowDesc() const;
    // Replaces the bundle by the vendor overlay "zorvik.rip.localize.{vendor}_{lang}_{country}_
    // ResourceBundle" when one is registered; otherwise, or when it fails, keeps it silently.
    virtual void _setVendorResourceBundle();

    std::shared_ptr<const ResourceBundle> i_rb;

private:
    bool _IsDefined(const QString& key) const;
    static QString _getReplacerRemovedString(const QString& text, qint32 first);
    QString _doFormat(const QString& key, const QVariantList& args) const;

    QString i_sName;
    std::atomic<bool> i_bShowDesc{false};
};

} // namespace rip
