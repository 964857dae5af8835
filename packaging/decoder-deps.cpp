// Never run and never installed. The program loads FFmpeg's libraries itself
// when a sound is first decoded, so dpkg-shlibdeps sees no trace of them in
// it. This file links every function the program looks up in them (the list
// in audio/FFmpegLibrary.h), so that dpkg-shlibdeps, run on it, names the
// packages and the lowest versions that have all of those functions.
#include "audio/FFmpegLibrary.h"

#include <cstdio>

int main() {
#define MORVANE_FFMPEG_ADDRESS(library, name) reinterpret_cast<const void *>(&::name),
    const void *const functions[] = {MORVANE_FFMPEG_FUNCTIONS(MORVANE_FFMPEG_ADDRESS)};
#undef MORVANE_FFMPEG_ADDRESS
    for (const void *f : functions)
        std::printf("%p\n", f);
    return 0;
}
