# cmake -DSOURCE_DIR=<src> -DFOLDERS="engine;core;..." -P CheckIncludeOrder.cmake
#
# Every '#include "<folder>/..."' under SOURCE_DIR must name the file's own
# folder or one listed before it in FOLDERS; shell, the composition root, may
# use every folder. A folder of SOURCE_DIR missing from FOLDERS is an error
# too, so no new folder escapes the order. Exits non-zero listing every
# offending line.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR OR NOT FOLDERS)
  message(FATAL_ERROR "CheckIncludeOrder: SOURCE_DIR and FOLDERS are required")
endif()

set(problems "")
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT entry IN_LIST FOLDERS)
    string(APPEND problems "\n  src/${entry}/ is not in the dependency order")
  endif()
endforeach()

foreach(folder IN LISTS FOLDERS)
  list(FIND FOLDERS ${folder} own)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" used "${line}")
      list(FIND FOLDERS ${used} index)
      if(index LESS 0)
        if(IS_DIRECTORY ${SOURCE_DIR}/${used})
          string(APPEND problems "\n  ${source}: ${line} (src/${used}/ is not in the order)")
        endif()
      elseif(index GREATER own AND NOT folder STREQUAL "shell")
        string(APPEND problems "\n  ${source}: ${line} (${used} comes after ${folder})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the dependency order (${FOLDERS}):${problems}")
endif()
message(STATUS "Every include follows the dependency order")
