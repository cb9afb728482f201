# The Debian packages, one a program: `cd build && cpack -G DEB` makes
# nomly-deluxe_<version>_<arch>.deb and zelk-register_<version>_<arch>.deb
# from the install rules of each component, stripped, their dependencies
# found from the executables by dpkg-shlibdeps (dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nomly-deluxe)
set(CPACK_PACKAGE_VERSION 1.1)
set(CPACK_PACKAGE_VENDOR "the Nomly Deluxe and Zelk Register developers")
set(CPACK_PACKAGE_CONTACT "Nomly Deluxe and Zelk Register developers <packages@zentrova.com>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
# The packages install into /usr; the menu entries name the commands there.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${NOMLY_GAME_NAME} ${NOMLY_REGISTER_NAME})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEBIAN_NOMLY-DELUXE_PACKAGE_NAME ${NOMLY_GAME_NAME})
set(CPACK_DEBIAN_NOMLY-DELUXE_PACKAGE_SECTION games)
# The platform shows its plain and bold faces in Liberation Sans, which no
# library dependency brings.
set(CPACK_DEBIAN_NOMLY-DELUXE_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_NOMLY-DELUXE_DESCRIPTION "maze game where four ghosts chase the Nom
The Nom eats the food of a 20 by 15 maze while four ghosts chase it. Pills
make the ghosts edible for a while, fruits appear, levels follow each other
and the ten best scores are kept. Effects and tracker-module music play
along. It is steered with the arrow keys or a game controller.")

set(CPACK_DEBIAN_ZELK-REGISTER_PACKAGE_NAME ${NOMLY_REGISTER_NAME})
set(CPACK_DEBIAN_ZELK-REGISTER_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_ZELK-REGISTER_PACKAGE_DEPENDS fonts-liberation2)
# The order is opened in the user's text editor through xdg-open, and
# printed through lp when a printer is set up.
set(CPACK_DEBIAN_ZELK-REGISTER_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_ZELK-REGISTER_PACKAGE_SUGGESTS cups-client)
set(CPACK_DEBIAN_ZELK-REGISTER_DESCRIPTION "order form that sends a payment order
An order form that leads a buyer through ten pages: the products and
licences wanted, the addresses, the way to pay. It then transmits the
payment order by file, clipboard, e-mail or a printout with barcodes.")

include(CPack)
