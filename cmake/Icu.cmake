# ICU for the engine, through one interface target. A program whose TRESSLO_STATIC_RUNTIME property is set links
# ICU's static archives, so that it needs no C++ runtime library at start (see cli/CMakeLists.txt); everything
# else links the shared libraries, which the app shares with Qt.
find_package(ICU REQUIRED COMPONENTS uc i18n data)
foreach(component IN ITEMS i18n uc data)
  string(TOUPPER ${component} name)
  find_library(TRESSLO_ICU_${name}_ARCHIVE libicu${component}.a)
endforeach()
if(TRESSLO_ICU_I18N_ARCHIVE AND TRESSLO_ICU_UC_ARCHIVE AND TRESSLO_ICU_DATA_ARCHIVE)
  set(TRESSLO_ICU_ARCHIVES_FOUND ON)
else()
  set(TRESSLO_ICU_ARCHIVES_FOUND OFF)
  message(STATUS "ICU's static archives are missing: every program links ICU's shared libraries")
endif()

add_library(tresslo_icu INTERFACE)
target_include_directories(tresslo_icu INTERFACE ${ICU_INCLUDE_DIRS})
# Evaluated for the program being linked, not for the engine layer that names this target.
set(static "$<AND:$<BOOL:${TRESSLO_ICU_ARCHIVES_FOUND}>,$<BOOL:$<TARGET_PROPERTY:TRESSLO_STATIC_RUNTIME>>>")
target_link_libraries(tresslo_icu INTERFACE
  "$<${static}:${TRESSLO_ICU_I18N_ARCHIVE};${TRESSLO_ICU_UC_ARCHIVE};${TRESSLO_ICU_DATA_ARCHIVE};${CMAKE_DL_LIBS}>"
  "$<$<NOT:${static}>:ICU::i18n;ICU::uc>")
