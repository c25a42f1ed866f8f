# Read by CPack as it makes a package (CPACK_PROJECT_CONFIG_FILE in CMakeLists.txt): the Debian
# package's archives take the time the build records, the commit built, as the date of their
# members and of their compressed parts, so that every package of one commit is the same bytes.
# A SOURCE_DATE_EPOCH given to CPack itself is kept.
if(CPACK_DARVELLO_SOURCE_DATE_EPOCH AND NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_DARVELLO_SOURCE_DATE_EPOCH}")
endif()
