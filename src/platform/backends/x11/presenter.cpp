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
// The frame as texels of GL_BGRA / GL_UNSIGNED_BYTE, which the GL stores as they stand.
std::vector<std::uint8_t> texels(static_cast<std::size_t>(kScreenWidth) * kScreenHeight *
                                 kBgraBytes.bytes);

bool row_differs(int y) {
    return riddle::row_differs(*shown, *incoming, y);
}

// Converts and uploads rows [first, end) of `source`.
void upload_rows(const FramePixels& source, int first, int end) {
    const std::size_t from = static_cast<std::size_t>(first) * kScreenWidth;
    const std::size_t to = static_cast<std::size_t>(end) * kScreenWidth;
    std::uint8_t* at = texels.data() + from * kBgraBytes.bytes;
    palette_to_pixels(std::span(source).subspan(from, to - from), kBgraBytes, at);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, kScreenWidth, end - first, GL_BGRA,
                    GL_UNSIGNED_BYTE, at);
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
    // A window smaller than the picture cuts it.
    const int top = std::max(0, p.top + rows.first * p.scale);
    const int height = std::min(view_height, p.top + rows.end * p.scale) - top;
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
    return place_picture(view_width, view_height);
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
