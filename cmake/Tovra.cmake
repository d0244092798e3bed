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

# tovra_folder(TARGET [GUI gui_target GUI_FILES file ...] [LOWER lower_target LOWER_FILES pattern ...
#              [LOWER_EXCEPT name ...]])
# Adds the .cpp and .h files of the calling folder to TARGET (the target of the folder's layer);
# the files named after GUI go to gui_target instead (for folders that hold both headless and
# window classes). LOWER_FILES are name patterns without extension (Xml*, CutInfo) whose .cpp and
# .h files go to lower_target, the layer below the folder's own; LOWER_EXCEPT names files that
# match a pattern and stay with TARGET. Which file belongs to which layer is in
# src/rip/layers.txt; the graph test checks that the targets here agree with it.
function(tovra_folder TARGET)
  cmake_parse_arguments(F "" "GUI;LOWER" "GUI_FILES;LOWER_FILES;LOWER_EXCEPT" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB _headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(_gui "")
  foreach(_f IN LISTS F_GUI_FILES)
    list(APPEND _gui "${CMAKE_CURRENT_SOURCE_DIR}/${_f}")
  endforeach()
  if(_gui)
    list(REMOVE_ITEM _sources ${_gui})
    list(REMOVE_ITEM _headers ${_gui})
    target_sources(${F_GUI} PRIVATE ${_gui})
  endif()
  set(_lower "")
  foreach(_p IN LISTS F_LOWER_FILES)
    file(GLOB _match CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${_p}.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${_p}.h")
    list(APPEND _lower ${_match})
  endforeach()
  foreach(_e IN LISTS F_LOWER_EXCEPT)
    list(REMOVE_ITEM _lower "${CMAKE_CURRENT_SOURCE_DIR}/${_e}.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${_e}.h")
  endforeach()
  if(_lower)
    list(REMOVE_DUPLICATES _lower)
    list(REMOVE_ITEM _sources ${_lower})
    list(REMOVE_ITEM _headers ${_lower})
    target_sources(${F_LOWER} PRIVATE ${_lower})
  endif()
  target_sources(${TARGET} PRIVATE ${_sources} ${_headers})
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
