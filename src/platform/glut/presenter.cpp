#include "platform/glut/presenter.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace riddle {

namespace {

// The palette as texels of GL_BGRA / GL_UNSIGNED_INT_8_8_8_8_REV: 0xAARRGGBB, which the GL
// stores as it stands, with no conversion on upload.
constexpr std::array<std::uint32_t, 16> kTexels = [] {
    std::array<std::uint32_t, 16> texels{};
    for (std::size_t i = 0; i < texels.size(); ++i)
        texels[i] = 0xff000000u | static_cast<std::uint32_t>(kPalette[i].r) << 16 |
                    static_cast<std::uint32_t>(kPalette[i].g) << 8 | kPalette[i].b;
    return texels;
}();

GLuint texture = 0;
bool have_frame = false;
int view_width = kScreenWidth;
int view_height = kScreenHeight;
std::unique_ptr<FramePixels> shown = std::make_unique<FramePixels>();
std::unique_ptr<FramePixels> incoming = std::make_unique<FramePixels>();
std::vector<std::uint32_t> texels(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);

bool row_differs(int y) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    return std::memcmp(shown->data() + at, incoming->data() + at, kScreenWidth) != 0;
}

// Converts and uploads rows [first, end) of the incoming frame.
void upload_rows(int first, int end) {
    const std::size_t from = static_cast<std::size_t>(first) * kScreenWidth;
    const std::size_t to = static_cast<std::size_t>(end) * kScreenWidth;
    for (std::size_t i = from; i < to; ++i) texels[i] = kTexels[(*incoming)[i] & 15];
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, kScreenWidth, end - first, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, texels.data() + from);
}

// Uploads each run of rows in which the incoming frame differs from the shown one (all of it
// the first time); false when nothing differs.
bool upload_changes() {
    if (!have_frame) {
        upload_rows(0, kScreenHeight);
        return true;
    }
    bool changed = false;
    for (int y = 0; y < kScreenHeight;) {
        if (!row_differs(y)) {
            ++y;
            continue;
        }
        int end = y + 1;
        while (end < kScreenHeight && row_differs(end)) ++end;
        upload_rows(y, end);
        changed = true;
        y = end;
    }
    return changed;
}

}  // namespace

void init_presenter() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kScreenWidth, kScreenHeight, 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 1);
}

bool present_new_frame(FrameHandover& handover) {
    if (!handover.take(incoming)) return false;
    if (!upload_changes()) return false;
    shown.swap(incoming);
    have_frame = true;
    draw_frame();
    return true;
}

void draw_frame() {
    if (!have_frame) return;
    // Below 640x480 the picture keeps its size and is cut at the edges.
    const int scale = std::max(1, std::min(view_width / kScreenWidth, view_height / kScreenHeight));
    const int width = kScreenWidth * scale;
    const int height = kScreenHeight * scale;
    const int left = (view_width - width) / 2;
    const int top = (view_height - height) / 2;
    // Black bars only where the picture leaves some of the window uncovered.
    if (left > 0 || top > 0) glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(left, top);
    glTexCoord2f(1, 0);
    glVertex2i(left + width, top);
    glTexCoord2f(1, 1);
    glVertex2i(left + width, top + height);
    glTexCoord2f(0, 1);
    glVertex2i(left, top + height);
    glEnd();
    glutSwapBuffers();
}

void resize_view(int width, int height) {
    view_width = width;
    view_height = height;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glutPostRedisplay();
}

}  // namespace riddle
