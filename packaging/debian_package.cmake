# The Debian package, built by `cpack -G DEB` in the build directory (or
# `make package`). Included from the top-level CMakeLists.txt, after every
# install rule. The run-time libraries come from dpkg-shlibdeps (dpkg-dev);
# the one dependency it cannot see is the font the windows are drawn in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zembra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zembra developers")
set(CPACK_PACKAGE_CONTACT "The Zembra developers <maintainers@zembra.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game of bulls and cows with digit patterns")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "One side hides a pattern of 3 to 6 digits, the other finds it; every guess\n"
    "is answered with bulls (right digit, right place) and cows (right digit,\n"
    "wrong place). Play the hider against a computer seeker of three strengths,\n"
    "the seeker of a computer's pattern, or both sides for training.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zembra.example/")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
# The staged program loses the sections that strip keeps, and the package
# takes its times from the last commit (both read by cpack, not cmake).
set(CPACK_ZEMBRA_STRIP "${CMAKE_STRIP}")
set(CPACK_ZEMBRA_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/debian_staging.cmake")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/debian_package_time.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zembra_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Zembra developers <maintainers@zembra.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")

include(CPack)
