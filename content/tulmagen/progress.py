"""Progress lines of the generator's long steps, so that the first build of a
fresh checkout shows how far the content has come."""

import sys


def report(step, done, total, what):
    """One line: the step, how many of its items are done, and the last one."""
    print(f"  {step} {done}/{total}: {what}", file=sys.stdout, flush=True)
