# Presentation backends: renderer (GLES 3 / WebGL 2), window and input (GLFW / html5), audio
# (OpenAL). Included by the root CMakeLists.txt; defines hl_present, the render demo and the
# window tests and the windowed fronts (hl_front).

if(NOT HL_WEB AND NOT HL_WITH_WINDOW)
  return()
endif()

get_filename_component(HL_PRESENT_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

file(GLOB_RECURSE PRESENT_SRC CONFIGURE_DEPENDS
     ${HL_PRESENT_ROOT}/src/platform/render/*.cpp
     ${HL_PRESENT_ROOT}/src/platform/window/*.cpp
     ${HL_PRESENT_ROOT}/src/platform/audio/*.cpp)
add_library(hl_present STATIC ${PRESENT_SRC})
target_link_libraries(hl_present PUBLIC hl_options PRIVATE hl_platform)
hl_include_root(hl_present platform)  # a platform part: it sees only platform/

if(HL_WEB)
  # Emscripten brings WebGL 2, html5 events and OpenAL itself; these flags reach every program
  # that links hl_present.
  target_link_options(hl_present PUBLIC
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','UTF8ToString'] -lopenal -lhtml5)
else()
  find_package(glfw3 3.3 REQUIRED)
  find_package(OpenAL REQUIRED)
  find_library(HL_GLESV2_LIBRARY NAMES GLESv2 REQUIRED)
  find_library(HL_EGL_LIBRARY NAMES EGL REQUIRED)
  target_include_directories(hl_present SYSTEM PUBLIC ${OPENAL_INCLUDE_DIR})
  target_link_libraries(hl_present PUBLIC glfw ${HL_GLESV2_LIBRARY} ${HL_EGL_LIBRARY} ${OPENAL_LIBRARY})
endif()

# A tool the build runs on the game's own files. In the web build it is WebAssembly run by
# Node, so no native compiler is needed. Sets `command_var` to the command that runs it.
function(hl_build_tool target command_var)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE hl_platform hl_src_root)
  if(HL_WEB)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1)
    # Node 20 would fetch the .wasm through its own fetch, which takes no file paths.
    set(${command_var} ${CMAKE_CROSSCOMPILING_EMULATOR} --no-experimental-fetch $<TARGET_FILE:${target}>
        PARENT_SCOPE)
  else()
    set(${command_var} $<TARGET_FILE:${target}> PARENT_SCOPE)
  endif()
endfunction()

# --- the glyph atlas, baked at build time (tools/font_bake) -----------------------------------
# Baking fonts at start was most of the web page's start-up; both fronts now load this file.
hl_build_tool(hl_font_bake HL_FONT_BAKE ${HL_PRESENT_ROOT}/tools/font_bake/FontBake.cpp
              ${HL_PRESENT_ROOT}/src/platform/render/FontAtlas.cpp
              ${HL_PRESENT_ROOT}/src/platform/render/FontAtlasFile.cpp
              ${HL_PRESENT_ROOT}/src/platform/render/GlyphSet.cpp
              ${HL_PRESENT_ROOT}/src/platform/render/TextLayout.cpp)
set(HL_GLYPH_ATLAS ${CMAKE_BINARY_DIR}/glyphs/GlyphAtlas.bin)
# Every text a player can see lives in these files; a new one re-bakes the atlas.
file(GLOB_RECURSE HL_TEXT_FILES CONFIGURE_DEPENDS
     ${HL_PRESENT_ROOT}/assets/scenes/*.json ${HL_PRESENT_ROOT}/assets/prefabs/*.json
     ${HL_PRESENT_ROOT}/src/*.cpp ${HL_PRESENT_ROOT}/src/*.h)
add_custom_command(
  OUTPUT ${HL_GLYPH_ATLAS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/glyphs
  COMMAND ${HL_FONT_BAKE} --regular ${HL_PRESENT_ROOT}/assets/fonts/DejaVuSans.ttf
          --bold ${HL_PRESENT_ROOT}/assets/fonts/DejaVuSans-Bold.ttf --out ${HL_GLYPH_ATLAS}
          --texts ${HL_PRESENT_ROOT}/assets/scenes --texts ${HL_PRESENT_ROOT}/assets/prefabs
          --texts ${HL_PRESENT_ROOT}/src
  DEPENDS hl_font_bake ${HL_PRESENT_ROOT}/assets/fonts/DejaVuSans.ttf
          ${HL_PRESENT_ROOT}/assets/fonts/DejaVuSans-Bold.ttf ${HL_TEXT_FILES}
  COMMENT "Baking the glyph atlas"
  VERBATIM)
add_custom_target(hl_glyph_atlas DEPENDS ${HL_GLYPH_ATLAS})

# --- the material layers and the icon atlas, drawn at build time (tools/texture_bake) ---------
# Drawing them took a good part of the web page's start; both fronts load this pack.
hl_build_tool(hl_texture_bake HL_TEXTURE_BAKE ${HL_PRESENT_ROOT}/tools/texture_bake/TextureBake.cpp
              ${HL_PRESENT_ROOT}/src/platform/render/BakedTextures.cpp
              ${HL_PRESENT_ROOT}/src/platform/render/IconAtlas.cpp
              ${HL_PRESENT_ROOT}/src/platform/render/MaterialTextures.cpp
              ${HL_PRESENT_ROOT}/src/platform/render/TexturePack.cpp)
set(HL_TEXTURE_PACK ${CMAKE_BINARY_DIR}/textures/Textures.bin)
add_custom_command(
  OUTPUT ${HL_TEXTURE_PACK}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/textures
  COMMAND ${HL_TEXTURE_BAKE} --out ${HL_TEXTURE_PACK}
  DEPENDS hl_texture_bake
  COMMENT "Drawing the material layers and the icon atlas"
  VERBATIM)
add_custom_target(hl_texture_pack DEPENDS ${HL_TEXTURE_PACK})

# --- the render demo: a furnished test room drawn through every backend -------------------
file(GLOB DEMO_SRC CONFIGURE_DEPENDS ${HL_PRESENT_ROOT}/tools/render_demo/*.cpp)
add_executable(hl_render_demo ${DEMO_SRC})
target_link_libraries(hl_render_demo PRIVATE hl_present hl_src_root)
if(HL_WEB)
  # The page (web/index.html) loads render_demo.js and fetches the .wasm and .data itself.
  set_target_properties(hl_render_demo PROPERTIES OUTPUT_NAME render_demo SUFFIX ".js")
  target_link_options(hl_render_demo PRIVATE
    "SHELL:--preload-file ${HL_PRESENT_ROOT}/assets/fonts/DejaVuSans.ttf@assets/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${HL_PRESENT_ROOT}/assets/fonts/DejaVuSans-Bold.ttf@assets/fonts/DejaVuSans-Bold.ttf"
    -sEXPORTED_FUNCTIONS=['_main','_hl_demo_status','_hl_demo_request_probe'])
else()
  # Run from the build folder or the repository: the demo looks for assets/ in both.
  target_compile_definitions(hl_render_demo PRIVATE HL_SOURCE_DIR="${HL_PRESENT_ROOT}")
endif()

# --- window tests: CPU parts plus GL checks that need a display (tests/window/run.sh) ------
# They link the whole front (hl_front), so they can start tiny scenes and feed it input.
if(NOT HL_WEB AND HL_TESTS)
  find_package(GTest REQUIRED)
  file(GLOB PRESENT_TEST_SRC CONFIGURE_DEPENDS ${HL_PRESENT_ROOT}/tests/window/*.cpp)
  add_executable(hl_present_tests ${PRESENT_TEST_SRC})
  target_link_libraries(hl_present_tests PRIVATE hl_front GTest::gtest GTest::gtest_main)
  target_compile_definitions(hl_present_tests PRIVATE HL_SOURCE_DIR="${HL_PRESENT_ROOT}"
                                                     HL_GLYPH_ATLAS="${HL_GLYPH_ATLAS}"
                                                     HL_TEXTURE_PACK="${HL_TEXTURE_PACK}")
  # The CPU tests of the fronts use the game's small-scene fixture (tests/support).
  target_include_directories(hl_present_tests PRIVATE ${HL_PRESENT_ROOT}/tests)
  # Without a display the GL checks skip themselves; tests/window/run.sh gives them Xvfb.
  add_test(NAME hl_present_tests COMMAND hl_present_tests WORKING_DIRECTORY ${HL_PRESENT_ROOT})
  # The streamed music on a real OpenAL device: openal-soft's wave output plays in real time
  # into a file, which the test then reads.
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/alsoft-wave.conf
       "[general]\ndrivers=wave\nfrequency=32000\n[wave]\nfile=${CMAKE_CURRENT_BINARY_DIR}/alsoft-wave.wav\n")
  add_test(NAME hl_present_tests.MusicStreamOnARealDevice
           COMMAND hl_present_tests --gtest_filter=MusicStream.*
           WORKING_DIRECTORY ${HL_PRESENT_ROOT})
  set_tests_properties(hl_present_tests.MusicStreamOnARealDevice PROPERTIES ENVIRONMENT
      "ALSOFT_CONF=${CMAKE_CURRENT_BINARY_DIR}/alsoft-wave.conf;HL_WAVE_OUT=${CMAKE_CURRENT_BINARY_DIR}/alsoft-wave.wav")
endif()

# --- the game's windowed fronts: desktop (GLFW) and web (Emscripten) ------------------------
# hl_front holds the game in a window (src/app/front: window, renderer, sound and input around
# the session) and the loop around it: src/app/desktop on the desktop, src/app/web in the
# browser. The root CMakeLists.txt links it into `homelife`.
file(GLOB FRONT_SRC CONFIGURE_DEPENDS ${HL_PRESENT_ROOT}/src/app/front/*.cpp)
if(HL_WEB)
  file(GLOB LOOP_SRC CONFIGURE_DEPENDS ${HL_PRESENT_ROOT}/src/app/web/*.cpp)
else()
  file(GLOB LOOP_SRC CONFIGURE_DEPENDS ${HL_PRESENT_ROOT}/src/app/desktop/*.cpp)
endif()
if(HL_WEB)
  # The browser bundle's scenes and prefabs without comments and spaces: half the bytes to
  # unpack and parse at start (tools/scene_pack). A file that is no JSON stops the build.
  hl_build_tool(hl_scene_pack HL_SCENE_PACK ${HL_PRESENT_ROOT}/tools/scene_pack/ScenePack.cpp)
  set(HL_PACKED_SCENES ${CMAKE_BINARY_DIR}/packed)
  set(HL_PACKED_STAMP ${HL_PACKED_SCENES}/packed.stamp)
  file(GLOB HL_SCENE_FILES CONFIGURE_DEPENDS ${HL_PRESENT_ROOT}/assets/scenes/*.json
       ${HL_PRESENT_ROOT}/assets/prefabs/*.json)
  add_custom_command(
    OUTPUT ${HL_PACKED_STAMP}
    COMMAND ${HL_SCENE_PACK} ${HL_PRESENT_ROOT}/assets/scenes ${HL_PACKED_SCENES}/scenes
            ${HL_PRESENT_ROOT}/assets/prefabs ${HL_PACKED_SCENES}/prefabs
    COMMAND ${CMAKE_COMMAND} -E touch ${HL_PACKED_STAMP}
    DEPENDS hl_scene_pack ${HL_SCENE_FILES}
    COMMENT "Packing the scenes compact"
    VERBATIM)
  add_custom_target(hl_packed_scenes DEPENDS ${HL_PACKED_STAMP})
endif()
add_library(hl_front STATIC ${FRONT_SRC} ${LOOP_SRC})
target_link_libraries(hl_front PUBLIC hl_options hl_src_root PRIVATE hl_app hl_platform hl_present)
add_dependencies(hl_front hl_glyph_atlas hl_texture_pack)
if(HL_WEB)
  add_dependencies(hl_front hl_packed_scenes)
endif()
if(NOT HL_WEB)
  # The desktop game reads the atlas and the texture pack where this build made them (the fonts
  # and the drawing code are the fallback).
  target_compile_definitions(hl_front PRIVATE HL_GLYPH_ATLAS="${HL_GLYPH_ATLAS}"
                                              HL_TEXTURE_PACK="${HL_TEXTURE_PACK}")
endif()
if(HL_WEB)
  # The page (web/index.html with web/app.js) fetches homelife.wasm and homelife.data itself.
  # The scenes and prefabs (compact, see below), the music's score, the baked glyph atlas and the
  # texture pack (not the fonts: the page needs no baking) are packed into homelife.data and
  # mounted at /assets.
  target_link_options(hl_front PUBLIC
    "SHELL:--preload-file ${HL_PACKED_SCENES}/scenes@assets/scenes"
    "SHELL:--preload-file ${HL_PACKED_SCENES}/prefabs@assets/prefabs"
    "SHELL:--preload-file ${HL_PRESENT_ROOT}/assets/music@assets/music"
    "SHELL:--preload-file ${HL_GLYPH_ATLAS}@assets/fonts/GlyphAtlas.bin"
    "SHELL:--preload-file ${HL_TEXTURE_PACK}@assets/textures/Textures.bin"
    -sINITIAL_MEMORY=33554432)
endif()
