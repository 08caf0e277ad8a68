# Pictures and sounds are made from code: tools/art draws every picture and
# tools/sound synthesises every sound into ${NIGHTCELL_DRAWN}, which the game
# searches after assets/. Each tool keeps its own cache there and redraws only
# what changed; the stamps tell CMake when to run it again.
set(NIGHTCELL_DRAWN ${CMAKE_BINARY_DIR}/drawn)

# Debian's own python3: python3-cairo and python3-numpy are installed for it.
find_program(NIGHTCELL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${NIGHTCELL_PYTHON} -c "import cairo, numpy" RESULT_VARIABLE python_modules ERROR_QUIET)
if(NOT python_modules EQUAL 0)
  message(FATAL_ERROR "${NIGHTCELL_PYTHON} cannot import cairo and numpy: run scripts/install-deps "
                      "(Debian packages python3-cairo and python3-numpy)")
endif()

# What the pictures are drawn from: the drawing code and the data that places things.
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/*.py)
file(GLOB_RECURSE art_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json)
add_custom_command(
  OUTPUT ${NIGHTCELL_DRAWN}/art.stamp
  COMMAND ${NIGHTCELL_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/render.py
          --assets ${CMAKE_SOURCE_DIR}/assets --out ${NIGHTCELL_DRAWN} --stamp ${NIGHTCELL_DRAWN}/art.stamp
  DEPENDS ${art_sources} ${art_inputs}
  COMMENT "Drawing the pictures"
  VERBATIM)

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sound/*.py)
add_custom_command(
  OUTPUT ${NIGHTCELL_DRAWN}/sound.stamp
  COMMAND ${NIGHTCELL_PYTHON} ${CMAKE_SOURCE_DIR}/tools/sound/synth.py
          --out ${NIGHTCELL_DRAWN}/Audio --stamp ${NIGHTCELL_DRAWN}/sound.stamp
  DEPENDS ${sound_sources}
  COMMENT "Synthesising the sounds"
  VERBATIM)

add_custom_target(nightcell_drawn ALL DEPENDS ${NIGHTCELL_DRAWN}/art.stamp ${NIGHTCELL_DRAWN}/sound.stamp)
