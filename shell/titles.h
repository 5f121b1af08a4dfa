#pragma once
// The titles file "data\veram002": a line file of at most 120 display
// strings, line i becoming un1::Titles[i]; loaded once, by the main menu.

namespace shell {

inline constexpr const char* kTitlesFile = "data\\veram002";
inline constexpr int kTitleLines = 120;

// Loads the titles file into un1::Titles, lines 1 to 120; the lines after
// the file's last stay empty. A missing file raises "File not found", a read
// failure "I/O error %d"; a 121st line raises "Range check error" before it
// is read. The lines read before an error stay loaded.
void loadTitles();

}  // namespace shell
