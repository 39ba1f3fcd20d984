/*
 * Runs OpeningPlace over a table of desktops and compares the size and corner of the window it
 * proposes, where the layout's size is the upper limit and kSmallest the lower.
 */
#include "engine/platform/desktop/window_place.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

constexpr glm::ivec2 kLayoutSize{1280, 720};
constexpr glm::ivec2 kSmallest{480, 270};

struct Display {
    const char* name;
    DesktopArea usable;
    WindowFrame frame;
    DesktopArea expected;
};

TEST(OpeningPlace, IsTheLargest16To9ThatFitsTheFreePartOfTheDisplayCentred) {
    // In the second row the frame leaves 1020 by 706 of the usable area, and 63 whole units of 16
    // by 9 give 1008 by 567. Centring puts the corner at 2 + 6 and 32 + 28 + 69. In the last row
    // the smallest size overhangs the display equally on both sides, hence -40, -35.
    const std::vector<Display> displays{
        {"4:3, no panels", {{0, 0}, {1024, 768}}, {}, {{0, 96}, {1024, 576}}},
        {"4:3 with a panel at the top and a frame",
         {{0, 32}, {1024, 736}},
         {{2, 28}, {2, 2}},
         {{8, 129}, {1008, 567}}},
        {"exactly the layout's size", {{0, 0}, {1280, 720}}, {}, {{0, 0}, {1280, 720}}},
        {"a taskbar leaves too little height", {{0, 0}, {1280, 680}}, {}, {{40, 2}, {1200, 675}}},
        {"larger than the layout", {{0, 40}, {1920, 1040}}, {}, {{320, 200}, {1280, 720}}},
        {"21:9", {{0, 0}, {2560, 1080}}, {}, {{640, 180}, {1280, 720}}},
        {"second display, to the right", {{1920, 0}, {800, 600}}, {}, {{1920, 75}, {800, 450}}},
        {"smaller than any window", {{0, 0}, {400, 200}}, {}, {{-40, -35}, {480, 270}}},
    };
    for (const Display& display : displays) {
        const DesktopArea place = OpeningPlace(display.usable, display.frame, kLayoutSize, kSmallest);
        EXPECT_EQ(place.size, display.expected.size) << display.name;
        EXPECT_EQ(place.corner, display.expected.corner) << display.name;
    }
}

}  // namespace
}  // namespace qm
