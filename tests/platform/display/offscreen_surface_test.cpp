/*
 * Checks that reading back a resized surface gives opaque pixels with the rows the right way up.
 */
#include "platform/display/offscreen_surface.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

namespace platform {

TEST(OffscreenSurface, GivesAnOpaqueUprightPictureOfItsCurrentSize) {
  OffscreenSurface surface(4, 4);
  surface.Resize(30, 21);
  glClearColor(0, 0, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // OpenGL counts from the bottom, so the red strip is the lowest five rows. At does the same,
  // while the rgba bytes begin with the blue top row.
  glScissor(0, 0, 30, 5);
  glClearColor(1, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);

  const Picture picture = surface.ReadPixels();
  EXPECT_EQ(picture.At(29, 0), (Picture::Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(0, 20), (Picture::Pixel{0, 0, 255, 255}));
  EXPECT_EQ(picture.rgba[2], 255) << "The first row is the top one";
  EXPECT_THROW(SavePng(picture, "/dev/null/picture.png"), std::runtime_error);
}

}  // namespace platform
