#pragma once

#include "cmn/lang/Installed.h"

#include <memory>

namespace rip {

// The one object of an interface I of the documents that a higher layer installs at start-up
// (the stores' answers, the file operations). Until one is installed, and after install(null),
// get() answers an I itself: each such interface's own methods are what a run without the higher
// layers does.
template <class I>
class XmlInstalled final
{
public:
    XmlInstalled() = delete;

    // Never null.
    static std::shared_ptr<const I> get()
    {
        if (std::shared_ptr<const I> installed = cmn::Installed<const I>::get()) return installed;
        static const std::shared_ptr<const I> c_none = std::make_shared<const I>();
        return c_none;
    }

    // Answers the one installed before (null for none), so that a test can put it back.
    static std::shared_ptr<const I> install(std::shared_ptr<const I> object)
    {
        std::shared_ptr<const I> before = cmn::Installed<const I>::get();
        cmn::Installed<const I>::install(std::move(object));
        return before;
    }
};

} // namespace rip
