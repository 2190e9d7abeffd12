# The Hijri month dialog, the wait window and the About box, and the
# preferences dialog in their company (screenshots).
moonleaf_add_test(test_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_dialogs.cpp
  LIBS moonleaf_shell TIMEOUT 300)
