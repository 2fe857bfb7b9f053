# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DSOURCE_DIR=<root> -P check_layers.cmake
# Fails when an include runs up the layers. Every C++ file of src/ and apps/ may include only
# headers of its own layer and the layers below it:
#   platform < store < screen < core < ui < saves < game < apps
# Inside platform/, the seam's own files include no backend, and a backend (glut/, headless/,
# web/ ...) includes no other backend, but the Wayland window (platform/wayland/) shares the X11
# window's desktop pieces (its waits, frame handover, tone, dialogs, quit signals and key table)
# from platform/glut/. Only the window backend (platform/glut/) includes the
# headers of X11, OpenGL or PulseAudio: the seam, the other backends and every layer above build
# on machines without them.
set(layers platform store screen core ui saves game apps)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/apps/*.cpp ${SOURCE_DIR}/apps/*.h)
set(faults 0)
foreach(file IN LISTS files)
  if(file MATCHES "^apps/")
    set(layer apps)
    set(backend "")
  else()
    string(REGEX REPLACE "^src/([^/]+)/.*" "\\1" layer "${file}")
    set(backend "")
    if(file MATCHES "^src/platform/([^/]+)/")
      set(backend "${CMAKE_MATCH_1}")
    endif()
  endif()
  list(FIND layers "${layer}" rank)
  if(rank EQUAL -1)
    message(SEND_ERROR "${file}: in no layer (add its folder to cmake/check_layers.cmake)")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  if(NOT file MATCHES "^src/platform/glut/")
    file(STRINGS ${SOURCE_DIR}/${file} window_includes
      REGEX "^[ \t]*#[ \t]*include[ \t]*<(X11|GL|GLES[0-9]*|pulse)/")
    foreach(line IN LISTS window_includes)
      message(SEND_ERROR "${file}: ${line}: only platform/glut/ may include the window system")
      math(EXPR faults "${faults} + 1")
    endforeach()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "\"([^/\"]+)/([^\"]*)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    set(rest "${CMAKE_MATCH_2}")
    list(FIND layers "${target}" target_rank)
    if(target_rank GREATER rank)
      message(SEND_ERROR "${file}: includes ${target}/${rest}, a layer above ${layer}")
      math(EXPR faults "${faults} + 1")
    elseif(target STREQUAL "platform" AND rest MATCHES "^([^/]+)/")
      set(shared_backend FALSE)
      if(backend STREQUAL "wayland" AND CMAKE_MATCH_1 STREQUAL "glut")
        set(shared_backend TRUE)
      endif()
      if(NOT layer STREQUAL "apps" AND NOT CMAKE_MATCH_1 STREQUAL backend AND NOT shared_backend)
        message(SEND_ERROR "${file}: includes the backend header platform/${rest}")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) run against the layers")
endif()
list(LENGTH files count)
message(STATUS "${count} files: every include points down")
