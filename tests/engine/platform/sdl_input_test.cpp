/*
 * Pushes raw SDL events onto SDL's queue and checks what SdlInput makes of them in its next Poll.
 * The fixture reports a window of 400 by 200 points and 800 by 400 pixels, so expected positions
 * are doubled, with y counted up from the bottom. Describe turns each result into a short string,
 * which lets one list check kind, order and numbers together. Fingers and keys held down carry
 * over from one After to the next.
 */
#include "engine/platform/desktop/sdl_input.hpp"

#include <csignal>

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/desktop/sdl_subsystem.hpp"
#include "support/environment_variable.hpp"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Describe {
    std::string operator()(const PointerEvent& event) const {
        constexpr std::array kPhases{"down", "move", "up", "cancel"};
        // The g format drops trailing zeros and keeps six significant digits, so 20.0f reads as 20
        // and small rounding errors vanish.
        return fmt::format("{} {:g},{:g}", kPhases.at(static_cast<int>(event.phase)), event.position.x,
                           event.position.y);
    }
    std::string operator()(const PanEvent& event) const {
        return fmt::format("pan {:g},{:g}", event.delta.x, event.delta.y);
    }
    std::string operator()(const PinchEvent& event) const { return fmt::format("pinch {:g}", event.scale); }
    std::string operator()(const KeyEvent& event) const {
        return event.key == Key::Back ? "back" : event.key == Key::Paste ? "paste" : "key";
    }
    std::string operator()(const TextEvent& event) const {
        return (event.isComposing ? "composing " : "text ") + event.text;
    }
};

// SDL gives touch positions as fractions of the window with y downwards: 0.25, 0.5 becomes pixel
// 200, 200 here.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

SDL_Event Keyboard(Uint32 type, SDL_Keycode code, Uint16 modifiers = 0) {
    return {.key = {.type = type, .keysym = {.sym = code, .mod = modifiers}}};
}

struct DesktopInput : testing::Test {
    std::vector<std::string> After(const std::vector<SDL_Event>& events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        std::vector<std::string> heard;
        for (const InputEvent& event : input.Poll().inputs) heard.push_back(std::visit(Describe{}, event));
        return heard;
    }

    // SDL leaves a signal alone that the test was started ignoring.
    void (*interrupt)(int) = std::signal(SIGINT, SIG_DFL);
    // Members are built in the order they are declared: the driver must be named before the video
    // subsystem starts.
    EnvironmentVariable driver{"SDL_VIDEODRIVER", "dummy"};
    SdlSubsystem video{SDL_INIT_VIDEO, "No video"};
    /// A dense monitor: two pixels to the point.
    SdlInput input{[] { return ScreenMetrics{{400, 200}, {800, 400}}; }};
};

TEST_F(DesktopInput, TheMouseStandsInForFingers) {
    // Point 10, 20 is pixel 20, 40 from the top, thus 360 from the bottom of 400. The right
    // button's press says nothing; its drag by 3, 5 moves the pointer and pans by 6, -10.
    EXPECT_THAT(After({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
                       {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
                       {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
                       {.motion = {.type = SDL_MOUSEMOTION,
                                   .state = SDL_BUTTON_RMASK,
                                   .x = 13,
                                   .y = 25,
                                   .xrel = 3,
                                   .yrel = 5}},
                       {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}}}),
                ElementsAre("down 20,360", "up 20,360", "move 26,350", "pan 6,-10", "pinch 1.12"));
}

TEST_F(DesktopInput, ASecondFingerTurnsAPressIntoAGestureUntilAllHaveLifted) {
    // The fingers start at x 200 and 400, and the second goes to 600: their centre moves from 300
    // to 400, and their distance grows from 200 to 400, a pinch of 2.
    EXPECT_THAT(After({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
                       Finger(SDL_FINGERMOTION, 2, 0.75f, 0.5f)}),
                ElementsAre("down 200,200", "cancel 200,200", "pan 100,0", "pinch 2"));
    EXPECT_THAT(After({Finger(SDL_FINGERUP, 1, 0, 0), Finger(SDL_FINGERMOTION, 2, 0, 0),
                       Finger(SDL_FINGERUP, 2, 0, 0)}),
                IsEmpty());

    input.SetMultiTouch(false);
    EXPECT_THAT(After({Finger(SDL_FINGERDOWN, 1, 0, 0), Finger(SDL_FINGERDOWN, 2, 1, 1),
                       Finger(SDL_FINGERUP, 2, 1, 1), Finger(SDL_FINGERUP, 1, 0, 0)}),
                ElementsAre("down 0,400", "up 0,400"));
}

TEST_F(DesktopInput, KeysAndText) {
    // A release without a press is no Back. The press at the end of this batch is what the next
    // batch's release completes.
    EXPECT_THAT(After({Keyboard(SDL_KEYUP, SDLK_ESCAPE), Keyboard(SDL_KEYDOWN, SDLK_v),
                       Keyboard(SDL_KEYDOWN, SDLK_ESCAPE)}),
                IsEmpty());
    SDL_Event composing{.type = SDL_TEXTEDITING_EXT};
    // SDL leaves it to the event's receiver to free this text with SDL_free, so it has to come
    // from SDL's allocator.
    composing.editExt.text = SDL_strdup("しま");
    EXPECT_THAT(
        After({Keyboard(SDL_KEYUP, SDLK_ESCAPE), Keyboard(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL), composing}),
        ElementsAre("back", "paste", "composing しま"));
}

TEST_F(DesktopInput, MinimisingPausesTheFocusIsToldAndSignalsQuit) {
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST,
                               SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    }
    EXPECT_THAT(input.Poll().notices,
                ElementsAre(Notice::Pause, Notice::FocusLost, Notice::Resume, Notice::FocusGained));
    for (const int signal : {SIGINT, SIGTERM}) {
        // SDL's own handler catches the signal and turns it into a quit event; under the default
        // action the test process would die here.
        std::raise(signal);
        EXPECT_THAT(input.Poll().notices, ElementsAre(Notice::Quit));
    }
}

}  // namespace
}  // namespace qm
