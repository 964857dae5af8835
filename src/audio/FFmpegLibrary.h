// FFmpeg's libraries, loaded when a sound is first decoded rather than when the
// program starts: most runs of a clock never play a sound, and the decoder
// libraries with everything they pull in would otherwise be mapped into the
// program for its whole life. The headers still give the types, constants and
// inline helpers; every library function goes through the pointers below.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <QString>

// Every function the decoder calls, with the library that exports it.
#define MORVANE_FFMPEG_FUNCTIONS(X)                                                                \
    X(avutil, av_log_set_level)                                                                    \
    X(avutil, av_strerror)                                                                         \
    X(avutil, av_malloc)                                                                           \
    X(avutil, av_free)                                                                             \
    X(avutil, av_freep)                                                                            \
    X(avutil, av_dict_set)                                                                         \
    X(avutil, av_dict_free)                                                                        \
    X(avutil, av_frame_alloc)                                                                      \
    X(avutil, av_frame_free)                                                                       \
    X(avutil, av_frame_unref)                                                                      \
    X(avutil, av_channel_layout_default)                                                           \
    X(avutil, av_channel_layout_copy)                                                              \
    X(avutil, av_channel_layout_compare)                                                           \
    X(avutil, av_channel_layout_uninit)                                                            \
    X(swresample, swr_alloc_set_opts2)                                                             \
    X(swresample, swr_init)                                                                        \
    X(swresample, swr_free)                                                                        \
    X(swresample, swr_get_out_samples)                                                             \
    X(swresample, swr_convert)                                                                     \
    X(avcodec, avcodec_alloc_context3)                                                             \
    X(avcodec, avcodec_free_context)                                                               \
    X(avcodec, avcodec_parameters_to_context)                                                      \
    X(avcodec, avcodec_open2)                                                                      \
    X(avcodec, avcodec_send_packet)                                                                \
    X(avcodec, avcodec_receive_frame)                                                              \
    X(avcodec, avcodec_flush_buffers)                                                              \
    X(avcodec, av_packet_alloc)                                                                    \
    X(avcodec, av_packet_free)                                                                     \
    X(avcodec, av_packet_unref)                                                                    \
    X(avformat, avio_alloc_context)                                                                \
    X(avformat, avio_context_free)                                                                 \
    X(avformat, avformat_alloc_context)                                                            \
    X(avformat, avformat_open_input)                                                               \
    X(avformat, avformat_find_stream_info)                                                         \
    X(avformat, avformat_close_input)                                                              \
    X(avformat, av_find_best_stream)                                                               \
    X(avformat, av_read_frame)                                                                     \
    X(avformat, avformat_seek_file)                                                                \
    X(avformat, av_seek_frame)

class FFmpegLibrary {
public:
    // The program's one set of libraries, loaded by the first call from any
    // thread; callers arriving during that load wait for it. Never throws.
    static const FFmpegLibrary &instance();
    // True once instance() has finished loading, whether or not it succeeded;
    // never loads anything itself.
    static bool loaded();

    // False when a library or one of its functions could not be found; the
    // pointers are then not to be called.
    bool available() const { return m_available; }
    QString errorString() const { return m_error; }

#define MORVANE_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    MORVANE_FFMPEG_FUNCTIONS(MORVANE_FFMPEG_POINTER)
#undef MORVANE_FFMPEG_POINTER

private:
    FFmpegLibrary() = default;
    void load();

    bool m_available = false;
    QString m_error;
};
