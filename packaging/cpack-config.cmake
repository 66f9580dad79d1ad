# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). Packages are reproducible:
# CPack dates every file in them by SOURCE_DATE_EPOCH, taken here from the last commit
# when the environment does not set it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(
        COMMAND git -c safe.directory=${CPACK_LABGUIDE_SOURCE_DIR} -C ${CPACK_LABGUIDE_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND epoch MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    else()
        message(WARNING "not a git checkout: the package's files are dated now; "
            "set SOURCE_DATE_EPOCH for a reproducible package")
    endif()
endif()
