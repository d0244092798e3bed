#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace rip {

// A table of texts by key. A bundle may have a parent: a key it does not define itself is
// looked up there.
class ResourceBundle
{
public:
    virtual ~ResourceBundle() = default;

    // The text of the key, from this bundle or its parents. Throws MissingResourceException
    // when none holds it.
    QString getString(const QString& key) const;
    // Whether this bundle or a parent holds the key.
    bool containsKey(const QString& key) const;
    // The keys this bundle answers.
    virtual QStringList getKeys() const = 0;

    const std::shared_ptr<const ResourceBundle>& getParent() const { return i_parent; }
    // A name for messages (the file path, the overlay name).
    virtual QString getBaseName() const = 0;

protected:
    ResourceBundle() = default;
    explicit ResourceBundle(std::shared_ptr<const ResourceBundle> parent) : i_parent(std::move(parent)) {}

    // The text this bundle itself holds for the key, or a null text.
    virtual QString handleGetObject(const QString& key) const = 0;

private:
    std::shared_ptr<const ResourceBundle> i_parent;
};

} // namespace rip
