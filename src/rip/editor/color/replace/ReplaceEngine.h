#pragma once

#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace rip {

class JobDir;
class PrinterEnv;
class XmlEdit;
class XmlEnv;
class XmlPrint;

// The RIP engine's colour conversions for the job shown in the colour-replacement tab: how the
// page's source colours print (profile colours), and Lab colours (collections, measured points)
// in the device's CMYK. Each call makes the engine binding for the job (its input file, folders,
// RIP log and the editor's printer) and runs on the caller's thread; the tab calls them on its
// engine worker only (ReplaceWorker), so no two conversions ever overlap.
class ReplaceEngine final
{
public:
    template <class C>
    using Colors = QList<std::pair<QString, C>>;

    struct ProfileColors {
        QMap<int, cmn::Cmyk> spots;
        QMap<qint32, cmn::Cmyk> values;
    };
    struct LabColors {
        // In the order of the Lab colours; empty when the conversion failed.
        Colors<cmn::Cmyk> cmyks;
        // The differences of 5.0 and more, by name.
        QMap<QString, double> differences;
    };
    struct PointColor {
        cmn::Cmyk cmyk;
        // Kept from 5.0 on.
        std::optional<double> difference;
    };

    // replaceIcc: the device profile's "ReplaceIcc". The printer may be null. The environment
    // document handed to the engine: the given one, else a copy of the printer's, else a copy of
    // the application's.
    ReplaceEngine(std::shared_ptr<JobDir> job, std::shared_ptr<XmlPrint> print, std::shared_ptr<XmlEdit> edit,
                  std::shared_ptr<PrinterEnv> printer, bool replaceIcc, std::shared_ptr<XmlEnv> env = nullptr);

    // A failed conversion leaves that half empty.
    ProfileColors convProfileColors(const QMap<int, qint32>& spotValues, const std::set<qint32>& values) const;
    LabColors convLabsToCmyks(const Colors<cmn::Lab>& labs) const;
    std::optional<PointColor> convLabToCmyk(const cmn::Lab& lab) const;

private:
    template <class Call>
    int _run(Call call) const;

    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<PrinterEnv> i_envPrinter;
    bool i_bReplaceIcc;
    std::shared_ptr<XmlEnv> i_envApp;
};

} // namespace rip
