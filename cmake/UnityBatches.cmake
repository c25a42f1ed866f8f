# Batches ("unity" files) of the sources of a target: the .cpp files of one
# folder, sorted by path, are cut into consecutive batches of
# DARVELLO_UNITY_BATCH files, and the compiler reads the standard and program
# headers once per batch instead of once per file. The batches follow from the
# list of files alone, so an edit never changes them; CMake cuts them again
# when it runs, which it does when a file is added or removed.
#
# The files of a batch share one translation unit: whatever one of them
# declares at file scope (a helper in an anonymous namespace, a static
# function, a type alias, a constant, a macro, a using-directive) is seen by
# the files after it. So the code keeps file-local names of their own (no name
# that a neighbour in the folder or a program header declares too), defines no
# macro and opens no namespace with a using-directive at file scope;
# tests/base/unity_guard_test scans the sources of every batched target in
# these batches and names any file that breaks this. The few files that must
# compile alone say so with SKIP_UNITY_BUILD_INCLUSION where they are listed
# (CMakeLists.txt), with why.
#
# For that test, the batches of every target are written to
# <build>/unity-batches/<target>.txt as lines "<batch> <source>" ("-" for a
# file compiled alone), after lines "size <n>" and "qt-keywords on|off".

set(DARVELLO_UNITY_BATCH 8 CACHE STRING "Files of one folder compiled together (0: no batches)")
set(DARVELLO_UNITY_LIST_DIR "${CMAKE_BINARY_DIR}/unity-batches")

# Compiles the target's C++ sources in batches of one folder. QT_KEYWORDS_OFF
# tells that the target is built with Qt's keyword macros off (QT_NO_KEYWORDS),
# so that its files that include Qt headers may share a batch (the macros
# "slots", "signals" and "emit" would otherwise reach the program headers of
# the files after them).
function(darvello_unity_build target)
  set(qt_keywords on)
  if("QT_KEYWORDS_OFF" IN_LIST ARGN)
    set(qt_keywords off)
  endif()
  get_target_property(listed ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  # Sources named relative to the folder of the list that added them, made whole.
  set(sources "")
  foreach(src IN LISTS listed)
    get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${target_dir}")
    list(APPEND sources "${src}")
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_BINARY_DIR}/")
  list(SORT sources)
  set(record "size ${DARVELLO_UNITY_BATCH}\nqt-keywords ${qt_keywords}\n")
  set(alone "")
  set(folder "")
  set(chunk "")
  set(count 0)
  # Appends the batch in `chunk` (a batch of one file is just that file).
  macro(darvello_close_chunk)
    list(LENGTH chunk size)
    if(size GREATER 1)
      math(EXPR count "${count} + 1")
      set_source_files_properties(${chunk} TARGET_DIRECTORY ${target}
                                  PROPERTIES UNITY_GROUP "${target}_${count}")
      foreach(f IN LISTS chunk)
        string(APPEND record "${count} ${f}\n")
      endforeach()
    elseif(size EQUAL 1)
      list(APPEND alone ${chunk})
    endif()
    set(chunk "")
  endmacro()
  foreach(src IN LISTS sources)
    get_source_file_property(skipped "${src}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(skipped OR DARVELLO_UNITY_BATCH LESS 2)
      string(APPEND record "- ${src}\n")
      continue()
    endif()
    get_filename_component(dir "${src}" DIRECTORY)
    list(LENGTH chunk size)
    if(NOT dir STREQUAL folder OR NOT size LESS DARVELLO_UNITY_BATCH)
      darvello_close_chunk()
      set(folder "${dir}")
    endif()
    list(APPEND chunk "${src}")
  endforeach()
  darvello_close_chunk()
  foreach(f IN LISTS alone)
    string(APPEND record "- ${f}\n")
  endforeach()
  file(WRITE "${DARVELLO_UNITY_LIST_DIR}/${target}.txt.new" "${record}")
  file(COPY_FILE "${DARVELLO_UNITY_LIST_DIR}/${target}.txt.new"
       "${DARVELLO_UNITY_LIST_DIR}/${target}.txt" ONLY_IF_DIFFERENT)
  file(REMOVE "${DARVELLO_UNITY_LIST_DIR}/${target}.txt.new")
  if(DARVELLO_UNITY_BATCH LESS 2)
    return()
  endif()
  if(alone)
    set_source_files_properties(${alone} TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # In a batch the compiler takes each source for an included header and warns
  # of classes (a test of a fixture in an anonymous namespace) that only a
  # header would make a fault.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
