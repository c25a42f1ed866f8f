#pragma once
// Records the 3D view to a video file (MPEG-4 video in an AVI file, through FFmpeg's
// libraries): frames of the view are handed in as they are drawn, a paused recording takes
// none, and the file appears under its name only when the recording stops whole; until then it
// is written beside it as "<name>.part".
#include <cstdint>
#include <memory>
#include <string>

namespace scene3d {

class VideoRecorder {
  public:
    VideoRecorder();
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;

    std::string FileName;    // the video file
    std::string SourceName;  // the design it shows, written into the file's title
    int Quality = 50;        // 1 (smallest file) to 100 (best picture)
    int FrameRate = 10;      // frames a second

    enum State { kStopped = 0, kPaused = 1, kRecording = 2 };
    State state() const { return state_; }

    // Opens the file for frames of width by height pixels (cut to even sizes). False, with the
    // reason, when the file cannot be written or the size is unusable.
    bool Start(int width, int height, std::string* error);
    void Pause();
    void Resume();
    // One frame, 4 bytes a pixel (red, green, blue, unused) row after row, stride bytes apart;
    // a frame of another size is scaled to the recording's. Nothing while not recording.
    bool AddFrame(const uint8_t* pixels, int width, int height, int stride);
    // Finishes the file and puts it in place. False, with the reason, when it could not be.
    bool Stop(std::string* error);

    // Seconds of video recorded so far, and the same as "mm:ss".
    double RecordTime() const;
    std::string RecordTimeText() const;

  private:
    struct Codec;
    std::unique_ptr<Codec> codec_;
    State state_ = kStopped;
    int64_t frames_ = 0;
    void Close();
};

}  // namespace scene3d
