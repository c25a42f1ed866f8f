# Run before each build (cmake -DBIN=<build folder> -P CheckBatchPlan.cmake): plans every batched
# target again from the sources as they are now and compares the plan with the one the build was
# configured with. CMake does not run again for an ordinary edit; only when an edit changes a
# plan (a new file-scope name that a batch neighbour declares too, a new macro) is the
# configuration marked stale, and this build stops with a message: the next one plans again.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/UnityBatches.cmake")
set(DARVELLO_SCAN_CACHE "${BIN}/unity-scan")
file(GLOB plans "${DARVELLO_SCAN_CACHE}/plan-*.cmake")
if(NOT plans)
  return()
endif()
include("${DARVELLO_SCAN_CACHE}/header-roots.cmake")
darvello_header_names(header_names ${header_roots})
foreach(plan IN LISTS plans)
  include("${plan}")
  foreach(src IN LISTS planned_SOURCES)
    if(NOT EXISTS "${src}")
      # A removed file: the file globs notice it and configure again.
      return()
    endif()
  endforeach()
  darvello_plan_batches(now ${planned_SIZE} "${header_names}" ${planned_QT} ${planned_SOURCES})
  set(same TRUE)
  if(NOT "${now_ALONE}" STREQUAL "${planned_ALONE}" OR NOT "${now_BATCHES}" STREQUAL "${planned_BATCHES}")
    set(same FALSE)
  else()
    foreach(b IN LISTS now_BATCHES)
      if(NOT "${now_BATCH_${b}}" STREQUAL "${planned_BATCH_${b}}")
        set(same FALSE)
      endif()
    endforeach()
  endif()
  if(NOT same)
    file(TOUCH "${DARVELLO_SCAN_CACHE}/replan.stamp")
    message(FATAL_ERROR "An edit changed which files may be compiled together (${planned_TARGET}); "
                        "the batches are planned again: run the build once more.")
  endif()
endforeach()
