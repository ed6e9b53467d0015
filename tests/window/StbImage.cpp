// The one home of stb_image's implementation for the window tests (ScreenshotImage.h).
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
