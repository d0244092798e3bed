#pragma once

#include "rip/editor/JobEditorFamily.h"

// The job editor of each model, one row each: the class, the editor family (media shape and
// method) it belongs to, the method and the six-digit model code (model and sub code). A model's
// editor is its family's window as it is; the class gives it its own name and type, and
// EditorClasses registers it under "zorvik.rip.editor.{method}Editor{model}{sub code}".
#define TOVRA_MODEL_EDITORS(ROW) \
    ROW(ClEditor010201, AbVrClJobEditor, IDX_COLOR, "010201") \
    ROW(ClEditor010301, AbVrClJobEditor, IDX_COLOR, "010301") \
    ROW(ClEditor010302, AbVrClJobEditor, IDX_COLOR, "010302") \
    ROW(ClEditor010401, AbVrClJobEditor, IDX_COLOR, "010401") \
    ROW(ClEditor010501, AbVrClJobEditor, IDX_COLOR, "010501") \
    ROW(ClEditor010502, AbVrClJobEditor, IDX_COLOR, "010502") \
    ROW(ClEditor012201, AbVrClJobEditor, IDX_COLOR, "012201") \
    ROW(ClEditor013301, AbVrClJobEditor, IDX_COLOR, "013301") \
    ROW(ClEditor013302, AbVrClJobEditor, IDX_COLOR, "013302") \
    ROW(ClEditor013303, AbVrClJobEditor, IDX_COLOR, "013303") \
    ROW(ClEditor020201, AbVrClJobEditor, IDX_COLOR, "020201") \
    ROW(ClEditor020202, AbVrClJobEditor, IDX_COLOR, "020202") \
    ROW(ClEditor020203, AbVrClJobEditor, IDX_COLOR, "020203") \
    ROW(ClEditor020301, AbVrClJobEditor, IDX_COLOR, "020301") \
    ROW(ClEditor020501, AbVrClJobEditor, IDX_COLOR, "020501") \
    ROW(ClEditor050101, AbVrClJobEditor, IDX_COLOR, "050101") \
    ROW(ClEditor050201, AbVrClJobEditor, IDX_COLOR, "050201") \
    ROW(ClEditor070101, AbVrClJobEditor, IDX_COLOR, "070101") \
    ROW(ClEditor030201, AbFlClJobEditor, IDX_COLOR, "030201") \
    ROW(ClEditor030202, AbFlClJobEditor, IDX_COLOR, "030202") \
    ROW(ClEditor030203, AbFlClJobEditor, IDX_COLOR, "030203") \
    ROW(ClEditor030204, AbFlClJobEditor, IDX_COLOR, "030204") \
    ROW(ClEditor040201, AbFlClJobEditor, IDX_COLOR, "040201") \
    ROW(ClEditor040202, AbFlClJobEditor, IDX_COLOR, "040202") \
    ROW(ClEditor040203, AbFlClJobEditor, IDX_COLOR, "040203") \
    ROW(ClEditor060101, AbFlClJobEditor, IDX_COLOR, "060101") \
    ROW(ClEditor060102, AbFlClJobEditor, IDX_COLOR, "060102") \
    ROW(ClEditor060103, AbFlClJobEditor, IDX_COLOR, "060103") \
    ROW(ClEditor060104, AbFlClJobEditor, IDX_COLOR, "060104") \
    ROW(ClEditor060105, AbFlClJobEditor, IDX_COLOR, "060105") \
    ROW(ClEditor060106, AbFlClJobEditor, IDX_COLOR, "060106") \
    ROW(ClEditor060201, AbFlClJobEditor, IDX_COLOR, "060201") \
    ROW(ApEditor010201, AbVrApJobEditor, IDX_APP_SEP, "010201") \
    ROW(ApEditor010401, AbVrApJobEditor, IDX_APP_SEP, "010401") \
    ROW(ApEditor012201, AbVrApJobEditor, IDX_APP_SEP, "012201") \
    ROW(RpEditor010201, AbVrRpJobEditor, IDX_RIP_SEP, "010201") \
    ROW(RpEditor010401, AbVrRpJobEditor, IDX_RIP_SEP, "010401") \
    ROW(RpEditor012201, AbVrRpJobEditor, IDX_RIP_SEP, "012201")

namespace rip {

#define TOVRA_MODEL_EDITOR_CLASS(Name, Family, method, code) \
    class Name final : public Family \
    { \
    public: \
        Name(const QString& layoutSubDir, const QStringList& jobSubDirs) : Family(layoutSubDir, jobSubDirs) {} \
        explicit Name(const QString& layoutSubDir) : Family(layoutSubDir) {} \
    };
TOVRA_MODEL_EDITORS(TOVRA_MODEL_EDITOR_CLASS)
#undef TOVRA_MODEL_EDITOR_CLASS

} // namespace rip
