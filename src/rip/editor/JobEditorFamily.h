#pragma once

#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorFamily.h"

namespace rip {

// The job editor of one media shape and one method.
// - Colour: the layout or the tiling tab by edit mode, colour, print settings and (models that
//   cut) the cut tab; the colour sets among the named sets the documents must name; the tile
//   and cut rules (flatbed: also the special-colour composition) before the base check.
// - Application and RIP separation: always in page mode; layout, colour and print-settings tab;
//   the separation sets among the named sets; with the RIP separation a print document also
//   redisplays the layout tab.
// - Flatbed: the print-area tab, and the print-area set among the named sets.
// The tabs each family builds are a row of the family table (JobEditorFamily.cpp).
template <EditorMedia Media, EditorMethod Method>
class JobEditorFamily : public AbJobEditor
{
public:
    static constexpr bool FLAT = Media == EditorMedia::Flat;
    static constexpr bool COLOR = Method == EditorMethod::Color;

    JobEditorFamily(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbJobEditor(layoutSubDir, jobSubDirs) {}
    explicit JobEditorFamily(const QString& layoutSubDir) : AbJobEditor(layoutSubDir) {}

    void reportEditModeChanged() override;
    bool _checkParam() override;
    bool _checkProfileSelection() override;
    bool _checkPropExist(bool reset) override;
    bool _checkJobOverlap() override;

protected:
    void _setEditMode() override;
    void _createComponents() override;
    void _checkProfileInstalled() override;
    void _notices() override;
    bool _isPrintLayoutRelated() const override;
};

#define TOVRA_EXTERN_EDITOR(media, method) extern template class JobEditorFamily<media, method>;
TOVRA_EDITOR_FAMILIES(TOVRA_EXTERN_EDITOR)
#undef TOVRA_EXTERN_EDITOR

// Roll-media editors and flatbed editors of a method.
template <EditorMethod Method>
using AbVrtclJobEditor = JobEditorFamily<EditorMedia::Roll, Method>;
template <EditorMethod Method>
using AbFlatJobEditor = JobEditorFamily<EditorMedia::Flat, Method>;

using AbVrClJobEditor = AbVrtclJobEditor<EditorMethod::Color>;
using AbVrApJobEditor = AbVrtclJobEditor<EditorMethod::AppSep>;
using AbVrRpJobEditor = AbVrtclJobEditor<EditorMethod::RipSep>;
using AbFlClJobEditor = AbFlatJobEditor<EditorMethod::Color>;
using AbFlApJobEditor = AbFlatJobEditor<EditorMethod::AppSep>;
using AbFlRpJobEditor = AbFlatJobEditor<EditorMethod::RipSep>;

} // namespace rip
