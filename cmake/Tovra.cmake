# Helpers that keep each source folder's CMakeLists.txt to one line.

# Adds every folder below DIR, at any depth, that has a CMakeLists.txt of its own, so a new
# folder needs no line in its parent.
function(tovra_add_subfolders DIR)
  file(GLOB_RECURSE _lists CONFIGURE_DEPENDS "${DIR}/*/CMakeLists.txt")
  list(SORT _lists)
  foreach(_list IN LISTS _lists)
    get_filename_component(_child "${_list}" DIRECTORY)
    add_subdirectory("${_child}")
  endforeach()
endfunction()

# The layer map of src/rip (src/rip/layers.txt), read once: for each line "<name> <layer>" the
# global property tovra_layer:<name> holds the layer, and tovra_split:<folder> marks a folder whose
# files have lines of their own.
function(_tovra_read_layers)
  get_property(_read GLOBAL PROPERTY tovra_layers_read)
  if(_read)
    return()
  endif()
  set_property(GLOBAL PROPERTY tovra_layers_read TRUE)
  set(_map "${PROJECT_SOURCE_DIR}/src/rip/layers.txt")
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_map}")
  file(STRINGS "${_map}" _lines)
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "#.*" "" _line "${_line}")
    string(STRIP "${_line}" _line)
    if(_line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)$")
      set(_name "${CMAKE_MATCH_1}")
      set_property(GLOBAL PROPERTY "tovra_layer:${_name}" "${CMAKE_MATCH_2}")
      if(NOT IS_DIRECTORY "${PROJECT_SOURCE_DIR}/src/rip/${_name}")
        get_filename_component(_folder "${_name}" DIRECTORY)
        set_property(GLOBAL PROPERTY "tovra_split:${_folder}" TRUE)
      endif()
    endif()
  endforeach()
endfunction()

# The layer the map gives a file of src/rip (FOLDER below src/rip, NAME without extension): the
# file's own line; else, in a folder whose files have no lines of their own, the line of the
# folder or of the nearest folder above it; else empty.
function(_tovra_layer_of FOLDER NAME OUT)
  get_property(_layer GLOBAL PROPERTY "tovra_layer:${FOLDER}/${NAME}")
  get_property(_split GLOBAL PROPERTY "tovra_split:${FOLDER}")
  set(_folder "${FOLDER}")
  while(NOT _layer AND NOT _split AND _folder)
    get_property(_layer GLOBAL PROPERTY "tovra_layer:${_folder}")
    get_filename_component(_folder "${_folder}" DIRECTORY)
  endwhile()
  set(${OUT} "${_layer}" PARENT_SCOPE)
endfunction()

# tovra_folder(TARGET [USES folder ...] [LOWER lower_target [LOWER_USES folder ...]]
#              [GUI gui_target GUI_FILES file ... [GUI_USES folder ...]])
# Adds the .cpp and .h files of the calling folder to TARGET; the files named after GUI_FILES go
# to gui_target instead (for folders that hold both headless and window classes; a .cpp named
# there takes its header along). Below src/rip the layer of every other file is the one
# src/rip/layers.txt gives it, and the file goes to that layer's target, which is TARGET or, for
# the files of a folder split over two layers, LOWER; a file the map gives no layer or another
# layer stops the configuration.
# USES, LOWER_USES and GUI_USES name the folders of src/rip (the folders right below it) of the
# same layer that the folder's files, its LOWER files and its GUI files include; a folder never
# uses one that uses it. The graph test (tests/graph) holds the includes to them.
function(tovra_folder TARGET)
  cmake_parse_arguments(F "" "GUI;LOWER" "GUI_FILES;USES;LOWER_USES;GUI_USES" ${ARGN})
  if(F_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tovra_folder(${TARGET}): unknown arguments ${F_UNPARSED_ARGUMENTS}")
  endif()
  file(GLOB _files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(_gui_stems "")
  foreach(_f IN LISTS F_GUI_FILES)
    get_filename_component(_stem "${_f}" NAME_WLE)
    list(APPEND _gui_stems "${_stem}")
  endforeach()
  file(RELATIVE_PATH _below_src "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(_layered FALSE)
  if(_below_src MATCHES "^rip/(.+)$")
    set(_layered TRUE)
    set(_folder "${CMAKE_MATCH_1}")
    _tovra_read_layers()
  endif()
  foreach(_file IN LISTS _files)
    get_filename_component(_stem "${_file}" NAME_WLE)
    set(_target "${TARGET}")
    if(_stem IN_LIST _gui_stems)
      set(_target "${F_GUI}")
    elseif(_layered)
      _tovra_layer_of("${_folder}" "${_stem}" _layer)
      if(NOT _layer)
        message(SEND_ERROR "src/rip/${_folder}/${_stem}: no line of src/rip/layers.txt gives it a layer")
      elseif(NOT "rip_${_layer}" STREQUAL "${TARGET}" AND NOT "rip_${_layer}" STREQUAL "${F_LOWER}")
        message(SEND_ERROR "src/rip/${_folder}/${_stem}: src/rip/layers.txt gives it the layer ${_layer}, "
                           "but its folder builds into ${TARGET} ${F_LOWER}")
      else()
        set(_target "rip_${_layer}")
      endif()
    endif()
    target_sources(${_target} PRIVATE "${_file}")
  endforeach()
endfunction()

# tovra_test(NAME [GUI] LIBS lib ... [LABELS label ...] [SOURCES file.cpp ... | EXCLUDE file.cpp ...])
# One GoogleTest executable from every .cpp in the calling folder (or from the SOURCES named, or
# from all but those EXCLUDEd), discovered by CTest.
# GUI tests get a QApplication (offscreen), the others a QCoreApplication.
function(tovra_test NAME)
  cmake_parse_arguments(T "GUI" "" "LIBS;LABELS;SOURCES;EXCLUDE" ${ARGN})
  if(T_SOURCES)
    list(TRANSFORM T_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE _sources)
  else()
    file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    foreach(_f IN LISTS T_EXCLUDE)
      list(REMOVE_ITEM _sources "${CMAKE_CURRENT_SOURCE_DIR}/${_f}")
    endforeach()
  endif()
  add_executable(${NAME} ${_sources})
  if(T_GUI)
    set(_main tovra_testmain_gui)
  else()
    set(_main tovra_testmain)
  endif()
  target_link_libraries(${NAME} PRIVATE ${T_LIBS} ${_main} tovra_testsupport GTest::gmock)
  # Every test program links the whole of the libraries it tests; with their debug information
  # each would weigh some 150 MB. Configure with -DTOVRA_TEST_DEBUG_INFO=ON to debug a test.
  if(NOT TOVRA_TEST_DEBUG_INFO)
    target_link_options(${NAME} PRIVATE -Wl,--strip-debug)
  endif()
  # The bindings load the stand-in libraries at run time.
  add_dependencies(${NAME} tovra_standins)
  # The test main sets the environment (offscreen platform, folder of the stand-in libraries):
  # a list-valued ENVIRONMENT property would not survive gtest_discover_tests.
  # A hung test fails after TIMEOUT seconds instead of holding up the whole run.
  if(T_LABELS)
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 LABELS "${T_LABELS}")
  else()
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
  # The programs that scripts/whole-test-programs.sh also runs whole and shuffled (the long
  # ones take too long for that).
  if(NOT "long" IN_LIST T_LABELS)
    set_property(GLOBAL APPEND PROPERTY TOVRA_WHOLE_TEST_PROGRAMS "$<TARGET_FILE:${NAME}>")
  endif()
endfunction()
