#pragma once

#include "cmn/action/IfEnableChecker.h"
#include "rip/ui/AbComponentFactory.h"

#include <QList>

#include <memory>

namespace rip {

class AbEditableDirControler;
class XmlEdit;
class XmlLayout;
class XmlPrint;

// Whether the selected jobs may be opened together in a new job editor, or added to the open
// one. Jobs share an editor only with one page and without copies, panels, tiles, automatic
// white, duplex printing, a cut-line file or clear ink, and on the Kiv core without special-
// colour composition; added jobs come from the printer of the editor's first job, and a
// composited layout takes part only alone. The first refusal is advised with the job's name.
class EnblrSimultaneouslyEdit final : public cmn::IfEnableChecker, public FactorySingleton<EnblrSimultaneouslyEdit>
{
public:
    static constexpr const char* MSG_APP_SEP = "AJ0_JOB203_EDIT_APP_SEP_JOB";
    static constexpr const char* MSG_RIP_SEP = "AJ0_JOB204_EDIT_RIP_SEP_JOB";
    static constexpr const char* MSG_MULTI_PAGE = "AJ1_JOB202_EDIT_MULTI_PAGE";
    static constexpr const char* MSG_CLEAR = "AJ1_JOB237_EDIT_CLEAR_LIQUID";
    static constexpr const char* MSG_DUP = "AJ1_JOB205_EDIT_DUP";
    static constexpr const char* MSG_PANELING = "AJ1_JOB206_EDIT_PANELING";
    static constexpr const char* MSG_TILING = "AJ1_JOB207_EDIT_TILING";
    static constexpr const char* MSG_WHITE = "AJ1_JOB223_EDIT_WHITE_COMPOSITION";
    static constexpr const char* MSG_SP_COLOR = "AJ1_JOB236_EDIT_SP_COLOR_COMPOSITION";
    static constexpr const char* MSG_DUPLEX = "AJ1_JOB238_EDIT_DUPLEX_PRINT";
    static constexpr const char* MSG_CUT_DEFINE = "AJ1_JOB239_EDIT_CUT_DEFINE";
    static constexpr const char* MSG_MULTI_COMPOSITIONS = "AJ0_JOB225_EDIT_MULTI_COMPOSITIONS";
    static constexpr const char* MSG_COMPOSITION = "AJ0_JOB224_EDIT_COMPOSITION";
    static constexpr const char* MSG_DIF_PRINTER = "AJ0_JOB231_EDIT_DIF_PRINTER";

    bool isEnabled(bool bShow) override;

private:
    EnblrSimultaneouslyEdit() = default;
    friend class FactorySingleton<EnblrSimultaneouslyEdit>;

    bool _isOpenEnabled(bool bShow);
    bool _isAppendEnabled(bool bShow);
    static bool _IsContainClear(int printerNo, const XmlPrint* print);
    static bool _checkSpecialColorComposition(int printerNo, AbEditableDirControler& store, const XmlLayout& layout,
                                              const XmlPrint* print, bool overprint);
    static bool _checkEditingSpecialColorComposition(int printerNo, const QList<std::shared_ptr<XmlEdit>>& edits,
                                                     const XmlPrint* print);
};

} // namespace rip
