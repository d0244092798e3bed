#pragma once

#include "rip/properties/XmlInstalled.h"

#include <QString>

#include <memory>

namespace cmn {
class AbExceptionHandler;
class BOOLEAN;
}

namespace rip {

// The file operations of the documents' save and load. The program (and the test main) installs
// the stores' file operations (DocumentStores::install()), whose "...Retry" forms ask the
// operator to retry a failed operation and whose "...GcRetry" forms try again first; this base
// class is what a run without them does: each operation once, no question asked. Operations
// taking a handler hand unexpected failures to it and answer its verdict, as the stores' do.
class IfXmlFiles
{
public:
    using Handler = cmn::AbExceptionHandler;

    virtual ~IfXmlFiles() = default;

    // A path exists when it is there or is a link.
    virtual bool isExist(const QString& path, cmn::BOOLEAN& exists, Handler& h) const;
    virtual bool isExistRetry(const QString& path, cmn::BOOLEAN& exists, Handler& h) const
    {
        return isExist(path, exists, h);
    }
    virtual bool compareFile(const QString& a, const QString& b, cmn::BOOLEAN& same, Handler& h) const;
    // True when the folder exists afterwards.
    virtual bool makeDirsRetry(const QString& path, Handler& h) const;
    virtual bool copyFile(const QString& src, const QString& dst) const;
    virtual bool removePathsRetry(const QString& path, Handler& h) const;
    virtual bool removePathsGcRetry(const QString& path, Handler& h) const { return removePathsRetry(path, h); }
    // What cannot go now goes when the program ends.
    virtual bool removePathsLater(const QString& path, Handler& h) const { return removePathsRetry(path, h); }

    // The installed one, or the operations without the stores (never null).
    static std::shared_ptr<const IfXmlFiles> get() { return XmlInstalled<IfXmlFiles>::get(); }
    static std::shared_ptr<const IfXmlFiles> install(std::shared_ptr<const IfXmlFiles> files)
    {
        return XmlInstalled<IfXmlFiles>::install(std::move(files));
    }
};

} // namespace rip
