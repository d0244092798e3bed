#pragma once

#include "cmn/util/ObjectUtil.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace cmn {

// Operations on nested tables. A table is a QList of rows; a row that may be absent is a
// std::optional<QList<T>>.
class ArrayUtil {
public:
    // A copy of the table whose rows are the table's own (nested lists are copied at every
    // depth; the elements themselves, texts, records or shared pointers, are shared).
    template <class T>
    static QList<T> clone2d(const QList<T>& source)
    {
        QList<T> copy;
        copy.reserve(source.size());
        for (const T& row : source)
            copy.append(row);
        copy.detach();
        return copy;
    }

    // The same table (also both absent): true; only one absent or lengths differ: false;
    // otherwise every row pair equal (both rows absent, or of one length with each element
    // pair equal by ObjectUtil::equals).
    template <class T>
    static bool equals2d(const std::optional<QList<std::optional<QList<T>>>>& a,
                         const std::optional<QList<std::optional<QList<T>>>>& b)
    {
        if (!a.has_value() || !b.has_value())
            return a.has_value() == b.has_value();
        return equals2d(*a, *b);
    }
    template <class T>
    static bool equals2d(const QList<std::optional<QList<T>>>& a, const QList<std::optional<QList<T>>>& b)
    {
        if (&a == &b)
            return true;
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!a.at(i).has_value() || !b.at(i).has_value()) {
                if (a.at(i).has_value() != b.at(i).has_value())
                    return false;
                continue;
            }
            if (!equals1d(*a.at(i), *b.at(i)))
                return false;
        }
        return true;
    }
    template <class T>
    static bool equals2d(const QList<QList<T>>& a, const QList<QList<T>>& b)
    {
        if (&a == &b)
            return true;
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!equals1d(a.at(i), b.at(i)))
                return false;
        }
        return true;
    }

    // The first index whose element equals text ignoring case; -1 when there is none. Absent
    // (null) elements never match.
    static qsizetype indexOfIgnoreCase(const QStringList& array, const QString& text);
    static qsizetype indexOfIgnoreCase(const std::optional<QStringList>& array, const QString& text);

private:
    template <class T>
    static bool equals1d(const QList<T>& a, const QList<T>& b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!ObjectUtil::equals(a.at(i), b.at(i)))
                return false;
        }
        return true;
    }
};

} // namespace cmn
