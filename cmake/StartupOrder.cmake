# moonleaf_startup_order(TARGET LIST): links TARGET with the code its start
# runs together and its built-in pictures and translations at the end of its
# read-only data.
#
# Why: the kernel maps a binary's pages in 64 KiB neighbourhoods (fault-around),
# so one function of the start that lies between dialog code maps that dialog
# code too, and a resource table read at start maps the pictures beside it.
# Left to the linker, the start's functions spread over every 64 KiB of the
# program's code and all of it stayed resident. LIST holds the linker names
# of the functions the start runs, one a line (bench/startup/
# startup-functions.sh writes it); each is compiled into a section of its own
# (-ffunction-sections) and a linker script places those sections first. The
# resource blobs (rcc's qt_resource_data, each in a section of its own with
# -fdata-sections) go after all other read-only data, the window's own
# pictures first, the translations last; rcc's small tables, read on every
# resource look-up, stay among the other read-only data.
#
# A name in LIST that no longer exists matches nothing; a function missing
# from it is linked where it always was. Neither changes what the program
# does. GNU ld only (the script inserts into its default script): where the
# top-level CMakeLists.txt has turned MOONLEAF_STARTUP_ORDER off, nothing.
function(moonleaf_startup_order target list)
  if(NOT MOONLEAF_STARTUP_ORDER)
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} names REGEX "^[^#]")
  set(script "/* Written by CMake from ${list}; see cmake/StartupOrder.cmake. */\n")
  string(APPEND script "SECTIONS\n{\n  .text.startup_path :\n  {\n")
  # The C runtime's entry and start-up helpers and the compiler's CPU feature
  # check, which run first in every program, are in no section of their own.
  # main and the static initialisers, which GCC gives sections of their own
  # kind, run at every start too.
  string(APPEND script "    *crt1.o(.text)\n    *crtbegin*.o(.text)\n    *libgcc.a:cpuinfo.o(.text .text.*)\n")
  string(APPEND script "    *(.text.startup .text.startup.*)\n")
  foreach(name IN LISTS names)
    string(STRIP "${name}" name)
    string(APPEND script "    *(.text.${name})\n")
  endforeach()
  string(APPEND script "  }\n}\nINSERT BEFORE .text;\n\n")
  # The window's icon and the calendar's pictures are read at every start,
  # the default colour scheme's tile at a first one; the rest (the About
  # box's banner, the other schemes, the translations) when asked for.
  set(blob ".rodata._ZL16qt_resource_data")
  string(APPEND script "SECTIONS\n{\n  .rodata.resources :\n  {\n")
  foreach(resource shell_resources calendar_view_resources default_scheme_resources)
    string(APPEND script "    *qrc_${resource}.cpp.o(${blob})\n")
  endforeach()
  string(APPEND script "    *(${blob})\n  }\n}\nINSERT AFTER .rodata;\n")
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}-startup-order.ld)
  file(CONFIGURE OUTPUT ${output} CONTENT "${script}" @ONLY)
  target_link_options(${target} PRIVATE LINKER:-T,${output})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${output})
endfunction()
