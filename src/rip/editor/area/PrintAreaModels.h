/*
 * Defines one print-area tab class per flatbed model by macro, so that a model is one line in the
 * table below. The first macro picks the variant by overriding _createComponents; the second
 * derives from another model's class and inherits that choice. PrintAreaFactory registers these
 * classes by the same digits, so a new model needs a line in both places.
 */
#pragma once

#include "rip/editor/area/AbPrintAreaPanel.h"

namespace rip {

// The print-area tab of each flatbed model, by its variant. A class that stands "as" another
// model's derives from it and adds nothing but its constructor.
#define TOVRA_PRINT_AREA(Name, Base, Kind)                                                                            \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        Name(AbJobEditor* editor, const QString& name, QTabWidget* parentTab) : Base(editor, name, parentTab) {}       \
                                                                                                                       \
    protected:                                                                                                         \
        void _createComponents() override { _createVariant(Variant::Kind); }                                           \
    };
// These classes are final, while those of the first macro stay open because they serve as bases
// here.
#define TOVRA_PRINT_AREA_AS(Name, Base)                                                                               \
    class Name final : public Base                                                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        Name(AbJobEditor* editor, const QString& name, QTabWidget* parentTab) : Base(editor, name, parentTab) {}       \
    };

// A base has to stand above the classes that use it. PrintArea040203, for example, gets FIX_ORG
// through PrintArea040201, and changing the variant of PrintArea060101 also changes 060103 to
// 060106 and 060201.
TOVRA_PRINT_AREA(PrintArea030201, AbPrintAreaPanel, STANDARD)
TOVRA_PRINT_AREA(PrintArea030202, AbPrintAreaPanel, STANDARD)
TOVRA_PRINT_AREA(PrintArea030203, AbPrintAreaPanel, STANDARD)
TOVRA_PRINT_AREA(PrintArea030204, AbPrintAreaPanel, STANDARD)
TOVRA_PRINT_AREA(PrintArea040201, AbPrintAreaPanel, FIX_ORG)
TOVRA_PRINT_AREA(PrintArea040202, AbPrintAreaPanel, STANDARD)
TOVRA_PRINT_AREA_AS(PrintArea040203, PrintArea040201)
TOVRA_PRINT_AREA(PrintArea060101, AbPrintAreaPanel, STANDARD)
TOVRA_PRINT_AREA(PrintArea060102, AbPrintAreaPanel, DETECT)
TOVRA_PRINT_AREA_AS(PrintArea060103, PrintArea060101)
TOVRA_PRINT_AREA_AS(PrintArea060104, PrintArea060101)
TOVRA_PRINT_AREA_AS(PrintArea060105, PrintArea060101)
TOVRA_PRINT_AREA_AS(PrintArea060106, PrintArea060101)
TOVRA_PRINT_AREA_AS(PrintArea060201, PrintArea060101)

#undef TOVRA_PRINT_AREA
#undef TOVRA_PRINT_AREA_AS

} // namespace rip
