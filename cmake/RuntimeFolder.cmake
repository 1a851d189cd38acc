# The programs read content/ and settings.yaml from their own folder.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content SYMBOLIC)

set(settings ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/settings.yaml)
if(NOT EXISTS ${settings})
    file(STRINGS /proc/sys/kernel/random/uuid API_KEY)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.yaml.in ${settings} @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
endif()
