/*
 * Turns SDL game controllers and the keyboard into the input of the two pad ports. open hands out
 * the ports once, controllers first and keyboard for the rest; each call of sample then drops
 * unplugged controllers, seats new ones and reads both ports. vibrate goes the other way, from the
 * game's motor data to the controller in that port. The state lives in Impl, where a port holds a
 * controller, a keyboard player or nothing.
 */
#include "Host/app/sdl_pads.h"

#include <SDL.h>

#include <set>

namespace {

struct Key {
    SDL_Scancode code;
    u16 button;
};

// Key positions (scancodes), so the keys sit in the same place on any
// layout. The game reads square, triangle and R1 as the punches, cross,
// circle and R2 as the kicks.
const Key kPlayer1Keys[] = {
    {SDL_SCANCODE_W, kHostPadUp},        {SDL_SCANCODE_S, kHostPadDown},         {SDL_SCANCODE_A, kHostPadLeft},
    {SDL_SCANCODE_D, kHostPadRight},     {SDL_SCANCODE_U, kHostPadSquare},       {SDL_SCANCODE_I, kHostPadTriangle},
    {SDL_SCANCODE_O, kHostPadR1},        {SDL_SCANCODE_J, kHostPadCross},        {SDL_SCANCODE_K, kHostPadCircle},
    {SDL_SCANCODE_L, kHostPadR2},        {SDL_SCANCODE_P, kHostPadL1},           {SDL_SCANCODE_SEMICOLON, kHostPadL2},
    {SDL_SCANCODE_F5, kHostPadL3},       {SDL_SCANCODE_F6, kHostPadR3},          {SDL_SCANCODE_2, kHostPadSelect},
    {SDL_SCANCODE_1, kHostPadStart},
};
// R3 of the second pad freezes the game: on F8, out of the way.
const Key kPlayer2Keys[] = {
    {SDL_SCANCODE_UP, kHostPadUp},       {SDL_SCANCODE_DOWN, kHostPadDown},      {SDL_SCANCODE_LEFT, kHostPadLeft},
    {SDL_SCANCODE_RIGHT, kHostPadRight}, {SDL_SCANCODE_KP_4, kHostPadSquare},    {SDL_SCANCODE_KP_5, kHostPadTriangle},
    {SDL_SCANCODE_KP_6, kHostPadR1},     {SDL_SCANCODE_KP_1, kHostPadCross},     {SDL_SCANCODE_KP_2, kHostPadCircle},
    {SDL_SCANCODE_KP_3, kHostPadR2},     {SDL_SCANCODE_KP_7, kHostPadL1},        {SDL_SCANCODE_KP_8, kHostPadL2},
    {SDL_SCANCODE_F7, kHostPadL3},       {SDL_SCANCODE_F8, kHostPadR3},          {SDL_SCANCODE_KP_PLUS, kHostPadSelect},
    {SDL_SCANCODE_KP_ENTER, kHostPadStart},
};

// L2 and R2 are not in the table below because SDL reports triggers as axes; readController adds
// them.
struct ControllerButton {
    SDL_GameControllerButton button;
    u16 pad;
};
// By position: the bottom face button is cross, the right one circle.
const ControllerButton kControllerButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kHostPadUp},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kHostPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kHostPadLeft},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kHostPadRight},
    {SDL_CONTROLLER_BUTTON_A, kHostPadCross},          {SDL_CONTROLLER_BUTTON_B, kHostPadCircle},
    {SDL_CONTROLLER_BUTTON_X, kHostPadSquare},         {SDL_CONTROLLER_BUTTON_Y, kHostPadTriangle},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kHostPadL1},  {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kHostPadR1},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, kHostPadL3},     {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kHostPadR3},
    {SDL_CONTROLLER_BUTTON_BACK, kHostPadSelect},      {SDL_CONTROLLER_BUTTON_START, kHostPadStart},
};

// A trigger sets its button bit from a quarter of its travel on; its
// pressure follows the whole travel.
constexpr Sint16 kTriggerPressed = 8192;
// The game sends the motors-off call itself; the cap only keeps a lost
// call from rumbling for ever.
constexpr Uint32 kRumbleMs = 5000;

// Moves the signed range up to 0 to 65535 and keeps the high byte: -32768 gives 0, the centre 0
// gives 128 and 32767 gives 255.
u8 stickByte(Sint16 v) { return static_cast<u8>((static_cast<int>(v) + 32768) >> 8); }
// Scales 0 to 32767 onto 0 to 255, so the press threshold of 8192 gives 63. Negative values count
// as released.
u8 triggerPressure(Sint16 v) { return static_cast<u8>(v <= 0 ? 0 : static_cast<int>(v) * 255 / 32767); }

HostPadInput readKeyboard(int player) {
    HostPadInput in;
    int count = 0;
    // The array belongs to SDL and changes when events are pumped; count is its length and guards
    // the lookups below.
    const Uint8* keys = SDL_GetKeyboardState(&count);
    const Key* map = player == 0 ? kPlayer1Keys : kPlayer2Keys;
    size_t n = player == 0 ? std::size(kPlayer1Keys) : std::size(kPlayer2Keys);
    for (size_t i = 0; i < n; ++i)
        if (map[i].code < count && keys[map[i].code]) in.buttons = static_cast<u16>(in.buttons | map[i].button);
    return in;  // pressures 0: the library reads a pressed key as a full press
}

HostPadInput readController(SDL_GameController* c) {
    HostPadInput in;
    in.vibration = SDL_GameControllerHasRumble(c) ? 3 : 0;
    for (const ControllerButton& b : kControllerButtons)
        if (SDL_GameControllerGetButton(c, b.button)) in.buttons = static_cast<u16>(in.buttons | b.pad);
    Sint16 l2 = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    Sint16 r2 = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    if (l2 >= kTriggerPressed) in.buttons = static_cast<u16>(in.buttons | kHostPadL2);
    if (r2 >= kTriggerPressed) in.buttons = static_cast<u16>(in.buttons | kHostPadR2);
    // The right stick comes first, then the left, each as X and Y.
    in.stick[0] = stickByte(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX));
    in.stick[1] = stickByte(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
    in.stick[2] = stickByte(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
    in.stick[3] = stickByte(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    // Each slot belongs to the button at the same place in kHostPadPressureButtons. Triggers pass
    // on their real travel, so a light pull of 4000 gives 31 without the button bit; the other
    // buttons know only 0 and 255.
    for (int i = 0; i < 12; ++i) {
        u16 b = kHostPadPressureButtons[i];
        if (b == kHostPadL2)
            in.pressure[i] = triggerPressure(l2);
        else if (b == kHostPadR2)
            in.pressure[i] = triggerPressure(r2);
        else
            in.pressure[i] = (in.buttons & b) ? 255 : 0;
    }
    return in;
}

}  // namespace

struct HostSdlPads::Impl {
    // Controller and keyboard exclude each other: keys is -1 while a controller is held. With no
    // controller and keys at -1 the port is empty, as after an unplugging.
    struct Port {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        int keys = -1;  // the keyboard player of the port, -1 none
    };
    Port ports[2];
    bool controllers = false;
    std::set<SDL_JoystickID> refused;  // could not be opened: not tried again

    // Gives newly attached controllers a port: an empty one first, else
    // the first keyboard port.
    void attach() {
        int n = SDL_NumJoysticks();
        for (int i = 0; i < n; ++i) {
            // The index i can shift when devices come and go, so ports and the refused set
            // remember the instance id, which stays the same while a device is plugged in.
            SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
            if (id < 0 || refused.count(id) || ports[0].id == id || ports[1].id == id) continue;
            if (!SDL_IsGameController(i)) continue;
            // Two passes give the order of choice. With port 0 on the keyboard and port 1 empty,
            // the first pass picks port 1; the second takes over a keyboard port only when no port
            // is empty.
            Port* free = nullptr;
            for (Port& p : ports)
                if (!p.controller && p.keys < 0 && !free) free = &p;
            for (Port& p : ports)
                if (!p.controller && !free) free = &p;
            // Both ports hold controllers, so the remaining devices need no look.
            if (!free) return;
            SDL_GameController* c = SDL_GameControllerOpen(i);
            if (!c) {
                refused.insert(id);
                continue;
            }
            free->controller = c;
            free->id = id;
            // The keyboard player is given up for good: when this controller leaves, the port
            // becomes empty and does not go back to the keys.
            free->keys = -1;
        }
    }
};

std::unique_ptr<HostSdlPads> HostSdlPads::open() {
    std::unique_ptr<HostSdlPads> pads(new HostSdlPads);
    pads->impl_ = std::make_unique<Impl>();
    Impl& m = *pads->impl_;
    // When this fails the keyboard still serves both ports, and the flag keeps sample from
    // scanning and the destructor from closing a subsystem that was not started.
    m.controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (m.controllers) m.attach();
    // Counts keyboard ports, not port numbers. With one controller in port 0, port 1 gets keys 0
    // and so player 1's keys; with none, the ports get 0 and 1.
    int player = 0;
    for (Impl::Port& p : m.ports)
        if (!p.controller) p.keys = player++;
    return pads;
}

HostSdlPads::~HostSdlPads() {
    if (!impl_) return;
    for (Impl::Port& p : impl_->ports) {
        if (!p.controller) continue;
        // Stops the motors while the handle is still open, so a running rumble does not outlast
        // the game.
        SDL_GameControllerRumble(p.controller, 0, 0, 0);
        SDL_GameControllerClose(p.controller);
    }
    if (impl_->controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void HostSdlPads::sample(u64, HostPadInput out[2]) {
    Impl& m = *impl_;
    for (Impl::Port& p : m.ports) {
        // Unplugged controllers are cleared before attach runs, so another controller can take the
        // freed port in the same sample.
        if (p.controller && !SDL_GameControllerGetAttached(p.controller)) {
            SDL_GameControllerClose(p.controller);
            p.controller = nullptr;
            p.id = -1;
        }
    }
    if (m.controllers) m.attach();
    for (int i = 0; i < 2; ++i) {
        const Impl::Port& p = m.ports[i];
        if (p.controller) {
            out[i] = readController(p.controller);
        } else if (p.keys >= 0) {
            out[i] = readKeyboard(p.keys);
        } else {
            out[i] = HostPadInput{};
            // An empty port has to say so, which tells it apart from a connected pad with nothing
            // pressed.
            out[i].connected = false;
        }
    }
}

void HostSdlPads::vibrate(u64, int port, const std::vector<u8>& profile, const std::vector<u8>& data) {
    if (port < 0 || port > 1 || !impl_->ports[port].controller) return;
    bool small = false;
    u8 large = 0;
    // The small motor is only on or off, the large one has a strength from 0 to 255. Times 257
    // spreads that over SDL's 16 bits: 255 becomes 65535 and 128 becomes 32896. With both at zero
    // the call carries a duration of 0 and stops the rumble.
    hostVibMotors(profile, data, &small, &large);
    // SDL's low-frequency motor is the large one.
    SDL_GameControllerRumble(impl_->ports[port].controller, static_cast<Uint16>(large * 257), small ? 0xFFFF : 0,
                             (small || large) ? kRumbleMs : 0);
}

// hostUsage puts this text between its own sections, so it must end with a line break. It is
// written by hand: a change in the key tables above needs the same change here.
std::string hostKeyboardHelp() {
    return "keys (player 1 / player 2):\n"
           "  directions             W A S D / arrow keys\n"
           "  square triangle R1     U I O / keypad 4 5 6   (the punches)\n"
           "  cross circle R2        J K L / keypad 1 2 3   (the kicks)\n"
           "  L1 L2                  P ; / keypad 7 8\n"
           "  L3 R3                  F5 F6 / F7 F8          (R3 of pad 2 freezes the game)\n"
           "  select start           2 1 / keypad + keypad Enter (together: soft reset)\n";
}
