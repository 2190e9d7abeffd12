# moonleaf_add_library(folder SOURCES... LIBS...): the static library of one
# folder of src/, named moonleaf_<folder>; headers are reached as "<folder>/X.h".
function(moonleaf_add_library folder)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(moonleaf_${folder} STATIC ${L_SOURCES})
  target_include_directories(moonleaf_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(L_LIBS)
    target_link_libraries(moonleaf_${folder} PUBLIC ${L_LIBS})
  endif()
endfunction()

# moonleaf_add_test(name SOURCES... LIBS... [ENV...]): one QtTest program and
# its CTest entry. Widgets render offscreen unless the test says otherwise,
# and the texts are English whatever the machine's language, unless the test
# says otherwise.
function(moonleaf_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set(env QT_QPA_PLATFORM=offscreen LANGUAGE=en ${T_ENV})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  if(T_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  endif()
endfunction()
