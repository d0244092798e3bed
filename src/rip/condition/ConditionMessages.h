/*
 * Gives the condition stores their message keys as compile-time constants and makes
 * dirmessages::text available in the same namespace.
 */
#pragma once

#include "rip/dir/DirMessages.h"

namespace rip::conditionmessages {

// Message keys of the condition stores.
inline constexpr const char* NO_NAME = "EJ0_PRP000_NO_NAME";
inline constexpr const char* TOO_LONG = "EJ0_PRP001_TOO_LONG";
inline constexpr const char* INVALID_CHAR = "EJ1_PRP002_INVALID_CHAR";
// This key and the next two are also spelled out in ConditionListPanel, so a changed key has to be
// changed there too.
inline constexpr const char* REMOVE = "IJ1_CND001_REMOVE";
inline constexpr const char* REMOVED = "IJ1_CND005_REMOVED";
inline constexpr const char* REMOVE_ERR = "EJ1_CND003_REMOVE";
inline constexpr const char* HOT_EXIST = "IJ0_HOT004_EXIST";
inline constexpr const char* HOT_MAX_OVER = "EJ0_HOT005_MAX_OVER";

using dirmessages::text;

} // namespace rip::conditionmessages
