// Stands in for one of the decoder libraries in tst_audio_decoderlibs: a real
// shared library that exports none of the functions the decoder needs.
extern "C" int morvane_not_a_decoder_library() {
    return 0;
}
