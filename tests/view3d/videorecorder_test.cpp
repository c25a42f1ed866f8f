// Recording the 3D view to a video file: the frames handed in while recording (none while
// paused) become an AVI file that a player reads back, put in place only when the recording
// stops; a file that cannot be written is refused with its reason and leaves nothing behind.
#include "platform/scene3d/videorecorder.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

class VideoRecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("darvello-video-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // A frame of one colour, 4 bytes a pixel.
    static std::vector<uint8_t> Frame(int w, int h, uint8_t red) {
        std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 40);
        for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = red;
        return pixels;
    }
    // The number of video frames a reader finds in the file, and its picture size.
    static int FramesIn(const std::string& path, int* width = nullptr, int* height = nullptr) {
        AVFormatContext* in = nullptr;
        if (avformat_open_input(&in, path.c_str(), nullptr, nullptr) < 0) return -1;
        avformat_find_stream_info(in, nullptr);
        int frames = 0;
        const int video = av_find_best_stream(in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (video >= 0) {
            if (width) *width = in->streams[video]->codecpar->width;
            if (height) *height = in->streams[video]->codecpar->height;
            AVPacket* packet = av_packet_alloc();
            while (av_read_frame(in, packet) >= 0) {
                frames += packet->stream_index == video;
                av_packet_unref(packet);
            }
            av_packet_free(&packet);
        }
        avformat_close_input(&in);
        return frames;
    }
    fs::path folder;
};

TEST_F(VideoRecorderTest, FramesRecordedBecomeAVideoFileWhenTheRecordingStops) {
    scene3d::VideoRecorder recorder;
    recorder.FileName = (folder / "Hamlet.avi").string();
    recorder.SourceName = (folder / "Hamlet.ovd").string();
    std::string error;
    ASSERT_TRUE(recorder.Start(321, 240, &error)) << error;  // cut to an even width
    EXPECT_EQ(recorder.state(), scene3d::VideoRecorder::kRecording);
    const auto frame = Frame(321, 240, 200);
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(recorder.AddFrame(frame.data(), 321, 240, 321 * 4));
    recorder.Pause();
    EXPECT_FALSE(recorder.AddFrame(frame.data(), 321, 240, 321 * 4));  // paused: not taken
    recorder.Resume();
    // A frame of another size is scaled to the recording's.
    const auto big = Frame(640, 480, 30);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(recorder.AddFrame(big.data(), 640, 480, 640 * 4));
    EXPECT_EQ(recorder.RecordTimeText(), "00:02");
    EXPECT_FALSE(fs::exists(folder / "Hamlet.avi"));  // not in place before the stop
    ASSERT_TRUE(recorder.Stop(&error)) << error;
    EXPECT_EQ(recorder.state(), scene3d::VideoRecorder::kStopped);
    int w = 0, h = 0;
    EXPECT_EQ(FramesIn((folder / "Hamlet.avi").string(), &w, &h), 25);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_FALSE(fs::exists(folder / "Hamlet.avi.part"));
}

TEST_F(VideoRecorderTest, AFileThatCannotBeWrittenIsRefusedAndLeavesNothing) {
    struct Case {
        std::string file;
        int width, height;
    } cases[] = {{(folder / "no such folder" / "a.avi").string(), 320, 240},
                 {(folder / "b.avi").string(), 8, 8},
                 {"", 320, 240}};
    for (const Case& k : cases) {
        scene3d::VideoRecorder recorder;
        recorder.FileName = k.file;
        std::string error;
        EXPECT_FALSE(recorder.Start(k.width, k.height, &error)) << k.file;
        EXPECT_FALSE(error.empty()) << k.file;
        EXPECT_EQ(recorder.state(), scene3d::VideoRecorder::kStopped);
    }
    EXPECT_TRUE(fs::is_empty(folder));
    // A recording dropped without a stop leaves no file either.
    {
        scene3d::VideoRecorder recorder;
        recorder.FileName = (folder / "dropped.avi").string();
        std::string error;
        ASSERT_TRUE(recorder.Start(64, 48, &error)) << error;
        const auto frame = Frame(64, 48, 0);
        recorder.AddFrame(frame.data(), 64, 48, 64 * 4);
    }
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
