#pragma once

#include "rip/editor/AbFlatArrangementCheck.h"
#include "rip/editor/AbVrtclArrangementCheck.h"
#include "rip/editor/EditorFamily.h"

#include <type_traits>

namespace rip {

// The arrangement check of one media shape and one method: the media shape's check, and for
// colour layouts a tiling job checked tile by tile (on roll media with the centring of its
// tiles and the strip between two rolls).
template <EditorMedia Media, EditorMethod Method>
class ArrangementCheckFamily final
    : public std::conditional_t<Media == EditorMedia::Flat, AbFlatArrangementCheck, AbVrtclArrangementCheck>
{
    using Base = std::conditional_t<Media == EditorMedia::Flat, AbFlatArrangementCheck, AbVrtclArrangementCheck>;

public:
    using Jobs = AbArrangementCheck::Jobs;

    explicit ArrangementCheckFamily(int printerNo) : Base(printerNo) {}

    bool checkJobArrangement(const XmlPrint& print, AbXmlArea& area, const XmlLayout& layout, const Jobs& jobs,
                             bool interactive) override;
};

#define TOVRA_EXTERN_CHECK(media, method) extern template class ArrangementCheckFamily<media, method>;
TOVRA_EDITOR_FAMILIES(TOVRA_EXTERN_CHECK)
#undef TOVRA_EXTERN_CHECK

using VrClArrangementCheck = ArrangementCheckFamily<EditorMedia::Roll, EditorMethod::Color>;
using VrApArrangementCheck = ArrangementCheckFamily<EditorMedia::Roll, EditorMethod::AppSep>;
using VrRpArrangementCheck = ArrangementCheckFamily<EditorMedia::Roll, EditorMethod::RipSep>;
using FlClArrangementCheck = ArrangementCheckFamily<EditorMedia::Flat, EditorMethod::Color>;
using FlApArrangementCheck = ArrangementCheckFamily<EditorMedia::Flat, EditorMethod::AppSep>;
using FlRpArrangementCheck = ArrangementCheckFamily<EditorMedia::Flat, EditorMethod::RipSep>;

} // namespace rip
