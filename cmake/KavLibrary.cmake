# One library per folder of src/, and an include path that follows the links.
#
# Sources include headers by their path from src/ ("model/appstate.h"). No
# target has src/ itself on its include path: each library's headers are
# linked into a tree of its own under the build folder, and that tree is the
# library's public include directory. A target therefore sees its own headers
# and those of the libraries it links, and an include across a layer it does
# not link fails to build.

# kav_stage_headers(<target> [ROOT <dir>] <file>...)
# Links the headers among <file>s (relative to the current source folder)
# into the target's include tree, at their path below ROOT (default src/), and
# puts that tree on the target's public include path.
function(kav_stage_headers target)
  cmake_parse_arguments(H "" "ROOT" "" ${ARGN})
  if(NOT H_ROOT)
    set(H_ROOT ${PROJECT_SOURCE_DIR}/src)
  endif()
  set(_tree ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${_tree})
  foreach(_f ${H_UNPARSED_ARGUMENTS})
    if(NOT _f MATCHES "\\.h$")
      continue()
    endif()
    get_filename_component(_abs ${_f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH _rel ${H_ROOT} ${_abs})
    get_filename_component(_dir ${_tree}/${_rel} DIRECTORY)
    file(MAKE_DIRECTORY ${_dir})
    file(CREATE_LINK ${_abs} ${_tree}/${_rel} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${_tree})
  target_include_directories(${target} PUBLIC ${_tree})
endfunction()

# kav_library(<name> [AUTOMOC] [ROOT <dir>] [GLOB <folder>...]
#             [SOURCES <file>...] [LINKS <lib>...])
# A static library of the .cpp and .h files in each GLOB folder (relative to
# the current source folder, "." for itself) and the SOURCES named, linking
# LINKS publicly. AUTOMOC is for libraries whose classes use Q_OBJECT.
function(kav_library name)
  cmake_parse_arguments(L "AUTOMOC" "ROOT" "GLOB;SOURCES;LINKS" ${ARGN})
  set(_files ${L_SOURCES})
  foreach(_d ${L_GLOB})
    file(GLOB _g CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
      ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.h)
    list(SORT _g)
    list(APPEND _files ${_g})
  endforeach()
  add_library(${name} STATIC ${_files})
  if(L_ROOT)
    kav_stage_headers(${name} ROOT ${L_ROOT} ${_files})
  else()
    kav_stage_headers(${name} ${_files})
  endif()
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  if(L_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()
