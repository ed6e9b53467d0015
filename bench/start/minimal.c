// The floor the game's start is measured against: the smallest GLFW program that opens a
// WebGL 2 (or, natively, an OpenGL ES 3) window and shows one cleared frame. It marks that frame
// the way the game's page does (window.hlFirstFrameAt on the web, a line on stdout natively),
// so both are timed by the same clock.
#include <stdio.h>
#include <stdlib.h>

#define GLFW_INCLUDE_NONE
#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <time.h>
#endif

static GLFWwindow* window;
static int frames;

static void Frame(void) {
    glClearColor(0.95f, 0.65f, 0.35f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glfwSwapBuffers(window);
    glfwPollEvents();
    if (frames++ == 0) {
#ifdef __EMSCRIPTEN__
        EM_ASM({ window.hlFirstFrameAt = performance.now(); });
#else
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        printf("first frame at %.3f\n", (double)now.tv_sec + now.tv_nsec / 1e9);
        fflush(stdout);
#endif
    }
}

int main(int argc, char** argv) {
    int seconds = argc > 1 ? atoi(argv[1]) : 0;  // natively: how long to stay open
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
#ifndef __EMSCRIPTEN__
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
#endif
    window = glfwCreateWindow(1280, 720, "minimal", NULL, NULL);
    if (!window) return 1;
    glfwMakeContextCurrent(window);
#ifdef __EMSCRIPTEN__
    (void)seconds;
    emscripten_set_main_loop(Frame, 0, 0);
#else
    const double end = glfwGetTime() + seconds;
    do {
        Frame();
    } while (glfwGetTime() < end && !glfwWindowShouldClose(window));
    glfwTerminate();
#endif
    return 0;
}
