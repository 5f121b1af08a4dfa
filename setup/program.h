#pragma once
// The launcher's start: its one form as the main form, the message loop,
// and the end.

// Runs the launcher on the application of this process; its exit code.
int setupMain();
