// The titles file read into the shared Titles table.
#include "shell/titles.h"

#include "shell/un1.h"
#include "toolkit/errors.h"
#include "toolkit/files.h"

namespace shell {

void loadTitles() {
  for (std::string& t : un1::Titles) t.clear();
  tk::LineReader file(kTitlesFile);
  int i = 0;
  while (!file.eof()) {
    ++i;
    if (i > kTitleLines) throw tk::RangeError();
    un1::Titles[size_t(i)] = file.readLine();
  }
}

}  // namespace shell
