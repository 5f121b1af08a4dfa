#pragma once
// The process's heap policy, set first thing by each program's entry.

namespace tk {

// Blocks of a megabyte and more (screens' surfaces and pictures) are mapped
// from the kernel one by one and handed back the moment they are freed. The
// C library otherwise raises that threshold as large blocks come and go, and
// then serves them from per-thread heaps that keep what was freed. Smaller
// blocks, like a video's packets and pictures, are reused from the heap one
// after another: mapping each anew cost page faults on every frame.
void useTightHeap();

}  // namespace tk
