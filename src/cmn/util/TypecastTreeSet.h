#pragma once

#include "cmn/util/IfTypecastAdder.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <set>

namespace cmn {

// A sorted set of values with typed additions. The natural order compares values of one kind
// (numbers with numbers, texts with texts); values that cannot be ordered against each other
// throw TypecastException when added.
class TypecastTreeSet : public IfTypecastAdder {
public:
    using Compare = std::function<int(const QVariant&, const QVariant&)>;

    // The values of collection, natural order.
    explicit TypecastTreeSet(const QVariantList& collection = {});
    // Empty, ordered by compare.
    explicit TypecastTreeSet(Compare compare);
    // Copies take the elements and the order of the source.
    TypecastTreeSet(const TypecastTreeSet&) = default;
    TypecastTreeSet& operator=(const TypecastTreeSet&) = default;

    bool add(const QVariant& value);
    bool contains(const QVariant& value) const;
    bool remove(const QVariant& value);
    qsizetype size() const;
    bool isEmpty() const;
    QVariantList values() const;

    void addBoolean(bool value) override;
    void addDate(const QDateTime& value) override;
    void addDouble(double value) override;
    void addFloat(float value) override;
    void addInteger(qint32 value) override;
    void addLong(qint64 value) override;
    void addString(const QString& value) override;

    static int naturalCompare(const QVariant& a, const QVariant& b);

private:
    struct Less {
        Compare compare;
        bool operator()(const QVariant& a, const QVariant& b) const
        {
            return (compare ? compare(a, b) : naturalCompare(a, b)) < 0;
        }
    };
    std::set<QVariant, Less> i_set;
};

} // namespace cmn
