# Batches ("unity" files) of the sources of a target: the files of one folder
# are compiled together, up to DARVELLO_UNITY_BATCH files at a time, so that
# the compiler reads the standard and program headers once per batch instead
# of once per file.
#
# The files of a batch share one translation unit: whatever one of them
# declares at file scope (a helper in an anonymous namespace, a static
# function, a type alias, a constant, a using-declaration, a macro, a
# using-directive) is seen by the files after it. Two helpers of one name would
# then clash, or one would quietly become an overload of the other. So every
# file is scanned first; no two files of a batch declare the same name at file
# scope, and a file is compiled on its own when
#   - a file-local name of it is also declared by a program header;
#   - it defines or undefines a macro, or has a using-directive at file scope;
#   - it includes a Qt header (whose keyword macros "slots", "signals" and
#     "emit" would reach the program headers of the files after it), unless
#     the target is built with Qt's keywords turned off (QT_NO_KEYWORDS: the
#     code spells them Q_SLOTS, Q_SIGNALS and Q_EMIT) and says so with
#     QT_KEYWORDS_OFF;
#   - it holds a raw string literal, or its braces do not balance once strings
#     and comments are taken out (the scan would not be trustworthy).
# The scan reads declarations that start in the first column, as the code is
# formatted (namespace contents are not indented). tests/base/unity_guard_test
# runs it on planted files.

set(DARVELLO_UNITY_BATCH 8 CACHE STRING "Files of one folder compiled together (0: no batches)")
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(DARVELLO_SCAN_CACHE "${CMAKE_BINARY_DIR}/unity-scan")
endif()

# The file-scope names of one source or header file.
#   <prefix>_NAMES  every name declared at file scope
#   <prefix>_LOCAL  the names of those that only this file can see
#   <prefix>_GLOBAL the names of those declared outside any namespace
#   <prefix>_USINGS the qualified names of its using-declarations
#   <prefix>_USED   the names these bring in (last part of each)
#   <prefix>_ALONE  TRUE when the file must be compiled on its own
#   <prefix>_QT     TRUE when it includes a Qt header
function(darvello_scan_scope file prefix)
  # Scans are kept by the file's content, so that planning again after an
  # edit reads only the files that changed.
  if(DEFINED DARVELLO_SCAN_CACHE)
    file(SHA1 "${file}" hash)
    set(cached "${DARVELLO_SCAN_CACHE}/${hash}-3.cmake")
    if(EXISTS "${cached}")
      include("${cached}")
      foreach(part NAMES LOCAL GLOBAL USINGS USED ALONE QT)
        set(${prefix}_${part} "${scan_${part}}" PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endif()
  file(READ "${file}" text)
  set(alone FALSE)
  set(qt FALSE)
  if(text MATCHES "R\"[A-Za-z_0-9]*\\(")
    set(alone TRUE)
  endif()
  # Take out escapes, character and string literals, then comments.
  string(REGEX REPLACE "\\\\." "" text "${text}")
  string(REPLACE "'\"'" "''" text "${text}")
  string(REGEX REPLACE "\"[^\"\n]*\"" "\"\"" text "${text}")
  string(REGEX REPLACE "'[^'\n]*'" "''" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  # One list element per line: semicolons and brackets would split or join them.
  string(REPLACE ";" "%S%" text "${text}")
  string(REPLACE "[" "%L%" text "${text}")
  string(REPLACE "]" "%R%" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(names "")
  set(local "")
  set(global "")
  set(usings "")
  set(stack "")  # one entry per open brace: A anonymous namespace, N named namespace, O other
  foreach(line IN LISTS lines)
    if(line MATCHES "^#[ \t]*(define|undef)[ \t]" OR line MATCHES "^using[ \t]+namespace[ \t]")
      set(alone TRUE)
    endif()
    if(line MATCHES "^#[ \t]*include[ \t]*<Q")
      set(qt TRUE)
    endif()
    list(FIND stack O in_block)
    if(in_block EQUAL -1 AND line MATCHES "^[A-Za-z_]")
      set(decl "${line}")
      string(REGEX REPLACE "^template[ \t]*<[^>]*>[ \t]*" "" decl "${decl}")
      set(name "")
      if(decl MATCHES "^(namespace|TEST|TYPED_TEST|INSTANTIATE_|BENCHMARK|Q_|public|private|protected|return)")
        # not a declaration of a name of its own
      elseif(decl MATCHES "^(enum[ \t]+class|enum[ \t]+struct|struct|class|union|enum)[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
        set(name "${CMAKE_MATCH_2}")
      elseif(decl MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=")
        set(name "${CMAKE_MATCH_1}")
      elseif(decl MATCHES "^using[ \t]+([A-Za-z0-9_:]*::[A-Za-z_][A-Za-z0-9_]*)[ \t]*%S%")
        # A using-declaration: the same one in two files names one thing.
        string(REGEX REPLACE "^::" "" used "${CMAKE_MATCH_1}")
        list(APPEND usings "${used}")
      elseif(decl MATCHES "^[^(=%{]*[ \t*&>]([A-Za-z_][A-Za-z0-9_]*)[ \t]*(\\(|=|%L%|{|%S%)")
        set(name "${CMAKE_MATCH_1}")
      endif()
      if(name STREQUAL "operator" OR name STREQUAL "main")
        set(name "")
      endif()
      if(NOT name STREQUAL "")
        list(APPEND names "${name}")
        if(NOT stack MATCHES "[AN]")
          list(APPEND global "${name}")
        endif()
        list(FIND stack A in_anonymous)
        if(NOT in_anonymous EQUAL -1 OR decl MATCHES "^static[ \t]")
          list(APPEND local "${name}")
        endif()
      endif()
    endif()
    if(line MATCHES "[{}]")
      set(kind O)
      if(line MATCHES "^[ \t]*namespace[ \t]*{")
        set(kind A)
      elseif(line MATCHES "^[ \t]*(inline[ \t]+)?namespace[ \t]+[A-Za-z_0-9:]+[ \t]*{")
        set(kind N)
      endif()
      string(REGEX MATCHALL "[{}]" braces "${line}")
      foreach(brace IN LISTS braces)
        if(brace STREQUAL "{")
          list(APPEND stack ${kind})
          set(kind O)
        elseif(stack STREQUAL "")
          set(alone TRUE)
        else()
          list(POP_BACK stack)
        endif()
      endforeach()
    endif()
  endforeach()
  if(NOT stack STREQUAL "")
    set(alone TRUE)
  endif()
  list(REMOVE_DUPLICATES names)
  list(REMOVE_DUPLICATES local)
  list(REMOVE_DUPLICATES global)
  list(REMOVE_DUPLICATES usings)
  set(used "")
  foreach(u IN LISTS usings)
    string(REGEX REPLACE ".*::" "" last "${u}")
    list(APPEND used "${last}")
  endforeach()
  set(${prefix}_GLOBAL "${global}" PARENT_SCOPE)
  set(${prefix}_USINGS "${usings}" PARENT_SCOPE)
  set(${prefix}_USED "${used}" PARENT_SCOPE)
  set(${prefix}_NAMES "${names}" PARENT_SCOPE)
  set(${prefix}_LOCAL "${local}" PARENT_SCOPE)
  set(${prefix}_ALONE ${alone} PARENT_SCOPE)
  set(${prefix}_QT ${qt} PARENT_SCOPE)
  if(DEFINED DARVELLO_SCAN_CACHE)
    file(WRITE "${cached}" "set(scan_NAMES \"${names}\")\nset(scan_LOCAL \"${local}\")\n"
         "set(scan_GLOBAL \"${global}\")\nset(scan_USINGS \"${usings}\")\n"
         "set(scan_USED \"${used}\")\nset(scan_ALONE ${alone})\nset(scan_QT ${qt})\n")
  endif()
endfunction()

# The names declared outside any namespace by every header under the given folders.
function(darvello_header_names out)
  set(all "")
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE headers "${root}/*.h")
    foreach(h IN LISTS headers)
      darvello_scan_scope("${h}" hdr)
      list(APPEND all ${hdr_GLOBAL})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES all)
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

# Splits the given sources into batches and the files compiled on their own.
#   <prefix>_BATCHES  batch names, "<n>" each
#   <prefix>_BATCH_<n> the files of batch n
#   <prefix>_ALONE    files compiled on their own
# header_names: the list darvello_header_names gave. A first extra argument
# QT_KEYWORDS_OFF lets files that include Qt headers join batches.
function(darvello_plan_batches prefix batch_size header_names)
  set(sources ${ARGN})
  set(qt_joins FALSE)
  if(sources)
    list(GET sources 0 first)
    if(first STREQUAL "QT_KEYWORDS_OFF")
      set(qt_joins TRUE)
      list(REMOVE_AT sources 0)
    endif()
  endif()
  list(SORT sources)
  set(folders "")
  foreach(src IN LISTS sources)
    get_filename_component(dir "${src}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}" key)
    list(APPEND folders "${key}")
    list(APPEND files_${key} "${src}")
    set(dir_${key} "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES folders)

  set(alone_files "")
  set(batches "")
  set(count 0)
  foreach(key IN LISTS folders)
    # Each file joins the first batch of its folder that has room and none of
    # its names; a file that no batch may hold is compiled on its own.
    set(open_batches "")
    foreach(src IN LISTS files_${key})
      darvello_scan_scope("${src}" f)
      set(own ${f_ALONE})
      if(f_QT AND NOT qt_joins)
        set(own TRUE)
      endif()
      foreach(n IN LISTS f_LOCAL)
        if(n IN_LIST header_names)
          set(own TRUE)
        endif()
      endforeach()
      if(own OR batch_size LESS 2)
        list(APPEND alone_files "${src}")
        continue()
      endif()
      set(home "")
      foreach(b IN LISTS open_batches)
        set(fits TRUE)
        foreach(n IN LISTS f_NAMES)
          if(n IN_LIST names_${b} OR n IN_LIST used_${b})
            set(fits FALSE)
          endif()
        endforeach()
        foreach(u IN LISTS f_USINGS)
          string(REGEX REPLACE ".*::" "" last "${u}")
          if(last IN_LIST names_${b} OR (last IN_LIST used_${b} AND NOT u IN_LIST usings_${b}))
            set(fits FALSE)
          endif()
        endforeach()
        if(fits)
          set(home ${b})
          break()
        endif()
      endforeach()
      if(home STREQUAL "")
        math(EXPR count "${count} + 1")
        set(home ${count})
        list(APPEND batches ${home})
        list(APPEND open_batches ${home})
        set(batch_${home} "")
        set(names_${home} "")
        set(used_${home} "")
        set(usings_${home} "")
      endif()
      list(APPEND batch_${home} "${src}")
      list(APPEND names_${home} ${f_NAMES})
      list(APPEND used_${home} ${f_USED})
      list(APPEND usings_${home} ${f_USINGS})
      list(LENGTH batch_${home} size)
      if(NOT size LESS batch_size)
        list(REMOVE_ITEM open_batches ${home})
      endif()
    endforeach()
  endforeach()
  # A batch of one file is just that file.
  foreach(b IN LISTS batches)
    list(LENGTH batch_${b} size)
    if(size LESS 2)
      list(APPEND alone_files ${batch_${b}})
      list(REMOVE_ITEM batches ${b})
    endif()
  endforeach()
  foreach(b IN LISTS batches)
    set(${prefix}_BATCH_${b} "${batch_${b}}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_BATCHES "${batches}" PARENT_SCOPE)
  set(${prefix}_ALONE "${alone_files}" PARENT_SCOPE)
endfunction()

# Compiles the target's C++ sources in batches as planned above.
function(darvello_unity_build target header_names)
  set(qt_mode "")
  if(ARGN)
    list(GET ARGN 0 qt_mode)  # QT_KEYWORDS_OFF for a target built with QT_NO_KEYWORDS
  endif()
  if(DARVELLO_UNITY_BATCH LESS 2)
    return()
  endif()
  get_target_property(listed ${target} SOURCES)
  # Sources named relative to the folder of the list that added them, made whole.
  set(sources "")
  foreach(src IN LISTS listed)
    get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND sources "${src}")
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_BINARY_DIR}/")
  darvello_plan_batches(plan ${DARVELLO_UNITY_BATCH} "${header_names}" ${qt_mode} ${sources})
  # The plan as configured, for the check that runs before each build (CheckBatchPlan.cmake).
  string(CONCAT record "set(planned_TARGET ${target})\nset(planned_SIZE ${DARVELLO_UNITY_BATCH})\n"
         "set(planned_QT \"${qt_mode}\")\nset(planned_SOURCES \"${sources}\")\n"
         "set(planned_ALONE \"${plan_ALONE}\")\nset(planned_BATCHES \"${plan_BATCHES}\")\n")
  foreach(b IN LISTS plan_BATCHES)
    string(APPEND record "set(planned_BATCH_${b} \"${plan_BATCH_${b}}\")\n")
  endforeach()
  file(WRITE "${DARVELLO_SCAN_CACHE}/plan-${target}.cmake.new" "${record}")
  file(COPY_FILE "${DARVELLO_SCAN_CACHE}/plan-${target}.cmake.new"
       "${DARVELLO_SCAN_CACHE}/plan-${target}.cmake" ONLY_IF_DIFFERENT)
  if(TARGET unity_plan_check)
    add_dependencies(${target} unity_plan_check)
  endif()
  foreach(b IN LISTS plan_BATCHES)
    set_source_files_properties(${plan_BATCH_${b}} PROPERTIES UNITY_GROUP "${target}_${b}")
  endforeach()
  if(plan_ALONE)
    set_source_files_properties(${plan_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # In a batch the compiler takes each source for an included header and warns
  # of classes (a test of a fixture in an anonymous namespace) that only a
  # header would make a fault.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
