# SPDX-License-Identifier: GPL-2.0-or-later
# cmake -DSOURCE_DIR=<root> -P check_layers.cmake
# Fails when an include runs up the layers. Every C++ file of src/ and apps/ may include only
# headers of its own layer and the layers below it:
#   platform < store < screen < core < ui < saves < game < apps
# Inside platform/ there are three kinds of folder. The seam (platform/ itself) and the kits
# (platform/keys/, picture/, settings/, sound/, desktop/) are shared: every backend and every
# layer above may include them. A backend (platform/backends/<name>/) is not: only its own files
# and the programs (apps/) include it, so no backend includes another and the seam and the kits
# include none. Only the X window (platform/backends/x11/), the desktop kit (its tone rings the X
# bell and plays through PulseAudio) and the X keysym table (platform/keys/x_keys.cpp) include
# the headers of X11, OpenGL or PulseAudio: the seam, the other kits and backends and every layer
# above build on machines without them.
set(layers platform store screen core ui saves game apps)
set(kits keys picture settings sound desktop)
set(window_system_files "^src/platform/(backends/x11/|desktop/|keys/x_keys\\.cpp$)")

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/apps/*.cpp ${SOURCE_DIR}/apps/*.h)
set(faults 0)
foreach(file IN LISTS files)
  if(file MATCHES "^apps/")
    set(layer apps)
  else()
    string(REGEX REPLACE "^src/([^/]+)/.*" "\\1" layer "${file}")
  endif()
  set(backend "")
  if(file MATCHES "^src/platform/backends/([^/]+)/")
    set(backend "${CMAKE_MATCH_1}")
  elseif(file MATCHES "^src/platform/([^/]+)/")
    list(FIND kits "${CMAKE_MATCH_1}" kit)
    if(kit EQUAL -1)
      message(SEND_ERROR "${file}: in neither a kit nor a backend of platform/ (add its folder to cmake/check_layers.cmake)")
      math(EXPR faults "${faults} + 1")
    endif()
  endif()
  list(FIND layers "${layer}" rank)
  if(rank EQUAL -1)
    message(SEND_ERROR "${file}: in no layer (add its folder to cmake/check_layers.cmake)")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  if(NOT file MATCHES "${window_system_files}")
    file(STRINGS ${SOURCE_DIR}/${file} window_includes
      REGEX "^[ \t]*#[ \t]*include[ \t]*<(X11|GL|GLES[0-9]*|pulse)/")
    foreach(line IN LISTS window_includes)
      message(SEND_ERROR "${file}: ${line}: only platform/backends/x11/, platform/desktop/ and the X keysyms may include the window system")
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
    elseif(target STREQUAL "platform" AND rest MATCHES "^backends/([^/]+)/")
      if(NOT layer STREQUAL "apps" AND NOT CMAKE_MATCH_1 STREQUAL backend)
        message(SEND_ERROR "${file}: includes the backend header platform/${rest}")
        math(EXPR faults "${faults} + 1")
      endif()
    elseif(target STREQUAL "platform" AND rest MATCHES "^([^/]+)/")
      list(FIND kits "${CMAKE_MATCH_1}" kit)
      if(kit EQUAL -1)
        message(SEND_ERROR "${file}: includes platform/${rest}, in neither a kit nor a backend")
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
