/*
 * Lists the known model codes at three levels of detail, with the prefix lengths needed to go from
 * a full code to its series or line. The levels nest: the first four digits of each full code
 * listed here form one of the model codes, and the first two digits of those form one of the
 * product lines. The codes are text, not numbers, because the leading zero counts towards the
 * fixed lengths. A new full code under a new line or series therefore needs its shorter entries as
 * well.
 */
#pragma once

#include <QtGlobal>

namespace rip {

// Model codes. A model code is six digits: two for the product line, two for the series within
// the line and two for the sub model. SERIES_ constants are the two-digit product lines,
// MODEL_ the four-digit model codes (line and series), MODELS_ the full six-digit codes.
class ModelLiteral final
{
public:
    ModelLiteral() = delete;

    // Lengths of the product-line prefix, of the model code and of the full code.
    static constexpr qint32 getSeriesLength() { return 2; }
    // Taking this many characters from the left of a full code gives its model code: "010302"
    // becomes "0103". Taking the series length instead gives "01".
    static constexpr qint32 getModelLength() { return 4; }
    static constexpr qint32 getModelsLength() { return 6; }

    // The constants are plain character pointers, so == between two of them compares addresses.
    // Compare the text by having a QString on one side.
    static constexpr const char* SERIES_01 = "01";
    static constexpr const char* SERIES_02 = "02";
    static constexpr const char* SERIES_03 = "03";
    static constexpr const char* SERIES_04 = "04";
    static constexpr const char* SERIES_05 = "05";
    static constexpr const char* SERIES_06 = "06";
    static constexpr const char* SERIES_07 = "07";

    static constexpr const char* MODEL_0102 = "0102";
    static constexpr const char* MODEL_0103 = "0103";
    static constexpr const char* MODEL_0104 = "0104";
    static constexpr const char* MODEL_0105 = "0105";
    static constexpr const char* MODEL_0122 = "0122";
    static constexpr const char* MODEL_0133 = "0133";
    static constexpr const char* MODEL_0202 = "0202";
    static constexpr const char* MODEL_0203 = "0203";
    static constexpr const char* MODEL_0205 = "0205";
    static constexpr const char* MODEL_0302 = "0302";
    static constexpr const char* MODEL_0402 = "0402";
    static constexpr const char* MODEL_0501 = "0501";
    static constexpr const char* MODEL_0502 = "0502";
    static constexpr const char* MODEL_0601 = "0601";
    static constexpr const char* MODEL_0602 = "0602";
    static constexpr const char* MODEL_0701 = "0701";

    static constexpr const char* MODELS_010201 = "010201";
    static constexpr const char* MODELS_010301 = "010301";
    static constexpr const char* MODELS_010302 = "010302";
    static constexpr const char* MODELS_010401 = "010401";
    static constexpr const char* MODELS_010501 = "010501";
    static constexpr const char* MODELS_010502 = "010502";
    static constexpr const char* MODELS_010503 = "010503";
    static constexpr const char* MODELS_012201 = "012201";
    static constexpr const char* MODELS_013301 = "013301";
    static constexpr const char* MODELS_013302 = "013302";
    static constexpr const char* MODELS_013303 = "013303";
    static constexpr const char* MODELS_020201 = "020201";
    static constexpr const char* MODELS_020202 = "020202";
    static constexpr const char* MODELS_020203 = "020203";
    static constexpr const char* MODELS_020301 = "020301";
    static constexpr const char* MODELS_020501 = "020501";
    static constexpr const char* MODELS_030201 = "030201";
    static constexpr const char* MODELS_030202 = "030202";
    static constexpr const char* MODELS_030203 = "030203";
    static constexpr const char* MODELS_030204 = "030204";
    static constexpr const char* MODELS_040201 = "040201";
    static constexpr const char* MODELS_040202 = "040202";
    static constexpr const char* MODELS_040203 = "040203";
    static constexpr const char* MODELS_050101 = "050101";
    static constexpr const char* MODELS_050201 = "050201";
    static constexpr const char* MODELS_060101 = "060101";
    static constexpr const char* MODELS_060102 = "060102";
    static constexpr const char* MODELS_060103 = "060103";
    static constexpr const char* MODELS_060104 = "060104";
    static constexpr const char* MODELS_060105 = "060105";
    static constexpr const char* MODELS_060106 = "060106";
    static constexpr const char* MODELS_060201 = "060201";
    static constexpr const char* MODELS_070101 = "070101";
};

} // namespace rip
