# The Debian package of the desktop app (cpack -G DEB in the build folder): the binary, its
# web-process extension, the desktop entry and the icon under /usr. The service's install
# rules belong to their own component and stay out of it.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${QUILLET_EXECUTABLE}")
set(CPACK_PACKAGE_VERSION "${QUILLET_VERSION}")
set(CPACK_PACKAGE_VENDOR "Quillet")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop PDF toolkit: read, edit and convert PDF files")
set(CPACK_PACKAGE_DESCRIPTION "${QUILLET_NAME} opens PDF files into tabs, reads them page by page and applies tools to them.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillet maintainers <maintainers@quillet.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLET_WEBSITEURL}")
# The library packages the binary and the extension link against, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
