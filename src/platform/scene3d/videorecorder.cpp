/*
 * Scales RGB pictures to planar YUV, encodes them as MPEG-4 and hands the packets to the AVI
 * writer, with all library objects held in one Codec that lives from Start to Close. Start builds
 * that chain in the order the libraries need, AddFrame feeds it one picture at a time, and Stop
 * drains the encoder, writes the trailer and renames the part file. A failed Start and the
 * destructor both go through Close, which drops the Codec and deletes the part file. The frame
 * counter serves both as the timestamp of the next picture and as the recorded length.
 */
#include "platform/scene3d/videorecorder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace scene3d {

namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

}  // namespace

struct VideoRecorder::Codec {
    AVFormatContext* format = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int width = 0, height = 0;
    std::string partPath;

    // Runs safely on a half-built Codec, since each free call accepts null and format is tested
    // first. The stream has no call of its own because it belongs to format.
    ~Codec() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
        if (format) {
            // Freeing the format context does not close its file, so the file is closed first.
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends a frame (or the end, for nullptr) and writes every packet the encoder gives back.
    int Encode(AVFrame* f) {
        int result = avcodec_send_frame(encoder, f);
        if (result < 0) return result;
        while (true) {
            // One frame may yield no packet or several: EAGAIN means the encoder wants more input,
            // EOF that it is fully drained, and both end the loop as success.
            result = avcodec_receive_packet(encoder, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return 0;
            if (result < 0) return result;
            // Packets carry times in the encoder's units, while writing the header may have given
            // the stream another time base.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The writer takes over the packet's data and leaves the packet blank, so the same one
            // can be filled again on the next turn.
            result = av_interleaved_write_frame(format, packet);
            if (result < 0) return result;
        }
    }
};

// Constructor and destructor are defined here because the unique_ptr needs the full Codec type,
// which the header only declares.
VideoRecorder::VideoRecorder() = default;

VideoRecorder::~VideoRecorder() {
    Close();
}

void VideoRecorder::Close() {
    if (codec_) {
        // The path is copied because it dies with the Codec, and the reset comes before the
        // removal so that the file is already closed. After a successful Stop the part file has
        // been renamed, and the removal finds nothing.
        const std::string part = codec_->partPath;
        codec_.reset();
        std::error_code ec;
        std::filesystem::remove(part, ec);  // a recording never finished leaves no file
    }
    state_ = kStopped;
}

bool VideoRecorder::Start(int width, int height, std::string* error) {
    Close();
    // Cleared here and not in Close, so the recorded time can still be read after Stop.
    frames_ = 0;
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Close();
        return false;
    };
    // YUV 4:2:0 stores colour at half size in both directions, so odd sizes lose their last column
    // or row: 641 by 481 becomes 640 by 480.
    width &= ~1;
    height &= ~1;
    if (width < 16 || height < 16 || width > 8192 || height > 8192)
        return fail("The 3D view is too small or too large to record.");
    if (FileName.empty()) return fail("No file name to record to.");
    codec_ = std::make_unique<Codec>();
    Codec& c = *codec_;
    c.width = width;
    c.height = height;
    c.partPath = FileName + ".part";
    const AVOutputFormat* avi = av_guess_format("avi", nullptr, nullptr);
    // The format is passed explicitly because the ".part" ending says nothing about it.
    if (!avi || avformat_alloc_output_context2(&c.format, avi, nullptr, c.partPath.c_str()) < 0)
        return fail("The AVI format is not available.");
    const AVCodec* mpeg4 = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!mpeg4) return fail("The MPEG-4 video encoder is not available.");
    c.stream = avformat_new_stream(c.format, nullptr);
    c.encoder = avcodec_alloc_context3(mpeg4);
    c.frame = av_frame_alloc();
    c.packet = av_packet_alloc();
    if (!c.stream || !c.encoder || !c.frame || !c.packet) return fail("Out of memory.");
    const int rate = std::clamp(FrameRate, 1, 60);
    c.encoder->width = width;
    c.encoder->height = height;
    c.encoder->time_base = AVRational{1, rate};
    c.encoder->framerate = AVRational{rate, 1};
    c.encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    c.encoder->gop_size = rate;
    // Quality 100 is the finest quantiser (2), quality 1 the coarsest (31).
    const int q = 2 + (100 - std::clamp(Quality, 1, 100)) * 29 / 99;
    c.encoder->flags |= AV_CODEC_FLAG_QSCALE;
    // With integer division, quality 50 gives q = 2 + 50 * 29 / 99 = 2 + 14 = 16. The library
    // expects the value in lambda units, hence the factor.
    c.encoder->global_quality = FF_QP2LAMBDA * q;
    // Must be settled before the encoder is opened, since it decides whether the codec headers go
    // into the stream's parameters or into the packets.
    if (c.format->oformat->flags & AVFMT_GLOBALHEADER)
        c.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(c.encoder, mpeg4, nullptr);
    if (result < 0) return fail("The video encoder did not start: " + AvError(result));
    // Copied only after opening, when the encoder has filled in its final parameters and header
    // data.
    avcodec_parameters_from_context(c.stream->codecpar, c.encoder);
    c.stream->time_base = c.encoder->time_base;
    if (!SourceName.empty()) av_dict_set(&c.format->metadata, "title", SourceName.c_str(), 0);
    result = avio_open(&c.format->pb, c.partPath.c_str(), AVIO_FLAG_WRITE);
    if (result < 0) return fail("The file " + FileName + " cannot be written: " + AvError(result));
    result = avformat_write_header(c.format, nullptr);
    if (result < 0) return fail("The file " + FileName + " cannot be written: " + AvError(result));
    // Format and size have to be set before av_frame_get_buffer, which works out the planes from
    // them.
    c.frame->format = AV_PIX_FMT_YUV420P;
    c.frame->width = width;
    c.frame->height = height;
    if (av_frame_get_buffer(c.frame, 0) < 0) return fail("Out of memory.");
    state_ = kRecording;
    return true;
}

void VideoRecorder::Pause() {
    if (state_ == kRecording) state_ = kPaused;
}

void VideoRecorder::Resume() {
    if (state_ == kPaused) state_ = kRecording;
}

bool VideoRecorder::AddFrame(const uint8_t* pixels, int width, int height, int stride) {
    if (state_ != kRecording || !codec_ || !pixels || width <= 0 || height <= 0) return false;
    Codec& c = *codec_;
    // Returns the same scaler while the sizes stay the same, and frees it and builds another when
    // the incoming picture changes size.
    c.scaler = sws_getCachedContext(c.scaler, width, height, AV_PIX_FMT_RGB0, c.width, c.height,
                                    AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The encoder may still hold a reference to the previous picture's buffer; this gives the
    // frame a buffer of its own before it is overwritten.
    if (!c.scaler || av_frame_make_writable(c.frame) < 0) return false;
    const uint8_t* source[1] = {pixels};
    const int sourceStride[1] = {stride};
    sws_scale(c.scaler, source, sourceStride, 0, height, c.frame->data, c.frame->linesize);
    // Times count accepted frames, not clock time, so a pause leaves no gap in the video.
    c.frame->pts = frames_;
    if (c.Encode(c.frame) < 0) return false;
    ++frames_;
    return true;
}

bool VideoRecorder::Stop(std::string* error) {
    if (!codec_) {
        state_ = kStopped;
        return true;
    }
    Codec& c = *codec_;
    // A null frame tells the encoder that no more input follows, and its remaining packets must be
    // written before the trailer.
    int result = c.Encode(nullptr);
    if (result >= 0) result = av_write_trailer(c.format);
    // Closing writes out what is still buffered, so its result counts too. It also clears pb,
    // which keeps the Codec destructor from closing it again.
    if (result >= 0 && c.format->pb) result = avio_closep(&c.format->pb);
    std::error_code ec;
    if (result >= 0) std::filesystem::rename(c.partPath, FileName, ec);
    const bool ok = result >= 0 && !ec;
    if (!ok && error)
        *error = "The file " + FileName +
                 " could not be finished: " + (result < 0 ? AvError(result) : ec.message());
    Close();
    return ok;
}

// Uses the same clamp as Start, which also rules out a division by zero: 25 frames at rate 10 are
// 2.5 seconds.
double VideoRecorder::RecordTime() const {
    return static_cast<double>(frames_) / std::clamp(FrameRate, 1, 60);
}

std::string VideoRecorder::RecordTimeText() const {
    // Fractions are cut off and minutes run on past 59: 125.9 seconds gives "02:05", 3725 gives
    // "62:05".
    const auto seconds = static_cast<long>(RecordTime());
    const auto two = [](long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

}  // namespace scene3d
