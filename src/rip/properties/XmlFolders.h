#pragma once

#include "rip/properties/XmlInstalled.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace rip {

class AbXmlArea;
class JobDir;
class LayoutDir;
class XmlEdit;
class XmlLayout;
class XmlPrint;
class XmlRip;

// What the locations, the cut information and the job label ask of the layout and job folders
// they are built on (folders of the stores above the documents): their paths and printers, the
// documents read from them, the job folder a layout names, a job's input file and spot colours,
// and the special inks the layout's printer composes. The documents know the folders only
// through this interface; the program (and the test main) installs the stores' answer at
// start-up (DocumentFolders::install()). This base class is the answer of a run without stores: no
// path, printer, document or job folder, so a location reports the layout or job it was given as
// one it cannot read.
class IfXmlFolders
{
public:
    virtual ~IfXmlFolders() = default;

    // --- a layout folder
    virtual QString getDir(const LayoutDir&) const { return QString(); }
    // Its work folder, which the engines write into.
    virtual QString getWrkDir(const LayoutDir&) const { return QString(); }
    virtual std::shared_ptr<XmlLayout> getLayoutParam(LayoutDir&) const { return nullptr; }
    virtual std::shared_ptr<XmlPrint> getPrintParam(LayoutDir&) const { return nullptr; }
    virtual std::shared_ptr<AbXmlArea> getAreaParam(LayoutDir&) const { return nullptr; }
    // The job folder of that name in the store of the layout's method; null when there is none.
    virtual std::shared_ptr<JobDir> getJobDir(const LayoutDir&, const QString& /*subDir*/) const { return nullptr; }
    // When the model of the layout's printer composes special colours (at once or in layers): the
    // codes of the inks of the print document's special colour set under its device profile for
    // the layout's method (none for a method without device profiles, or without a set); nullopt
    // when the model does not compose them or the printer is not known.
    virtual std::optional<QList<qint32>> getCompositionInks(LayoutDir&, const XmlPrint&) const { return std::nullopt; }

    // The number of the printer the layout is for; 0 when it is not known.
    virtual int getPrinterNo(LayoutDir&) const { return 0; }

    // --- a job folder
    virtual QString getDir(const JobDir&) const { return QString(); }
    // The number of the job's printer; 0 when it is not known.
    virtual int getPrinterNo(const JobDir&) const { return 0; }
    // The name of the job's input file; null when it is not known.
    virtual QString getInputFileName(JobDir&) const { return QString(); }
    // The job's spot colours in their order (names may be empty); none when it has no spot
    // colour settings.
    virtual QStringList getSpotNames(JobDir&) const { return {}; }
    // Saves the job's edit document; false when it could not.
    virtual bool saveEditParam(JobDir&) const { return false; }
    virtual std::shared_ptr<XmlRip> getRipInfo(JobDir&) const { return nullptr; }
    virtual std::shared_ptr<XmlEdit> getEditParam(JobDir&) const { return nullptr; }
    // The RIP result of one tile of a tiled job; null when it has none.
    virtual std::shared_ptr<XmlRip> getTileInfo(JobDir&, int /*x*/, int /*y*/) const { return nullptr; }

    // The installed one, or the answer of a run without stores (never null).
    static std::shared_ptr<const IfXmlFolders> get() { return XmlInstalled<IfXmlFolders>::get(); }
    // Installs the stores' answer (null: back to the answer of a run without stores); answers the
    // one installed before.
    static std::shared_ptr<const IfXmlFolders> install(std::shared_ptr<const IfXmlFolders> folders)
    {
        return XmlInstalled<IfXmlFolders>::install(std::move(folders));
    }
};

} // namespace rip
