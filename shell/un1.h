#pragma once
// The values one screen hands to the next. Written by the opener immediately
// before it creates the screen that reads them; they live for the whole run.

#include <array>
#include <cstdint>
#include <string>

namespace un1 {

// Index, counted from 0, of the first visible row of the open title list.
inline int32_t ListPos = 0;
// The number handed to the screen being opened (category, map set, chapter,
// volume, or the entry a sectioned text viewer shows).
inline int32_t SelectedRecord = 0;
// Which data set a screen that serves several sets shows.
inline int32_t TopicSet = 0;
// Caption of the entry just chosen (glyph codes).
inline std::string SelectedTitle;
// Line i of the titles file, i = 1..120 (index 0 unused).
inline std::array<std::string, 121> Titles;
// Code of the list screen that opened the search dialog.
inline int32_t SearchOrigin = 0;

}  // namespace un1
