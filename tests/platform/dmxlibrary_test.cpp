// The DMX library calls: the back end they go through, frames sent at once or collected into one
// per step, the program's name as the library gets it, and the OLA daemon as the back end: a
// private daemon of the test's own takes the frames written and hands out the frames sent to it.
#include "platform/dmx/dmxlibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <set>
#include <thread>

#include "platform/dmx/memorydmx.h"
#include "platform/dmx/oladmx.h"
#include "testing/private_olad.h"

namespace {

using Frame = std::array<uint8_t, kDmxUniverseChannels>;

class DmxLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override { previous_ = SetDmxBackEnd(&memory); }
    void TearDown() override { SetDmxBackEnd(previous_); }
    MemoryDmxBackEnd memory;

  private:
    DmxBackEnd* previous_ = nullptr;
};

// A reset of the program's state while a batch collects writes: the library's state is a fresh
// one, the universes held back are not sent (now or when the batch ends), the back end the
// program installed stays, and the next write goes out at once.
TEST_F(DmxLibraryTest, ResetDuringABatchSendsNothingAndKeepsTheBackEnd) {
    const int32_t out = OpenUniverse(2, kDmxModeWrite, MakeDmxClientInfo("darvello"));
    ASSERT_GE(out, 0);
    {
        DmxFrameBatch batch;
        EXPECT_EQ(WriteChannel(out, 7, 99), kDmxOk);
        EXPECT_EQ(DmxLibraryValues().batchDepth, 1);
        EXPECT_EQ(DmxLibraryValues().pendingHandles, std::set<int32_t>{out});
        ResetDmxLibraryState();
        EXPECT_TRUE(DmxLibraryValues() == DmxLibraryState{});
        EXPECT_EQ(batch.End(), kDmxOk);
    }
    EXPECT_EQ(memory.SentFrames(2), 0);
    EXPECT_EQ(&CurrentDmxBackEnd(), &memory);
    EXPECT_EQ(WriteChannel(out, 7, 100), kDmxOk);
    EXPECT_EQ(memory.SentFrames(2), 1);
    EXPECT_EQ(memory.Sent(2)[7], 100);
    EXPECT_EQ(CloseUniverse(out), kDmxOk);
}

TEST_F(DmxLibraryTest, WritesGoOutAtOnceOrAsOneFrameAStep) {
    const int32_t out = OpenUniverse(3, kDmxModeWrite, MakeDmxClientInfo("darvello"));
    ASSERT_GE(out, 0);
    EXPECT_EQ(WriteChannel(out, 0, 200), kDmxOk);
    EXPECT_EQ(memory.SentFrames(3), 1) << "a single write is sent at once";
    EXPECT_EQ(memory.Sent(3)[0], 200);
    {
        DmxFrameBatch outer;
        {
            DmxFrameBatch inner;
            for (int32_t c = 0; c < kDmxUniverseChannels; ++c)
                WriteChannel(out, c, static_cast<uint8_t>(c % 256));
        }
        EXPECT_EQ(memory.SentFrames(3), 1) << "nothing goes out before the outer batch ends";
    }
    EXPECT_EQ(memory.SentFrames(3), 2) << "512 writes, one frame";
    EXPECT_EQ(memory.Sent(3)[511], 255);
    EXPECT_EQ(memory.Sent(1), Frame{}) << "universes stay apart";
    // Faults: a channel outside the universe, a read of a write universe, a closed handle.
    uint8_t level = 0;
    EXPECT_EQ(WriteChannel(out, 512, 1), kDmxBadChannel);
    EXPECT_EQ(ReadChannel(out, 0, level), kDmxWrongMode);
    EXPECT_EQ(CloseUniverse(out), kDmxOk);
    EXPECT_EQ(WriteChannel(out, 0, 1), kDmxBadHandle);
    EXPECT_EQ(OpenUniverse(11, kDmxModeWrite, {}), kDmxBadUniverse);
}

TEST_F(DmxLibraryTest, TheProgramsNameIsTwentyCharacters) {
    EXPECT_EQ(MakeDmxClientInfo("darvello").Name, "darvello            ");
    EXPECT_EQ(MakeDmxClientInfo("a-name-longer-than-twenty").Name, "a-name-longer-than-t");
    ReleaseDLL();
    EXPECT_TRUE(memory.OpenHandles().empty());
}

// A daemon of the test's own, and the program's back end pointed at it.
class OlaDaemonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(olad.Start(why)) << why;
        SetOlaServerPort(olad.Port());
        previous_ = SetDmxBackEnd(nullptr);
    }
    void TearDown() override {
        ReleaseDLL();
        SetDmxBackEnd(previous_);
        SetOlaServerPort(kOlaDefaultPort);
        olad.Stop();
    }
    // The daemon's own view of a universe, asked again until it holds `wanted` at `channel`
    // (frames travel over a socket) or two seconds are over.
    Frame Arrived(int32_t universe, int32_t channel, uint8_t wanted) {
        Frame levels{};
        std::string error;
        for (int i = 0; i < 100; ++i) {
            if (OlaFetchUniverse(olad.Port(), universe, levels, error) &&
                levels[static_cast<size_t>(channel)] == wanted)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return levels;
    }
    PrivateOlad olad;

  private:
    DmxBackEnd* previous_ = nullptr;
};

TEST_F(OlaDaemonTest, LevelsWrittenArriveOnTheUniverse) {
    std::string why;
    ASSERT_TRUE(CurrentDmxBackEnd().Reachable(why)) << why;
    const int32_t out = OpenUniverse(2, kDmxModeWrite, MakeDmxClientInfo("darvello"));
    ASSERT_GE(out, 0);
    {
        DmxFrameBatch frame;
        WriteChannel(out, 0, 255);
        WriteChannel(out, 9, 128);
        WriteChannel(out, 511, 1);
    }
    const Frame levels = Arrived(2, 511, 1);
    EXPECT_EQ(levels[0], 255);
    EXPECT_EQ(levels[9], 128);
    EXPECT_EQ(levels[511], 1);
    EXPECT_EQ(levels[1], 0);
    WriteChannel(out, 9, 0);  // a single write goes out by itself
    EXPECT_EQ(Arrived(2, 9, 0)[9], 0);
    EXPECT_NE(CurrentDmxBackEnd().Configuration().find(std::to_string(olad.Port())),
              std::string::npos);
}

TEST_F(OlaDaemonTest, FramesSentToTheUniverseAreRead) {
    const int32_t in = OpenUniverse(4, kDmxModeRead, MakeDmxClientInfo("darvello"));
    ASSERT_GE(in, 0) << "registered for universe 4";
    // Another client of the daemon sends the frames.
    std::unique_ptr<DmxBackEnd> console = MakeOlaDmxBackEnd(olad.Port());
    const int32_t sender = console->OpenUniverse(4, kDmxModeWrite, {});
    ASSERT_GE(sender, 0);
    console->WriteChannel(sender, 0, 77);
    console->WriteChannel(sender, 99, 250);
    ASSERT_EQ(console->Send(sender), kDmxOk);
    uint8_t first = 0, hundredth = 0;
    for (int i = 0; i < 100 && hundredth != 250; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(ReadChannel(in, 0, first), kDmxOk);
        ASSERT_EQ(ReadChannel(in, 99, hundredth), kDmxOk);
    }
    EXPECT_EQ(first, 77);
    EXPECT_EQ(hundredth, 250);
    // The daemon goes away: the next read says so instead of giving old levels.
    olad.Stop();
    int32_t result = kDmxOk;
    for (int i = 0; i < 50 && result == kDmxOk; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        result = ReadChannel(in, 0, first);
    }
    EXPECT_EQ(result, kDmxNoServer);
}

TEST(OlaDaemonMissingTest, NoDaemonIsSaidOnceWithHowToStartIt) {
    std::unique_ptr<DmxBackEnd> none = MakeOlaDmxBackEnd(PrivateOlad::FreePort());
    std::string why;
    EXPECT_FALSE(none->Reachable(why));
    EXPECT_NE(why.find("olad"), std::string::npos) << why;
    EXPECT_NE(why.find("\"ola\""), std::string::npos) << "names the package: " << why;
    // The package's service first, and what to run without it.
    EXPECT_NE(why.find("systemctl start olad"), std::string::npos) << why;
    EXPECT_NE(why.find("olad -f"), std::string::npos) << why;
    EXPECT_EQ(none->OpenUniverse(1, kDmxModeWrite, {}), kDmxNoServer);
    EXPECT_EQ(none->OpenUniverse(1, kDmxModeRead, {}), kDmxNoServer);
}

}  // namespace
