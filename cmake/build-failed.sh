#!/usr/bin/env bash
# Said when a build step fails, after the compiler's own messages.
cat >&2 <<'TEXT'

The build failed. If a compiler was "Killed" or ran out of memory, the machine has too little for this many jobs at
once: run the same command again with fewer, such as CMAKE_BUILD_PARALLEL_LEVEL=2 ./test.sh. Whatever was built is
kept, so the build goes on where it stopped.
TEXT
exit 1
