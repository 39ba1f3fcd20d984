/*
 * Tests the desktop platform against the real system: the data folder and its lock, the default
 * path, the window, the local clock, the link opener and the image writer. Each test works in its
 * own temporary folder, and those that depend on the environment set its variables through scoped
 * objects.
 */
#include <fstream>

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/platform/desktop/desktop_platform.hpp"
#include "engine/platform/desktop/image_file.hpp"
#include "support/environment_variable.hpp"
#include "support/temp_folder.hpp"

namespace qm {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Desktop : testing::Test {
    TempFolder temp;
    std::filesystem::path folder = temp.Path();
};

TEST_F(Desktop, ADataFolderTakesOneGameAtATimeAndKeepsItsDeviceId) {
    std::string id;
    {
        const DataFolder first{folder / "new/folder"};
        id = first.DeviceId();
        // The first is still open here, so a second is refused even within one process.
        EXPECT_THAT([&] { DataFolder{folder / "new/folder"}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The first closed with its block, so the folder can be taken again, and the id read now comes
    // from what was stored there.
    EXPECT_EQ(DataFolder{folder / "new/folder"}.DeviceId(), id);
    EXPECT_NE(DataFolder{folder}.DeviceId(), id);
    // /dev/null is not a folder, so nothing can be created below it.
    EXPECT_THAT([] { DataFolder{"/dev/null/x"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("/dev/null/x")));
}

TEST_F(Desktop, TheDataFolderIsInTheXdgDataFolderOnlyWhenThatIsAbsolute) {
    const EnvironmentVariable home{"HOME", "/home/ann"};
    const struct {
        const char* xdgDataHome;
        const char* folder;
    } cases[] = {
        {nullptr, "/home/ann/.local/share/quillmere"},
        {"", "/home/ann/.local/share/quillmere"},
        {"/data", "/data/quillmere"},
        {"reldata", "/home/ann/.local/share/quillmere"},
        {"./data", "/home/ann/.local/share/quillmere"},
    };
    for (const auto& [xdgDataHome, expected] : cases) {
        // A null value leaves the variable unset, which is a case apart from an empty one; both
        // fall back to HOME, as the relative paths do.
        const EnvironmentVariable data{"XDG_DATA_HOME", xdgDataHome};
        EXPECT_EQ(DataFolder::DefaultPath(), expected) << (xdgDataHome ? xdgDataHome : "unset");
    }
}

TEST_F(Desktop, WithoutADisplayTheGameSaysSo) {
    const EnvironmentVariable x11{"DISPLAY", nullptr};
    // Names a display that does not exist: the variable being set is not enough.
    const EnvironmentVariable wayland{"WAYLAND_DISPLAY", "none-such"};
    const EnvironmentVariable driver{"SDL_VIDEODRIVER", nullptr};
    EXPECT_THAT([] { GlWindow{}; }, ThrowsMessage<std::runtime_error>(HasSubstr("needs a display")));

    // SDL's dummy driver needs no screen but offers no OpenGL ES, so this gets past the first
    // failure to the second.
    const EnvironmentVariable noGraphics{"SDL_VIDEODRIVER", "dummy"};
    EXPECT_THAT([] { GlWindow{}; }, ThrowsMessage<std::runtime_error>(HasSubstr("needs OpenGL ES")));
}

TEST_F(Desktop, WithoutADisplayOrARuntimeFolderTheLibrariesKeepQuiet) {
    const EnvironmentVariable x11{"DISPLAY", nullptr};
    const EnvironmentVariable wayland{"WAYLAND_DISPLAY", nullptr};
    const EnvironmentVariable runtime{"XDG_RUNTIME_DIR", nullptr};
    const EnvironmentVariable driver{"SDL_VIDEODRIVER", nullptr};
    testing::internal::CaptureStderr();
    EXPECT_THAT([] { GlWindow{}; }, ThrowsMessage<std::runtime_error>(HasSubstr("needs a display")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Desktop, TheLocalClockIgnoresAChangeOfTheDeviceClockUntilTheNextBoot) {
    const auto anchor = folder / "clock";
    // Opens a new clock on the same anchor each time, as another launch would. Rounding to minutes
    // hides the moment between the two readings.
    const auto minutesBehindDevice = [&] {
        const SystemClock clock{anchor};
        return std::chrono::round<std::chrono::minutes>(clock.DeviceNow() - clock.LocalNow()).count();
    };
    // This first call also leaves the anchor file that is read below.
    EXPECT_EQ(minutesBehindDevice(), 0);

    // An anchor eight hours back is what setting the device clock eight hours ahead leaves.
    std::string boot;
    std::string time;
    std::ifstream{anchor} >> boot >> time;
    const DateTime earlier = DateTime::Parse(time).value_or(DateTime{}) - 8h;
    std::ofstream{anchor} << boot << ' ' << earlier;
    EXPECT_EQ(minutesBehindDevice(), 8 * 60);

    // The same old time under another boot's name no longer counts, so the 480 minutes are gone.
    std::ofstream{anchor} << "an-earlier-boot " << earlier;
    EXPECT_EQ(minutesBehindDevice(), 0);
}

TEST_F(Desktop, ALinkReachesTheOpenerUntouchedAndOnlyWebAndMailDo) {
    // PATH holds only the temporary folder, still empty, so the first link finds no opener; later
    // the script below is the only one.
    const EnvironmentVariable path{"PATH", folder.c_str()};
    Opener opener;
    EXPECT_FALSE(opener.OpenUrl("https://example.com/"));

    // Reading a fifo blocks until the script writes to it, so the test waits for the opener
    // without polling.
    ASSERT_EQ(mkfifo((folder / "xdg-open.heard").c_str(), 0600), 0);
    // Reports the number of arguments and the first one; the leading 1 expected below proves that
    // the link arrived in one piece.
    std::ofstream{folder / "xdg-open"} << "#!/bin/sh\necho \"$# $1\" > \"$0.heard\"\n";
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // The script exists by now, so these are refused for what they are and not for want of an
    // opener.
    EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(opener.OpenUrl("--help"));

    const std::string link = "mailto:a@example.com?subject=$(id) `id`; 'x'&body=y";
    ASSERT_TRUE(opener.OpenUrl(link));
    std::string heard;
    std::getline(std::ifstream{folder / "xdg-open.heard"}, heard);
    EXPECT_EQ(heard, "1 " + link);
}

TEST_F(Desktop, APictureIsWrittenInTheFormatItsNameAsksForOrTheFailureIsTold) {
    Bitmap red{16, 8};
    for (std::size_t i = 0; i < red.bytes.size(); i += Bitmap::kChannels) red.bytes[i] = 200;

    for (const auto& [name, format] : {std::pair{"島.jpg", "JPG"}, std::pair{"island.png", "PNG"}}) {
        WriteImage(red, folder / name);
        const CHandle<SDL_RWops, SDL_RWclose> file{SDL_RWFromFile((folder / name).c_str(), "rb")};
        // Judges the format by the content. IMG_isPNG puts the read position back, so the load
        // below starts at the beginning.
        EXPECT_EQ(IMG_isPNG(file.get()), format == std::string{"PNG"});
        // The 0 tells SDL not to close the file, which its own handle does.
        const CHandle<SDL_Surface, SDL_FreeSurface> read{IMG_Load_RW(file.get(), 0)};
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->w, 16);
        // JPEG is lossy, so the first byte may come back slightly off 200.
        EXPECT_NEAR(*static_cast<const Uint8*>(read->pixels), 200, 3);
    }
    EXPECT_THROW(WriteImage(red, "/dev/full"), std::runtime_error);
}

}  // namespace
}  // namespace qm
