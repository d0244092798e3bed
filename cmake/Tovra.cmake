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

# tovra_folder(TARGET [GUI gui_target file.cpp ...])
# Adds the .cpp files of the calling folder to TARGET; the files named after GUI go to gui_target
# instead (for folders that hold both headless and window classes).
function(tovra_folder TARGET)
  cmake_parse_arguments(F "" "GUI" "GUI_FILES" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB _headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(_gui "")
  foreach(_f IN LISTS F_GUI_FILES)
    list(APPEND _gui "${CMAKE_CURRENT_SOURCE_DIR}/${_f}")
  endforeach()
  if(_gui)
    list(REMOVE_ITEM _sources ${_gui})
    target_sources(${F_GUI} PRIVATE ${_gui})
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
endfunction()
