#include "platform/glut/presenter.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/frame.h"

namespace riddle {

namespace {

GLuint texture = 0;
std::uint64_t shown_version = 0;
bool uploaded = false;
int view_width = kScreenWidth;
int view_height = kScreenHeight;
std::array<std::uint8_t, kScreenWidth * kScreenHeight> copy;
std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 3);

}  // namespace

void init_presenter() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, kScreenWidth, kScreenHeight, 0, GL_RGB,
                 GL_UNSIGNED_BYTE, nullptr);
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 1);
}

bool present_if_changed() {
    if (uploaded && frame().version.load() == shown_version) return false;
    {
        std::lock_guard<std::mutex> hold(frame().lock);
        shown_version = frame().version.load();
        copy = frame().pixels;
    }
    frame_to_rgb(copy, rgb.data());
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kScreenWidth, kScreenHeight, GL_RGB, GL_UNSIGNED_BYTE,
                    rgb.data());
    uploaded = true;
    return true;
}

void draw_frame() {
    glClear(GL_COLOR_BUFFER_BIT);
    // Below 640x480 the picture keeps its size and is cut at the edges.
    const int scale = std::max(1, std::min(view_width / kScreenWidth, view_height / kScreenHeight));
    const int width = kScreenWidth * scale;
    const int height = kScreenHeight * scale;
    const int left = (view_width - width) / 2;
    const int top = (view_height - height) / 2;
    glBindTexture(GL_TEXTURE_2D, texture);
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
