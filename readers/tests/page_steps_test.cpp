// Line and page steps of every kind of paged view, over a table of
// (n, K, P, start, step) -> (t, redrawn).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "readers/page_steps.h"

namespace readers {
namespace {

enum class Step { LineUp, LineDown, PageUp, PageDown };

struct StepCase {
  PagingKind kind;
  int n, rows, page;
  int start;
  Step step;
  int expectedTop;
  bool redrawn;
  int expectedBound;
};

std::string name(PagingKind k) {
  switch (k) {
    case PagingKind::List: return "list";
    case PagingKind::ClampedList: return "clamped list";
    case PagingKind::WindowList: return "window list";
    case PagingKind::Text: return "text";
    case PagingKind::ColumnList: return "column list";
  }
  return "?";
}

constexpr auto L = PagingKind::List;
constexpr auto C = PagingKind::ClampedList;
constexpr auto W = PagingKind::WindowList;
constexpr auto T = PagingKind::Text;
constexpr auto K = PagingKind::ColumnList;
constexpr auto LU = Step::LineUp;
constexpr auto LD = Step::LineDown;
constexpr auto PU = Step::PageUp;
constexpr auto PD = Step::PageDown;

// Runs one step; whether it redrew.
bool run(PageSteps& steps, Step s) {
  switch (s) {
    case Step::LineUp: return steps.lineUp();
    case Step::LineDown: return steps.lineDown();
    case Step::PageUp: return steps.pageUp();
    case Step::PageDown: return steps.pageDown();
  }
  return false;
}

const StepCase kCases[] = {
    // Paged title lists, 9 rows, page 8: 30 titles give B = 20.
    {L, 30, 9, 8, 0, LU, 0, false, 20},
    {L, 30, 9, 8, 5, LU, 4, true, 20},
    {L, 30, 9, 8, 20, LD, 21, true, 20},
    {L, 30, 9, 8, 21, LD, 21, false, 20},
    {L, 30, 9, 8, 0, PU, 0, false, 20},
    {L, 30, 9, 8, 5, PU, 0, true, 20},
    {L, 30, 9, 8, 12, PU, 4, true, 20},
    {L, 30, 9, 8, 0, PD, 8, true, 20},
    {L, 30, 9, 8, 16, PD, 21, true, 20},
    {L, 30, 9, 8, 20, PD, 20, false, 20},
    {L, 30, 9, 8, 21, PD, 21, true, 20},
    // A letter jump past B + 1: page down comes back to B + 1, line down
    // stays, line up moves on.
    {L, 30, 9, 8, 27, PD, 21, true, 20},
    {L, 30, 9, 8, 27, LD, 27, false, 20},
    {L, 30, 9, 8, 27, LU, 26, true, 20},
    // Fewer titles than rows: t stays 0.
    {L, 5, 9, 8, 0, LD, 0, false, -5},
    {L, 5, 9, 8, 0, PD, 0, true, -5},
    {L, 5, 9, 8, 0, LU, 0, false, -5},
    {L, 5, 9, 8, 0, PU, 0, false, -5},
    {L, 0, 9, 8, 0, PD, 0, true, -10},
    // Category browser columns: 7 rows, B = n - 8; a page down that leaves
    // a short column where it was does nothing.
    {K, 20, 7, 6, 12, LD, 13, true, 12},
    {K, 20, 7, 6, 13, LD, 13, false, 12},
    {K, 20, 7, 6, 10, PD, 13, true, 12},
    {K, 20, 7, 6, 13, PD, 13, false, 12},
    {K, 3, 7, 6, 0, PD, 0, false, -5},
    {K, 7, 7, 6, 0, PD, 0, false, -1},
    {K, 7, 7, 6, 0, LD, 0, false, -1},
    {K, 8, 7, 6, 0, PD, 0, false, 0},
    {K, 8, 7, 6, 0, LD, 1, true, 0},
    {K, 0, 7, 6, 0, PD, 0, false, -8},
    // The category title list, B = n - 10.
    {C, 30, 9, 8, 20, PD, 20, false, 20},
    {C, 30, 9, 8, 21, PD, 20, false, 20},
    {C, 30, 9, 8, 16, PD, 21, true, 20},
    {C, 30, 9, 8, 0, PD, 8, true, 20},
    {C, 30, 9, 8, 20, LD, 21, true, 20},
    {C, 30, 9, 8, 21, LD, 21, false, 20},
    {C, 30, 9, 8, 0, PU, 0, false, 20},
    {C, 30, 9, 8, 3, PU, 0, true, 20},
    {C, 5, 9, 8, 0, PD, 0, false, -5},
    {C, 5, 9, 8, 0, LD, 0, false, -5},
    {C, 0, 9, 8, 0, PU, 0, false, -10},
    // Lists with a text window: B = n - 9, page down to at most B + 1.
    {W, 30, 9, 8, 0, PD, 8, true, 21},
    {W, 30, 9, 8, 20, PD, 22, true, 21},
    {W, 30, 9, 8, 21, PD, 22, true, 21},
    {W, 30, 9, 8, 22, PD, 22, false, 21},
    {W, 30, 9, 8, 22, LD, 22, false, 21},
    {W, 30, 9, 8, 21, LD, 22, true, 21},
    {W, 4, 9, 8, 0, PD, 0, false, -5},
    // Text windows: 9 lines of 9: nothing moves.
    {T, 9, 9, 8, 0, LD, 0, false, 0},
    {T, 9, 9, 8, 0, PD, 0, false, 0},
    {T, 3, 9, 8, 0, PD, 0, false, 0},
    // 20 lines, K 9, P 8: B = 11; line down stops at B, page down at B + 1.
    {T, 20, 9, 8, 0, PD, 8, true, 11},
    {T, 20, 9, 8, 8, PD, 12, true, 11},
    {T, 20, 9, 8, 12, PD, 12, true, 11},
    {T, 20, 9, 8, 11, PD, 11, false, 11},
    {T, 20, 9, 8, 11, LD, 11, false, 11},
    {T, 20, 9, 8, 10, LD, 11, true, 11},
    {T, 20, 9, 8, 12, LU, 11, true, 11},
    {T, 20, 9, 8, 12, PU, 4, true, 11},
    // Other windows: 6 lines shown, page 5.
    {T, 14, 6, 5, 2, PD, 7, true, 8},
    {T, 14, 6, 5, 5, PD, 9, true, 8},
    {T, 14, 6, 5, 8, PD, 8, false, 8},
};

TEST(PageStepsTest, EveryVariantFollowsItsRules) {
  for (const StepCase& c : kCases) {
    int32_t t = 0;
    PageSteps steps(c.kind, c.rows, c.page, t);
    int redraws = 0;
    steps.redraw = [&] { ++redraws; };
    steps.setCount(c.n);
    t = c.start;
    const bool r = run(steps, c.step);
    const std::string what = name(c.kind) + " n=" + std::to_string(c.n) + " K=" + std::to_string(c.rows) +
                             " start=" + std::to_string(c.start) + " step=" + std::to_string(int(c.step));
    EXPECT_EQ(steps.bound(), c.expectedBound) << what;
    EXPECT_EQ(t, c.expectedTop) << what;
    EXPECT_EQ(r, c.redrawn) << what;
    EXPECT_EQ(redraws, c.redrawn ? 1 : 0) << what;
  }
}

TEST(PageStepsTest, AViewNotYetCountedHasTheBoundOfNoItems) {
  // A list that starts empty (no category chosen yet, a file that did not
  // load) steps by the bound of n = 0 until its content is counted.
  for (PagingKind kind : {L, C, W, T, K}) {
    int32_t t = 0;
    PageSteps empty(kind, 9, 8, t);
    int32_t u = 0;
    PageSteps counted(kind, 9, 8, u);
    counted.setCount(0);
    EXPECT_EQ(empty.bound(), counted.bound()) << name(kind);
    for (Step s : {LD, PD, LU, PU, LD}) {
      run(empty, s);
      EXPECT_EQ(t, 0) << name(kind) << " step=" << int(s);
    }
  }
}

TEST(PageStepsTest, RepeatedStepsNeverLeaveTheRange) {
  // From every start, a hundred steps of any kind keep t within 0..max(B+1, 0)
  // (a letter jump may start past it; the steps never go further).
  for (PagingKind kind : {L, C, W, T}) {
    for (int n : {0, 1, 8, 9, 10, 11, 30, 1001}) {
      int32_t t = 0;
      PageSteps steps(kind, 9, 8, t);
      steps.setCount(n);
      const int top = std::max(steps.bound() + 1, 0);
      for (int s = 0; s < 400; ++s) {
        switch ((s * 7 + n) % 4) {
          case 0: steps.lineUp(); break;
          case 1: steps.lineDown(); break;
          case 2: steps.pageUp(); break;
          default: steps.pageDown(); break;
        }
        ASSERT_GE(t, 0) << name(kind) << " n=" << n;
        ASSERT_LE(t, top) << name(kind) << " n=" << n;
      }
    }
  }
}

}  // namespace
}  // namespace readers
