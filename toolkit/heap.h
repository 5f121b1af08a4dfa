#pragma once
// The process's heap policy, set first thing by each program's entry.

namespace tk {

// Large blocks (pictures, screens' surfaces, video packets) are mapped from
// the kernel one by one and handed back the moment they are freed. The C
// library otherwise raises that threshold as large blocks come and go, and
// then serves them from per-thread heaps that keep what was freed: a video's
// packets and pictures stayed in the decoder thread's heap after the video
// had ended.
void useTightHeap();

}  // namespace tk
