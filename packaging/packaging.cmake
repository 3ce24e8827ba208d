# Installation as a desktop program (executable, menu entry, icons, AppStream data, manual page)
# and its Debian package.
include(GNUInstallDirs)

# The licence text itself is in copyright.in.
set(WULFFNET_LICENSE "MIT")
set(WULFFNET_HOMEPAGE "https://github.com/wulffnet/wulffnet" CACHE STRING "Project home page")
set(WULFFNET_DEVELOPER "Wulff Net developers" CACHE STRING "Who makes the program")
set(WULFFNET_MAINTAINER "Wulff Net developers <wulffnet@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package")
set(WULFFNET_APPSTREAM_ID "io.github.wulffnet.wulffnet")

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS wulffnet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_dir}/wulffnet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${packaging_dir}/wulffnet.metainfo.xml.in
               ${packaging_out}/${WULFFNET_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_out}/${WULFFNET_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Every bitmap size is rendered from the one vector drawing, so small icons stay sharp.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${PROJECT_SOURCE_DIR}/data/icons/wulffnet.svg)
set(icon_pngs)
foreach(size 16 32 48 64 128 256)
  set(png ${packaging_out}/icons/${size}/wulffnet.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
                     DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian wants manual pages and changelogs compressed, reproducibly (-n: no name or time stamp).
find_program(GZIP gzip REQUIRED)
configure_file(${packaging_dir}/wulffnet.1.in ${packaging_out}/wulffnet.1 @ONLY)
configure_file(${packaging_dir}/wulffnet.ja.1.in ${packaging_out}/ja/wulffnet.1 @ONLY)
configure_file(${packaging_dir}/changelog.in ${packaging_out}/changelog @ONLY)
configure_file(${packaging_dir}/copyright.in ${packaging_out}/copyright @ONLY)
foreach(name wulffnet.1 ja/wulffnet.1 changelog)
  add_custom_command(OUTPUT ${packaging_out}/${name}.gz
                     COMMAND ${GZIP} -9nkf ${packaging_out}/${name}
                     DEPENDS ${packaging_out}/${name} VERBATIM)
endforeach()
add_custom_target(wulffnet_install_files ALL DEPENDS ${icon_pngs} ${packaging_out}/wulffnet.1.gz
                                                     ${packaging_out}/ja/wulffnet.1.gz
                                                     ${packaging_out}/changelog.gz)
install(FILES ${packaging_out}/wulffnet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The Japanese manual page, read with man -L ja wulffnet or in a Japanese locale.
install(FILES ${packaging_out}/ja/wulffnet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
install(FILES ${packaging_out}/changelog.gz ${packaging_out}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wulffnet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${WULFFNET_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wulff net of the stereographic projection, printed to size")
set(CPACK_PACKAGE_DESCRIPTION
    "Draws the Wulff net, the equatorial net of the stereographic projection\n\
used in crystallography, on the screen and prints it at an exact diameter,\n\
with a printer calibration kept per user. The user interface is in Japanese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${WULFFNET_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries: a font that covers Japanese for the captions and printed headings
# and Qt's own Japanese texts (dialogs such as the print dialog). Any Japanese font will do: the
# program picks its Gothic and Mincho among those installed. IPA Gothic comes first, so that a new
# installation gets the lines the pages are laid out for (Noto CJK's push the heading into a 20 cm
# net). fonts-japanese-gothic is the virtual package that IPA Gothic, VL Gothic and the like
# provide.
set(japanese_font "fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic | fonts-japanese-gothic")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${japanese_font}, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
