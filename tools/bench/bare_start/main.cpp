// What the game's start is measured against: it opens a window, loads the PNG files that it is given, and says so.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int count, char** files) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Bare start", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1364, 768, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    for (int index = 1; index < count; ++index)
        if (!IMG_LoadTexture(renderer, files[index]))
            return 1;
    SDL_RenderPresent(renderer);
    std::fputs("loaded\n", stderr);
    SDL_Quit();
}
