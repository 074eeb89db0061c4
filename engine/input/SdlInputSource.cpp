/*
 * Drains SDL's event queue into the InputSystem, translating window points, button numbers and key
 * codes on the way. PostWindowMouse goes the other way: it maps a screen point back to the window
 * and pushes SDL mouse events, which the next Poll reads like real ones. Both directions use the
 * same letterbox fit, so a posted point comes back to about the same place, give or take rounding
 * to whole window units.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/input/InputSystem.h"
#include "engine/io/Application.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>

namespace Engine {

namespace {

// A window point in the game's screen pixels, through the rectangle the screen is drawn in.
Vector2 ToScreen(Vector2 screenSize, Uint32 windowId, int x, int y)
{
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &width, &height);
    // The size stays zero when the window id is unknown. There is nothing to fit to then, so the
    // point passes through unconverted.
    if (width <= 0 || height <= 0)
        return {static_cast<float>(x), static_cast<float>(y)};
    const int screenWidth = static_cast<int>(screenSize.x);
    const int screenHeight = static_cast<int>(screenSize.y);
    return Letterbox::Fit(screenWidth, screenHeight, width, height)
        .WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, height, screenWidth, screenHeight);
}

// SDL numbers the middle button before the right one, so the values can't just be shifted. Other
// buttons give -1, which QueueMouseButton drops.
int ToButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

// The three ranges rely on KeyCode listing its letters, digits and function keys without gaps, in
// SDL's order: SDLK_c is 2 past SDLK_a and so becomes A + 2. Unlisted keys become None, which
// QueueKey ignores.
KeyCode ToKey(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_ESCAPE:
    // The Android back button acts as Escape.
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    default: return KeyCode::None;
    }
}

} // namespace

void SdlInputSource::Poll(InputSystem& input, double /*now*/)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    // The same screen the UI lays itself out on.
    const Vector2 screen = RenderSystem::ScreenSizeOf(input.world());
    SDL_Event event;
    // Takes events of every type off the queue, including those ignored below. A quit does not
    // stop the loop, so the remaining events are still read.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_MOUSEMOTION:
            input.QueueMouseMove(ToScreen(screen, event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The move goes first because a left press puts finger 0 at the current mouse
            // position, which must already be the clicked point.
            input.QueueMouseMove(ToScreen(screen, event.button.windowID, event.button.x, event.button.y));
            input.QueueMouseButton(ToButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            input.QueueWheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Drops the repeats the system sends while a key is held.
            if (event.key.repeat == 0)
                input.QueueKey(ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        default: break;
        }
    }
}

bool PostWindowMouse(TouchPhase phase, Vector2 screenPoint, Vector2 screenSize)
{
    // This is the window whose GL context is current on the calling thread, so call it from the
    // thread that renders.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (window == nullptr)
        return false;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const int screenWidth = static_cast<int>(screenSize.x);
    const int screenHeight = static_cast<int>(screenSize.y);
    const Vector2 at = Letterbox::Fit(screenWidth, screenHeight, width, height)
                           .ScreenToWindow(screenPoint, height, screenWidth, screenHeight);
    const Uint32 windowId = SDL_GetWindowID(window);
    const bool down = phase == TouchPhase::Began;

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = windowId;
    motion.motion.x = static_cast<int>(at.x);
    motion.motion.y = static_cast<int>(at.y);
    // The state tells which buttons are held during the motion: none yet before a press, the left
    // one for a drag or a release.
    motion.motion.state = down ? 0 : SDL_BUTTON_LMASK;
    SDL_PushEvent(&motion);
    // Every phase starts with a motion to the point; a plain move needs nothing more.
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary)
        return true;

    SDL_Event button{};
    // Only Began, Ended and Canceled get here, so whatever is not a press is a release.
    button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.windowID = windowId;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    button.button.clicks = 1;
    // Poll takes the position from the button event as well, so it must carry the same point as
    // the motion.
    button.button.x = motion.motion.x;
    button.button.y = motion.motion.y;
    SDL_PushEvent(&button);
    return true;
}

} // namespace Engine
