// SPDX-License-Identifier: GPL-2.0-or-later
// The floor of the window latency: the least a freeglut program does to show a new 640x480
// frame of palette indices on every key: convert all of it, upload all of it as a texture,
// draw it over the whole window and swap. It waits in freeglut's own event loop.
// Usage: window-floor WIDTH HEIGHT (the window's size).
#include <GL/freeglut.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/frame.h"

namespace {

int shift = 0;
std::vector<std::uint8_t> rgb(static_cast<std::size_t>(riddle::kScreenWidth) *
                              riddle::kScreenHeight * 3);

void draw() {
    // A new picture for every key: stripes of the 16 colours, moved one row on.
    static std::array<std::uint8_t, riddle::kScreenWidth * riddle::kScreenHeight> frame;
    for (int y = 0; y < riddle::kScreenHeight; ++y)
        for (int x = 0; x < riddle::kScreenWidth; ++x)
            frame[static_cast<std::size_t>(y) * riddle::kScreenWidth + x] =
                static_cast<std::uint8_t>((y + shift) / 8 % 16);
    riddle::palette_to_pixels(frame, riddle::kRgbBytes, rgb.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, riddle::kScreenWidth, riddle::kScreenHeight, GL_RGB,
                    GL_UNSIGNED_BYTE, rgb.data());
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(-1, 1);
    glTexCoord2f(1, 0);
    glVertex2i(1, 1);
    glTexCoord2f(1, 1);
    glVertex2i(1, -1);
    glTexCoord2f(0, 1);
    glVertex2i(-1, -1);
    glEnd();
    glutSwapBuffers();
}

void on_key(unsigned char, int, int) {
    ++shift;
    glutPostRedisplay();
}

void on_special(int, int, int) {
    on_key(0, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    if (argc != 3) return 2;
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(std::atoi(argv[1]), std::atoi(argv[2]));
    glutInitWindowPosition(0, 0);
    glutCreateWindow("floor");
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, riddle::kScreenWidth, riddle::kScreenHeight, 0, GL_RGB,
                 GL_UNSIGNED_BYTE, nullptr);
    glEnable(GL_TEXTURE_2D);
    glutDisplayFunc(draw);
    glutKeyboardFunc(on_key);
    glutSpecialFunc(on_special);
    glutMainLoop();
}
