# The Hijri month dialog, the wait window and the About box, and the
# preferences dialog in their company (screenshots).
moonleaf_add_test(test_Dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_Dialogs.cpp
  LIBS moonleaf_shell moonleaf_test_support TIMEOUT 300)
