#pragma once

#include <QString>

#include <functional>

namespace rip {

class AbTextProperty;

// Moves a set that an older version kept directly in its store folder into the folder of its
// group (profile, or profile and inkset), as the store lists its folder. The set has been
// loaded from its old place; target is its path in the group folder.
//
// A different file at the target is replaced only when the operator says so (an information
// question with both files' paths, dates and sizes). A file the operator keeps wins, and the
// old file is renamed aside to "<old path>.legacy" (numbered when that name is taken), so that
// it is neither lost nor asked about again at the next listing. Otherwise the old file and its
// backup are deleted once the target and its backup are written. The set object keeps no
// values afterwards and its path is the target. Any failure leaves the old file where it was.
class LegacyMove final {
public:
    LegacyMove() = delete;

    static constexpr const char* LEGACY_EXTENSION = "legacy";
    static constexpr const char* MSG_OVERWRITE = "CJ0_FLE005_OVERWRITE";
    static constexpr const char* QUESTION_PATTERN =
        "{0}\n\n    {1} : {2}\n        {3} : {4} , {5} : {6}\n\n    {7} : {8}\n        {9} : {10} , {11} : {12}";
    static constexpr const char* LABEL_TARGET = "c855";
    static constexpr const char* LABEL_SOURCE = "c856";
    static constexpr const char* LABEL_DATE = "c829";
    static constexpr const char* LABEL_SIZE = "c831";

    // setPath gives the set its new path. False when the move failed (handed to the
    // program-wide handler).
    static bool move(AbTextProperty& set, const QString& target, const std::function<void(const QString&)>& setPath);

    // The overwrite question for replacing target by source.
    static QString getQuestion(const QString& target, const QString& source);
};

} // namespace rip
