# Installing the suite (cmake --install, a prefix of the user's choice): the programs, their data,
# a launcher desktop entry and the icons in the hicolor theme for each. Each program's icon is
# drawn from its colour and mark, by the program itself for its windows and by make_icon here.
include(GNUInstallDirs)

set(SUITE_ICON_SIZES 16 22 24 32 48 64 128 256)

# suite_program(NAME ardentine RGB B03A2E MARK "</>")
function(suite_program)
  cmake_parse_arguments(P "" "NAME;RGB;MARK" "" ${ARGN})
  if(NOT TARGET ${P_NAME})
    return()
  endif()
  target_compile_definitions(${P_NAME} PRIVATE PROGRAM_ICON_RGB=0x${P_RGB} "PROGRAM_ICON_MARK=\"${P_MARK}\"")
  install(TARGETS ${P_NAME} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Data only: the scripts that drew some pictures stay in the source.
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/${P_NAME}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${P_NAME}
          PATTERN "*.sh" EXCLUDE PATTERN "*.py" EXCLUDE)
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/${P_NAME}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  set(icons)
  foreach(size IN LISTS SUITE_ICON_SIZES)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${P_NAME}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND make_icon ${P_NAME} ${P_RGB} "${P_MARK}" ${size} ${png}
      DEPENDS make_icon VERBATIM)
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(${P_NAME}_icons ALL DEPENDS ${icons})
endfunction()

suite_program(NAME ardentine RGB B03A2E MARK "</>")
suite_program(NAME orvanta RGB 2E5FB0 MARK "✦")
suite_program(NAME tessaly RGB 2E8B57 MARK "T")

# The installed tree: every desktop entry valid, every icon and program in place, data only.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME suite_install
           COMMAND bash ${CMAKE_SOURCE_DIR}/desktop/check-install.sh ${CMAKE_BINARY_DIR} ${DESKTOP_FILE_VALIDATE}
                   ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR})
endif()
