// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/x11/presenter.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glx.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/picture/filled_picture.h"
#include "platform/settings/player_choices.h"

namespace riddle {

namespace {

// Rows [first, end) of the frame.
struct Rows {
    int first = kScreenHeight;
    int end = 0;
    bool empty() const { return first >= end; }
};

// glXCopySubBufferMESA, when the GL has it: it shows a rectangle of the back buffer without a
// swap. Once a whole picture has been drawn and shown that way, the back buffer keeps it, and
// each new frame draws and shows only the band of rows that changed.
using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
CopySubBuffer copy_sub_buffer = nullptr;

// Whether the back buffer holds the whole current picture (drawn there and shown by a copy).
bool back_holds_picture = false;
// The GL asks the window's size at the first drawing and after each swap, not at a copy: once
// the window has been resized, a swap must come before the next drawing.
bool size_known = true;

GLuint texture = 0;
bool have_frame = false;
int view_width = kScreenWidth;
int view_height = kScreenHeight;
std::unique_ptr<FramePixels> shown = std::make_unique<FramePixels>();
std::unique_ptr<FramePixels> incoming = std::make_unique<FramePixels>();
// The placement the texture is made for: whole multiples, a texel a frame pixel; filling, the
// picture as filled_picture.h draws it, a texel a window pixel.
Placement placed{1, 0, 0, kScreenWidth, kScreenHeight};
// The texture as texels of GL_BGRA / GL_UNSIGNED_BYTE, which the GL stores as they stand.
std::vector<std::uint8_t> texels(static_cast<std::size_t>(kScreenWidth) * kScreenHeight *
                                 kBgraBytes.bytes);

bool row_differs(int y) {
    return riddle::row_differs(*shown, *incoming, y);
}

Placement current_placement() {
    return place_picture(view_width, view_height, scaling());
}

int texture_width() {
    return placed.fill ? placed.width : kScreenWidth;
}

// Converts and uploads what frame rows [first, end) of `source` show.
void upload_rows(const FramePixels& source, int first, int end) {
    if (placed.fill) {
        const ViewRows rows = view_rows(placed, first, end);
        first = rows.first - placed.top;
        end = rows.end - placed.top;
        const std::size_t stride = static_cast<std::size_t>(placed.width) * kBgraBytes.bytes;
        draw_filled_rows(source, placed, first, end, kBgraBytes,
                         texels.data() + static_cast<std::size_t>(first) * stride, stride);
    } else {
        const std::size_t from = static_cast<std::size_t>(first) * kScreenWidth;
        const std::size_t to = static_cast<std::size_t>(end) * kScreenWidth;
        palette_to_pixels(std::span(source).subspan(from, to - from), kBgraBytes,
                          texels.data() + from * kBgraBytes.bytes);
    }
    const std::size_t at = static_cast<std::size_t>(first) * texture_width() * kBgraBytes.bytes;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture_width(), end - first, GL_BGRA,
                    GL_UNSIGNED_BYTE, texels.data() + at);
}

// Makes the texture for placement `p` when the one made does not serve it (another scaling, or
// another filled size), with the shown frame in it; true when it did.
bool make_texture_for(const Placement& p) {
    const bool same = p.fill == placed.fill &&
                      (!p.fill || (p.width == placed.width && p.height == placed.height));
    placed = p;
    if (same) return false;
    const int width = texture_width();
    const int height = p.fill ? p.height : kScreenHeight;
    texels.resize(static_cast<std::size_t>(width) * height * kBgraBytes.bytes);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    if (have_frame) upload_rows(*shown, 0, kScreenHeight);
    return true;
}

// Uploads each run of rows in which the incoming frame differs from the shown one (all of it
// the first time); returns the rows from the first changed one to the last.
Rows upload_changes() {
    if (!have_frame) {
        upload_rows(*incoming, 0, kScreenHeight);
        return {0, kScreenHeight};
    }
    Rows changed;
    for (int y = 0; y < kScreenHeight;) {
        if (!row_differs(y)) {
            ++y;
            continue;
        }
        int end = y + 1;
        while (end < kScreenHeight && row_differs(end)) ++end;
        upload_rows(*incoming, y, end);
        changed = {std::min(changed.first, y), end};
        y = end;
    }
    return changed;
}

void draw_picture(const Placement& p) {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(p.left, p.top);
    glTexCoord2f(1, 0);
    glVertex2i(p.left + p.width, p.top);
    glTexCoord2f(1, 1);
    glVertex2i(p.left + p.width, p.top + p.height);
    glTexCoord2f(0, 1);
    glVertex2i(p.left, p.top + p.height);
    glEnd();
}

// Draws the band of the picture that holds the given rows of the frame and shows it by a copy
// from the back buffer. Only when the back buffer holds the whole picture already.
void draw_rows(const Rows& rows) {
    const Placement p = picture_placement();
    const ViewRows band = view_rows(p, rows.first, rows.end);
    // A window smaller than the picture cuts it.
    const int top = std::max(0, band.first);
    const int height = std::min(view_height, band.end) - top;
    if (height <= 0) return;
    // The GL counts rows from the bottom.
    const int bottom = view_height - top - height;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, bottom, view_width, height);
    draw_picture(p);
    glDisable(GL_SCISSOR_TEST);
    copy_sub_buffer(glXGetCurrentDisplay(), glXGetCurrentDrawable(), 0, bottom, view_width, height);
}

}  // namespace

void init_presenter() {
    Display* display = glXGetCurrentDisplay();
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (extensions != nullptr && std::strstr(extensions, "GLX_MESA_copy_sub_buffer") != nullptr)
        copy_sub_buffer = reinterpret_cast<CopySubBuffer>(
            glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kScreenWidth, kScreenHeight, 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, nullptr);
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 1);
}

bool present_new_frame(FrameHandover& handover) {
    if (!handover.take(incoming)) return false;
    // Another scaling chosen: the whole picture again, in the new one.
    if (have_frame && current_placement().fill != placed.fill) {
        shown.swap(incoming);
        draw_frame();
        return true;
    }
    const Rows changed = upload_changes();
    if (changed.empty()) return false;
    shown.swap(incoming);
    have_frame = true;
    if (back_holds_picture) {
        draw_rows(changed);
    } else {
        draw_frame();
    }
    return true;
}

void present_in_new_palette() {
    if (!have_frame) return;
    upload_rows(*shown, 0, kScreenHeight);
    draw_frame();
}

void draw_frame() {
    if (!have_frame) return;
    if (copy_sub_buffer != nullptr && !size_known) {
        glutSwapBuffers();
        size_known = true;
    }
    make_texture_for(current_placement());
    const Placement p = picture_placement();
    // Black bars only where the picture leaves some of the window uncovered.
    if (p.left > 0 || p.top > 0) glClear(GL_COLOR_BUFFER_BIT);
    draw_picture(p);
    if (copy_sub_buffer != nullptr) {
        copy_sub_buffer(glXGetCurrentDisplay(), glXGetCurrentDrawable(), 0, 0, view_width,
                        view_height);
        back_holds_picture = true;
    } else {
        glutSwapBuffers();
    }
}

Placement picture_placement() {
    return placed;
}

void resize_view(int width, int height) {
    size_known = !have_frame;
    back_holds_picture = false;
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
