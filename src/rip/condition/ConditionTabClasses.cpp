/*
 * Fills the by-name registry of AbPropAppliablePanel, so that a tab can be built from a composed
 * string by code that does not know its class. A name registered here has to match the composed
 * one letter for letter, as the string is the only link between the two.
 */
#include "rip/condition/ConditionTabClasses.h"

#include "rip/condition/AbPropColorPanel.h"
#include "rip/condition/AbPropImagePanel.h"
#include "rip/condition/AbPropPrintPanel.h"
#include "rip/condition/PropAreaPanel.h"
#include "rip/condition/PropCutPanel.h"

#include <mutex>
#include <type_traits>

namespace rip {

void ConditionTabClasses::registerClasses()
{
    // Later calls return without registering again, and a call made while the first is still
    // running waits for it to finish.
    static std::once_flag c_once;
    std::call_once(c_once, [] {
        // The tag is an empty value that only carries the type, so T is recovered from it without
        // constructing a panel.
        auto reg = [](const char* name, auto tag) {
            using T = typename decltype(tag)::type;
            AbPropAppliablePanel::registerTab<T>(QString::fromLatin1(name));
        };
        reg("ClPropImagePanel", std::type_identity<ClPropImagePanel>{});
        reg("ApPropImagePanel", std::type_identity<ApPropImagePanel>{});
        reg("RpPropImagePanel", std::type_identity<RpPropImagePanel>{});
        // Colour and print names start with the core descriptor, image names do not:
        // "{0}{1}PropColorPanel" with Kiv and Cl gives this name.
        reg("KivClPropColorPanel", std::type_identity<KivClPropColorPanel>{});
        reg("KivApPropColorPanel", std::type_identity<KivApPropColorPanel>{});
        reg("KivRpPropColorPanel", std::type_identity<KivRpPropColorPanel>{});
        reg("KivClPropPrintPanel", std::type_identity<KivClPropPrintPanel>{});
        reg("KivApPropPrintPanel", std::type_identity<KivApPropPrintPanel>{});
        reg("KivRpPropPrintPanel", std::type_identity<KivRpPropPrintPanel>{});
        reg("PropCutPanel", std::type_identity<PropCutPanel>{});
        reg("PropAreaPanel", std::type_identity<PropAreaPanel>{});
    });
}

} // namespace rip
