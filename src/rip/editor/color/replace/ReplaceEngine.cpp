/*
 * Runs colour conversions in the RIP engine for one job and turns their status codes into empty or
 * absent results. The public methods prepare lists of colours and pass a lambda to _run, which
 * checks the job data, finds an environment document and builds the engine binding for that single
 * call. Results are matched to their keys by position, so the input order must be kept until they
 * are read back.
 */
#include "rip/editor/color/replace/ReplaceEngine.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/DOUBLE.h"
#include "rip/dir/JobDir.h"
#include "rip/dll/KivRip.h"
#include "rip/logging/JobLogger.h"
#include "rip/editor/color/replace/ReplaceColors.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

ReplaceEngine::ReplaceEngine(std::shared_ptr<JobDir> job, std::shared_ptr<XmlPrint> print, std::shared_ptr<XmlEdit> edit,
                             std::shared_ptr<PrinterEnv> printer, bool replaceIcc, std::shared_ptr<XmlEnv> env)
    : i_dirJob(std::move(job))
    , i_prmPrint(std::move(print))
    , i_prmEdit(std::move(edit))
    , i_envPrinter(std::move(printer))
    , i_bReplaceIcc(replaceIcc)
    , i_envApp(std::move(env))
{
}

// Returns the engine's status, or -1 if the job, its print or edit settings or an environment is
// missing. Callers treat any status other than 0 as failure.
template <class Call>
int ReplaceEngine::_run(Call call) const
{
    if (!i_dirJob || !i_prmPrint || !i_prmEdit)
        return -1;
    std::shared_ptr<XmlEnv> env = i_envApp;
    if (!env && i_envPrinter)
        env = i_envPrinter->getAppEnvClone();
    // The cast gives null if the clone is of another type, which the next check turns into -1.
    if (!env && XmlEnv::getInstance() != nullptr)
        env = std::dynamic_pointer_cast<XmlEnv>(XmlEnv::getInstance()->clone());
    if (!env)
        return -1;
    const std::shared_ptr<JobLogger> log = i_dirJob->getRipLogger();
    // The binding lives only for this call, and the local env pointer keeps the document alive
    // until the call returns.
    KivRip rip(i_dirJob->getInputFilePath(), i_dirJob->getDir(), i_dirJob->getWrkDir(),
               log ? log->getLogger() : nullptr, i_envPrinter);
    return call(rip, *env);
}

ReplaceEngine::ProfileColors ReplaceEngine::convProfileColors(const QMap<int, qint32>& spotValues,
                                                             const std::set<qint32>& values) const
{
    ProfileColors colors;
    const auto convert = [this](const QList<qint32>& sources) {
        QList<cmn::Cmyk> in;
        for (qint32 v : sources)
            in << ReplaceColors::unpackKcmy(v);
        QList<cmn::Cmyk> out;
        // One blank output colour per input, so the list already has the size passed to the
        // engine.
        for (int i = 0; i < in.size(); ++i)
            out << cmn::Cmyk();
        // An empty input skips the engine and yields an empty list, which passes the size checks
        // below and adds nothing.
        const int status = in.isEmpty() ? -1 : _run([&](KivRip& rip, const XmlEnv& env) {
            return rip.convProfileCmyks(env, *i_prmPrint, *i_prmEdit, in, out, int(in.size()));
        });
        return status == 0 ? out : QList<cmn::Cmyk>();
    };
    const QList<cmn::Cmyk> spots = convert(spotValues.values());
    if (spots.size() == spotValues.size()) {
        // values() and the iterator both follow ascending keys, so result i belongs to the i-th
        // spot.
        int i = 0;
        for (auto it = spotValues.constBegin(); it != spotValues.constEnd(); ++it)
            colors.spots.insert(it.key(), spots.at(i++));
    }
    // This one list is both the input and the source of the keys, which keeps colours and results
    // aligned.
    const QList<qint32> list(values.begin(), values.end());
    const QList<cmn::Cmyk> processed = convert(list);
    if (processed.size() == list.size())
        for (int i = 0; i < list.size(); ++i)
            colors.values.insert(list.at(i), processed.at(i));
    return colors;
}

ReplaceEngine::LabColors ReplaceEngine::convLabsToCmyks(const Colors<cmn::Lab>& labs) const
{
    LabColors result;
    if (labs.isEmpty())
        return result;
    QList<cmn::Lab> in;
    for (const auto& entry : labs)
        in << entry.second;
    QList<cmn::Cmyk> cmyks;
    QList<cmn::BOOLEAN> gamut;
    QList<cmn::DOUBLE> differences;
    const int status = _run([&](KivRip& rip, const XmlEnv& env) {
        return rip.convLabsToCmyks(env, *i_prmPrint, *i_prmEdit, i_bReplaceIcc, in, cmyks, gamut, differences,
                                   int(in.size()));
    });
    // Fewer colours than requested counts as a failure, since the loop below indexes one per
    // input.
    if (status != 0 || cmyks.size() < labs.size())
        return result;
    for (int i = 0; i < labs.size(); ++i) {
        result.cmyks.append({labs.at(i).first, cmyks.at(i)});
        // Differences may be fewer than the colours. With 6.2 and 3.1, both colours are returned
        // but only the first gets a difference; a repeated name keeps the last one inserted.
        if (i < differences.size())
            if (const std::optional<double> kept = ReplaceColors::keptDifference(differences.at(i).doubleValue()))
                result.differences.insert(labs.at(i).first, *kept);
    }
    return result;
}

std::optional<ReplaceEngine::PointColor> ReplaceEngine::convLabToCmyk(const cmn::Lab& lab) const
{
    cmn::Cmyk cmyk;
    cmn::BOOLEAN gamut;
    cmn::DOUBLE difference;
    const int status = _run([&](KivRip& rip, const XmlEnv& env) {
        return rip.convLabToCmyk(env, *i_prmPrint, *i_prmEdit, i_bReplaceIcc, lab, cmyk, gamut, difference);
    });
    if (status != 0)
        return std::nullopt;
    // A small difference does not make the conversion fail; the colour is returned with no
    // difference attached.
    return PointColor{cmyk, ReplaceColors::keptDifference(difference.doubleValue())};
}

} // namespace rip
