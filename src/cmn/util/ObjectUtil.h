#pragma once

#include "cmn/lang/CleanupWalk.h"

#include <QString>
#include <QVariant>

#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>

namespace cmn {

// Null-safe comparisons. "Absent" is a null QString, an empty std::optional, a null pointer or
// an invalid QVariant; the empty QString "" is present (so equals(QString(), "") is false,
// unlike QString's own operator==).
class ObjectUtil {
public:
    // Both absent: true; exactly one absent: false; otherwise a == b.
    static bool equals(const QString& a, const QString& b);
    static bool equals(const QVariant& a, const QVariant& b);
    template <class T>
    static bool equals(const std::optional<T>& a, const std::optional<T>& b)
    {
        if (!a.has_value() || !b.has_value())
            return a.has_value() == b.has_value();
        return equalsValue(*a, *b);
    }
    template <class T>
    static bool equals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
    {
        if (!a || !b)
            return !a && !b;
        return a == b || equalsValue(*a, *b);
    }
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>>
    static bool equals(T a, T b)
    {
        return a == b;
    }

    // The same absence rules; two present texts are equal when case is ignored (Unicode case
    // folding, independent of the locale).
    static bool equalsIgnoreCase(const QString& a, const QString& b);

    // True for an absent object and for the empty text; false for everything else, including
    // a text of one blank and a number 0.
    static bool isNull(const QString& s) { return s.isEmpty(); }
    static bool isNull(const QVariant& v);
    template <class T>
    static bool isNull(const std::optional<T>& v)
    {
        if constexpr (std::is_same_v<T, QString>)
            return !v.has_value() || v->isEmpty();
        else
            return !v.has_value();
    }
    template <class T>
    static bool isNull(const std::shared_ptr<T>& p)
    {
        return !p;
    }

    // Absent: true. An integer kind: its value is 0. A float or double: it compares equal to
    // 0.0 (also -0.0; NaN is not zero). Any other kind: true.
    static bool isZero(const QVariant& n);
    template <class T>
    static bool isZero(const std::optional<T>& n)
    {
        if (!n.has_value())
            return true;
        if constexpr (std::is_arithmetic_v<T>)
            return *n == T(0);
        else
            return true;
    }

    // The cleanup walk (CleanupWalk.h) under its usual name.
    template <class T>
    static void cleanupField(T&& obj)
    {
        CleanupWalk::cleanupField(std::forward<T>(obj));
    }

private:
    template <class T>
    static bool equalsValue(const T& a, const T& b)
    {
        if constexpr (requires { a.equals(&b); })
            return a.equals(&b);
        else if constexpr (requires { a.equals(b); })
            return a.equals(b);
        else if constexpr (std::is_same_v<T, QString>)
            return equals(a, b);
        else
            return a == b;
    }
};

} // namespace cmn
