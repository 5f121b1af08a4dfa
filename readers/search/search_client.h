#pragma once
// SearchClient: what a list screen offers the search dialog, chosen by
// SearchOrigin: the list of its titles (glyph codes in display order), where
// a search that continues starts, and what the screen does with a hit.

#include <functional>
#include <string_view>

#include "toolkit/controls.h"

namespace readers {

struct SearchClient {
  // The titles searched; null when no screen of the code is open.
  const tk::ListBox* list = nullptr;
  // The item after which a search that continues starts.
  std::function<int()> position;
  // Shows the hit (an item of the list).
  std::function<void(int hit)> show;

  explicit operator bool() const { return list != nullptr; }
};

// The client of the open screen whose search code is origin.
SearchClient searchClient(int origin);

// The first item from `from` on that holds query as a byte sequence; -1 when
// none does (also for an empty query or a start past the end).
int findTitle(const tk::ListBox& list, int from, std::string_view query);

}  // namespace readers
