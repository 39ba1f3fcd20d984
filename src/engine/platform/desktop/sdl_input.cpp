/*
 * Drains SDL's event queue on each poll and turns it into one batch of notices and inputs. Events
 * are sorted by type, and the more involved kinds go on to a helper that converts positions to
 * pixels or works out a key's meaning. Results gather in `batch_`, which Poll empties as it
 * returns it, while the touch, mouse and Escape state lasts from one poll to the next.
 */
#include "engine/platform/desktop/sdl_input.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/core/c_handle.hpp"

namespace qm {
namespace {

using Phase = PointerEvent::Phase;

// Raised to the power of the wheel's travel, so opposite turns cancel: two notches up give 1.12 *
// 1.12 = 1.2544, one down 1 / 1.12, about 0.893.
constexpr float kPinchPerNotch = 1.12f;
constexpr Uint32 kPanButtons = SDL_BUTTON_RMASK | SDL_BUTTON_MMASK;

std::optional<Key> ShortcutOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        default: return std::nullopt;
    }
}

// The keys named here match whatever modifiers are held. The rest need Ctrl, so a plain C yields
// nothing.
std::optional<Key> EditingKeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return (key.mod & KMOD_CTRL) ? ShortcutOf(key.sym) : std::nullopt;
    }
}

}  // namespace

EventBatch SdlInput::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    return std::exchange(batch_, {});
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: batch_.notices.push_back(Notice::Quit); break;
        case SDL_WINDOWEVENT: TranslateWindow(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateButton(event); break;
        case SDL_MOUSEMOTION: TranslateMotion(event); break;
        case SDL_MOUSEWHEEL: Report(PinchEvent{std::pow(kPinchPerNotch, event.wheel.preciseY)}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: TranslateKey(event); break;
        case SDL_TEXTINPUT: Report(TextEvent{event.text.text}); break;
        case SDL_TEXTEDITING: Report(TextEvent{event.edit.text, true}); break;
        case SDL_TEXTEDITING_EXT: {
            // SDL allocates this event's text and leaves the receiver to free it, unlike the fixed
            // buffers of the two cases above. A null text is reported as an empty one.
            const CHandle<char, SDL_free> text{event.editExt.text};
            Report(TextEvent{text ? text.get() : "", true});
            break;
        }
        default: break;
    }
}

void SdlInput::TranslateWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: batch_.notices.push_back(Notice::Pause); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: batch_.notices.push_back(Notice::Resume); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: batch_.notices.push_back(Notice::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            batch_.notices.push_back(Notice::FocusLost);
            // Releases may now go to another window, so held state is dropped. Otherwise a finger
            // could stay tracked and make the next touch count as a second one.
            touches_.Reset();
            isEscapeDown_ = false;
            Report(PointerEvent{Phase::Cancel, mouse_});
            break;
        default: break;
    }
}

void SdlInput::TranslateButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    mouse_ = measure_().ToPixels({event.button.x, event.button.y});
    Report(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, mouse_});
}

void SdlInput::TranslateMotion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& motion = event.motion;
    // Both ends of a drag step go through this one measurement, so a change of scale between
    // events cannot pass for movement.
    const ScreenMetrics screen = measure_();
    mouse_ = screen.ToPixels({motion.x, motion.y});
    Report(PointerEvent{Phase::Move, mouse_});
    if (motion.state & kPanButtons) {
        Report(PanEvent{mouse_ - screen.ToPixels({motion.x - motion.xrel, motion.y - motion.yrel})});
    }
}

void SdlInput::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but they are not on the screen.
    const auto device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    const ScreenMetrics screen = measure_();
    // SDL gives finger positions as fractions of the window: x = 0.5 in a window 800 points wide
    // is point 400, which then becomes pixels.
    const Vec2 position = screen.ToPixels(Vec2{finger.x, finger.y} * screen.points);
    const auto step = event.type == SDL_FINGERDOWN ? &TouchTracker::Down
                      : event.type == SDL_FINGERUP ? &TouchTracker::Up
                                                   : &TouchTracker::Move;
    for (InputEvent& input : (touches_.*step)(finger.fingerId, position)) Report(std::move(input));
}

// A held key repeats as further presses. Editing keys are reported for each, while Escape going
// down, down, up gives a single Back, on release.
void SdlInput::TranslateKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        // A release counts only after a press, which an input method may have taken for itself.
        if (std::exchange(isEscapeDown_, isDown) && !isDown) Report(KeyEvent{Key::Back});
    } else if (const auto editingKey = EditingKeyOf(key); editingKey && isDown) {
        Report(KeyEvent{*editingKey});
    }
}

}  // namespace qm
