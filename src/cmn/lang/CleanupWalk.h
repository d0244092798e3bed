#pragma once

#include "cmn/lang/Cleanable.h"
#include "cmn/lang/Cleaner.h"
#include "cmn/lang/IfCleanupFields.h"

#include <QByteArray>
#include <QString>
#include <exception>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace cmn {

// The cleanup walk: releases what an object's fields hold so that memory can be reclaimed.
//
// cleanupField(obj) visits the fields of obj that its classes list (IfCleanupFields), own class
// first, then each base. For each field value V (an absent or null value is passed over):
//  - an array, list, set or vector: each element is walked (its own fields are visited);
//  - a map: each value (not the key) is walked;
//  - then, if V is a Cleaner, V itself is walked, and if V is Cleanable, V.cleanup() is called.
// So cleanup() is called only on values found directly in a field, never on container elements.
// Texts, numbers, images and other library values are neither walked nor cleaned. The walk
// assigns nothing. A failure inside one field is swallowed and the walk goes on with the next
// field (running out of memory is not swallowed). A cycle of objects is walked once per path.
class CleanupWalk {
public:
    // The walk of obj: a pointer (raw, shared or unique; null does nothing) or an object.
    template <class T>
    static void cleanupField(T&& obj)
    {
        walkValue(obj);
    }

    // One field of the object being walked; called from IfCleanupFields::cleanupFields.
    template <class V>
    void field(V& value)
    {
        try {
            fieldValue(value);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            // A field that cannot be handled is passed over.
        }
    }

private:
    CleanupWalk() = default;

    static void walkObject(IfCleanupFields* obj);

    template <class T> struct PointerTraits : std::false_type {};
    template <class T> struct PointerTraits<T*> : std::true_type {};
    template <class T> struct PointerTraits<std::shared_ptr<T>> : std::true_type {};
    template <class T, class D> struct PointerTraits<std::unique_ptr<T, D>> : std::true_type {};

    template <class T> struct OptionalTraits : std::false_type {};
    template <class T> struct OptionalTraits<std::optional<T>> : std::true_type {};

    template <class V>
    static constexpr bool isText = std::is_same_v<V, QString> || std::is_same_v<V, QByteArray>
        || std::is_same_v<V, std::string>;

    template <class V>
    static constexpr bool isMap = requires { typename V::key_type; typename V::mapped_type; };

    template <class V>
    static constexpr bool isRange = !isText<V> && !isMap<V> && requires(V& v) {
        std::begin(v);
        std::end(v);
    };

    template <class V>
    static auto& mapValue(V& entry)
    {
        if constexpr (requires { entry.second; })
            return entry.second;
        else
            return entry;
    }

    // A value as an element of a container or the argument of cleanupField: walked only.
    template <class V>
    static void walkValue(V& value)
    {
        using T = std::remove_cv_t<std::remove_reference_t<V>>;
        if constexpr (PointerTraits<T>::value) {
            if (value)
                walkValue(*value);
        } else if constexpr (OptionalTraits<T>::value) {
            if (value.has_value())
                walkValue(*value);
        } else if constexpr (std::is_polymorphic_v<T>) {
            auto* object = const_cast<T*>(&value);
            if (auto* walkable = dynamic_cast<IfCleanupFields*>(object))
                walkObject(walkable);
        }
        // Containers, texts and numbers are library values: nothing to walk.
    }

    // A value found directly in a field.
    template <class V>
    void fieldValue(V& value)
    {
        using T = std::remove_cv_t<std::remove_reference_t<V>>;
        if constexpr (PointerTraits<T>::value) {
            if (value)
                fieldValue(*value);
        } else if constexpr (OptionalTraits<T>::value) {
            if (value.has_value())
                fieldValue(*value);
        } else if constexpr (isMap<T>) {
            for (auto& entry : std::as_const(value))
                walkValue(mapValue(entry));
        } else if constexpr (isRange<T>) {
            for (auto& element : std::as_const(value))
                walkValue(element);
        } else if constexpr (std::is_polymorphic_v<T>) {
            auto* object = const_cast<T*>(&value);
            if (dynamic_cast<Cleaner*>(object) != nullptr)
                walkValue(*object);
            if (auto* cleanable = dynamic_cast<Cleanable*>(object))
                cleanable->cleanup();
        }
    }
};

} // namespace cmn
