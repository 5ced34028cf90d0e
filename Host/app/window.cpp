/*
 * Opens an SDL window with a renderer and one streaming texture, then shows a picture per call and
 * sleeps until that frame's deadline. The deadline lives in Impl, counted in performance-counter
 * ticks, and is carried from one present to the next. Closing the window is noticed only inside
 * present, which also drains SDL's event queue.
 */
#include "Host/app/window.h"

#include <SDL.h>

namespace {
constexpr int kWidth = 640;  // 4:3, as the television shows the 512 x 448 picture
constexpr int kHeight = 480;
constexpr int kPictureWidth = 512;
constexpr int kPictureHeight = 448;
}  // namespace

struct HostWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Uint64 next_frame = 0;
    Uint64 ticks_per_frame = 0;
};

std::unique_ptr<HostWindow> HostWindow::open(int scale, bool fullscreen, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // From here on each early return destroys w, whose destructor releases whatever was made so
    // far and the video subsystem; the error text is copied before that.
    std::unique_ptr<HostWindow> w(new HostWindow);
    w->impl_ = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    w->impl_->window = SDL_CreateWindow("koval", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale,
                                        kHeight * scale, flags);
    if (w->impl_->window) w->impl_->renderer = SDL_CreateRenderer(w->impl_->window, -1, 0);
    if (!w->impl_->renderer) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(w->impl_->renderer, kWidth, kHeight);
    w->impl_->texture = SDL_CreateTexture(w->impl_->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                          kPictureWidth, kPictureHeight);
    if (!w->impl_->texture) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Whole ticks: a 10 MHz counter gives 166,666 a frame.
    w->impl_->ticks_per_frame = SDL_GetPerformanceFrequency() / 60;
    w->impl_->next_frame = SDL_GetPerformanceCounter() + w->impl_->ticks_per_frame;
    return w;
}

HostWindow::~HostWindow() {
    if (!impl_) return;
    // Reverse order of creation: destroying the renderer frees its textures too, so the texture
    // has to go first.
    if (impl_->texture) SDL_DestroyTexture(impl_->texture);
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool HostWindow::present(const std::vector<u32>& picture) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) return false;
    // The chip's alpha is not the screen's: show the picture opaque.
    std::vector<u32> opaque(picture.size());
    for (size_t i = 0; i < picture.size(); ++i) opaque[i] = picture[i] | 0xFF000000u;
    // SDL reads 448 rows of 2,048 bytes, so the picture must hold at least 229,376 words.
    SDL_UpdateTexture(impl_->texture, nullptr, opaque.data(), kPictureWidth * 4);
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    SDL_RenderPresent(impl_->renderer);
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < impl_->next_frame) {
        // Rounded down to whole milliseconds: 83,333 ticks left at 10 MHz sleep 8 ms.
        SDL_Delay(static_cast<Uint32>((impl_->next_frame - now) * 1000 / SDL_GetPerformanceFrequency()));
        // Stepping from the old deadline, not from the time of waking, keeps sleep errors from
        // adding up.
        impl_->next_frame += impl_->ticks_per_frame;
    } else {
        // Fell behind: start counting again from now rather than racing.
        impl_->next_frame = now + impl_->ticks_per_frame;
    }
    return true;
}
