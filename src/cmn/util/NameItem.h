#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace cmn {

// A code and its display name (an ink code, a colour code). Both may be absent.
class NameItem {
public:
    NameItem() = default;
    NameItem(qint32 code, const QString& name);
    NameItem(std::optional<qint32> code, const QString& name);
    virtual ~NameItem() = default;

    std::optional<qint32> getCode() const { return i_iCode; }
    QString getName() const { return i_sName; }
    void setCode(std::optional<qint32> code) { i_iCode = code; }
    void setName(const QString& name) { i_sName = name; }

    // A copy of the exact class (subclasses override).
    virtual std::unique_ptr<NameItem> clone() const;

    // True for the same object; false for null or an object of another exact class (a
    // NameItem never equals a subclass instance); otherwise equal codes and equal names.
    virtual bool equals(const NameItem* other) const;

protected:
    NameItem(const NameItem&) = default;
    NameItem& operator=(const NameItem&) = default;

private:
    std::optional<qint32> i_iCode;
    QString i_sName;
};

} // namespace cmn
