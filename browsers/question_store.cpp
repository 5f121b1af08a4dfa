// QuestionStore: the question browser's lists and files that the question
// page reads.
#include "browsers/question_store.h"

#include "toolkit/errors.h"

namespace browsers {

int32_t QuestionStore::record(int i) const {
  if (i < 0 || i >= kRows) throw tk::RangeError();
  return map[size_t(i)];
}

}  // namespace browsers
