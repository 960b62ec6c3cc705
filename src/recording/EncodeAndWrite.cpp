/*
 * Passes one frame to the encoder, then drains its packets into the file until it has none ready,
 * stopping at the first error.
 */
#include "recording/EncodeAndWrite.h"

EncodedWrite encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame, AVFormatContext* output,
                            AVStream* stream, AVPacket* packet, std::int64_t defaultDuration) {
    EncodedWrite result;
    if ((result.code = avcodec_send_frame(encoder, frame)) < 0)
        return result;
    for (;;) {
        result.code = avcodec_receive_packet(encoder, packet);
        // Needing another frame and having reached the end are both normal ways to finish, so
        // neither is reported as an error.
        if (result.code == AVERROR(EAGAIN) || result.code == AVERROR_EOF) {
            result.code = 0;
            return result;
        }
        if (result.code < 0)
            return result;
        // Set before the rescaling below, which converts the duration along with the time stamps.
        if (packet->duration <= 0)
            packet->duration = defaultDuration;
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // The muxer takes over the packet's data and leaves it blank, ready for the next round.
        if ((result.code = av_interleaved_write_frame(output, packet)) < 0) {
            result.writing = true;
            return result;
        }
        ++result.packets;
    }
}
